/*
 * Sorts the words after the program's name into options and names. The first name is the project
 * file, the second the results file or the word prn; further names are ignored. Options may stand
 * anywhere among them.
 */
#include "simulator/command_line.h"

#include "simulator/refusal.h"
#include "support/text.h"

#include <vector>

namespace simulator {
namespace {

constexpr const char* usage = "\nUsage: tarvind <project file> [<results file>] [-s]\n\n"
                              "   <project file>  contains the model parameters  \n"
                              "                   (.prj extension is default)    \n"
                              "   <results file>  output file (stdout if missing)\n"
                              "                   (.xy extension is default)     \n"
                              "   -s              Suppress console printout.     ";

std::string with_default_extension(const std::string& name, const char* extension) {
    return name.find('.') == std::string::npos ? name + extension : name;
}

} // namespace

CommandLine parse_command_line(std::span<const std::string> words) {
    if (words.empty()) {
        throw Refusal{usage};
    }

    CommandLine command;
    std::vector<std::string> names;
    for (const std::string& word : words) {
        if (support::equal_ignoring_case(word, "-s") || support::equal_ignoring_case(word, "/s")) {
            ++command.suppress_options;
        } else {
            names.push_back(word);
        }
    }

    // If there are options but no names, the last option serves as the name, so -s alone gives
    // -s.prj. words is not empty here, which back() requires.
    command.project_path = with_default_extension(names.empty() ? words.back() : names[0], ".prj");
    // Compared before an extension is added, so prn means the printer while prn.xy is an ordinary
    // file.
    if (names.size() >= 2 && support::equal_ignoring_case(names[1], "prn")) {
        command.to_printer = true;
    } else if (names.size() >= 2) {
        command.results_path = with_default_extension(names[1], ".xy");
    }
    return command;
}

} // namespace simulator
