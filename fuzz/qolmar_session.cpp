// Plays answers to a whole QOLMAR run. An input is the text of a data file, a line "%%", then the
// answers, one a line; without that line it is answers alone. The data file is "data" in a
// directory of the target's own, which is the working directory while the run lasts, so the
// fuzzer must be given absolute paths.
#include "console_modeller/main_program.h"
#include "scratch_directory.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace {

constexpr std::string_view separator = "%%\n";

struct Session {
    std::string_view data_file;
    std::string answers;
};

// A file name that could reach outside the directory becomes one that stays in it.
Session split_input(std::string_view input) {
    Session session;
    if (const std::size_t at = input.find(separator); at != std::string_view::npos) {
        session.data_file = input.substr(0, at);
        input.remove_prefix(at + separator.size());
    }
    session.answers = input;
    std::ranges::replace(session.answers, '/', '_');
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const ScratchDirectory directory;
    const Session session = split_input({reinterpret_cast<const char*>(bytes), size});
    directory.clear();
    directory.write("data", session.data_file);

    const std::filesystem::path started_in = std::filesystem::current_path();
    std::filesystem::current_path(directory.path);
    std::istringstream keyboard(session.answers);
    std::ostringstream screen;
    std::ostringstream errors;
    qolmar::main_program(keyboard, screen, errors);
    std::filesystem::current_path(started_in);
    return 0;
}
