// Every context number that a menu or a dialog of TRELK's windows can ask for has its topic, and
// every link of every topic leads to one.
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "harness/programs.h"
#include "platform/help.h"
#include "platform/locations.h"
#include "resources/applications.h"
#include "resources/combinations.h"
#include "resources/common.h"
#include "resources/data_conversion.h"
#include "resources/file_dialogs.h"
#include "resources/filters.h"
#include "resources/main_window.h"
#include "resources/model_selection.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"
#include "resources/printing.h"
#include "resources/results_table.h"
#include "resources/run_settings.h"

namespace {

namespace fs = std::filesystem;
using platform::DialogResource;
using platform::Menu;
using platform::MenuItem;
using platform::WindowResource;

// What F1 asks the viewer for: a context number of a help file, or one of its keyword topics.
struct HelpRequest {
    // Names the folder under the help directory where the topic is looked up. For menu requests it
    // is the name of the window, for dialogs the help_file of the resource.
    std::string help_file;
    int context = 0; // 0 for a keyword
    // Read only when context is 0, and then it is the topic's file name without ".md". A request
    // with context 0 and an empty keyword therefore looks for a file called ".md" and is reported
    // as a fault if there is none.
    std::string keyword;
    std::string asker; // for the failure messages
};

// The help commands do what they say instead of explaining themselves; every other command is
// explained by the topic of its number.
HelpRequest for_command(const std::string& help_file, int command, const std::string& asker) {
    namespace help = resources::help_command;
    // The first two cases lead to the WINHELP folder whichever window asks, while the keys and the
    // index are those of the asking window's own help file.
    switch (command) {
    case help::popup:
    case help::help_for_help:
        return {"WINHELP", 0, "index", asker};
    case help::keys:
        return {help_file, 0, "keys", asker};
    case help::index:
        return {help_file, 0, "index", asker};
    default:
        return {help_file, command, "", asker};
    }
}

// A popup's context follows from where it is: the k-th of the menu bar has 1000 (k + 1), the j-th
// within that 1000 k + 50 j + 1050, counting from 0 and counting separators.
int popup_context(const std::vector<int>& path) {
    // For example, {2} gives 3000, its first entry {2, 0} gives 3050 and {2, 3} gives 2000 + 150 +
    // 1050 = 3200. The path must hold one or two positions, as deeper ones are not looked at. The
    // numbers stay apart up to j = 18, since j = 19 would give 1000 (k + 2), the number of the
    // next popup of the menu bar.
    return path.size() == 1 ? 1000 * (path[0] + 1) : 1000 * path[0] + 50 * path[1] + 1050;
}

// The positions are printed as they are counted, from 0 and with separators. A "Copy" at {0, 2} of
// a window W reads: W menu at 0 2 "Copy". A listed_items entry stands for a range of commands, so
// a fixed phrase takes the place of its text.
std::string describe(const std::string& window, const std::vector<int>& path,
                     const MenuItem& item) {
    std::ostringstream text;
    text << window << " menu at";
    for (const int position : path) {
        text << ' ' << position;
    }
    text << ' '
         << (item.kind == MenuItem::Kind::listed_items ? "(an added application)"
                                                       : '"' + item.text + '"');
    return text.str();
}

// Walks the menu depth first and appends to requests, with path as the position of the menu
// itself, empty for the menu bar. It has to return void because ASSERT_LE may leave it. Such a
// failure ends only the call for that one menu: the callers carry on with their next items, and
// the test still fails.
void add_menu_requests(const WindowResource& window, const Menu& menu, const std::vector<int>& path,
                       std::vector<HelpRequest>& requests) {
    for (std::size_t position = 0; position < menu.size(); ++position) {
        const MenuItem& item = menu[position];
        // Each item extends its own copy, so that its siblings still start from the path of their
        // parent.
        std::vector<int> here = path;
        here.push_back(static_cast<int>(position));
        const std::string asker = describe(window.name, here, item);
        switch (item.kind) {
        // A heading carries a command number of its own and is explained like a command.
        case MenuItem::Kind::command:
        case MenuItem::Kind::heading:
            requests.push_back(for_command(window.name, item.command, asker));
            break;
        case MenuItem::Kind::popup:
            // This must stand before popup_context, which would ignore a third position and return
            // the number of the popup above.
            ASSERT_LE(here.size(), 2U) << asker << ": the help has no numbers for deeper popups";
            requests.push_back(for_command(window.name, popup_context(here), asker));
            add_menu_requests(window, item.items, here, requests);
            break;
        case MenuItem::Kind::listed_items: // the external applications that the user adds
            // The whole range is asked for, both ends included, because any of these numbers can
            // be on the menu once the user has added enough applications.
            for (int command = resources::main_command::first_application;
                 command <= resources::main_command::last_application; ++command) {
                requests.push_back(for_command(window.name, command, asker));
            }
            break;
        // Nothing to ask for, but the loop has counted the separator's position, as popup_context
        // expects.
        case MenuItem::Kind::separator:
            break;
        }
    }
}

std::vector<WindowResource> trelk_windows() {
    return {resources::main_window(), resources::plot_window(), resources::RSLTTABL};
}

// COLORS needs colours before it can be built. The tests read only the help file and the context
// number of the result, so two colours are enough.
const std::array<platform::Colour, 2> palette{platform::black, platform::white};

// Each dialog resource, under the name that its header gives it.
std::map<std::string, DialogResource> trelk_dialogs() {
    using namespace resources;
    // The keys must be spelled exactly as the identifiers in the headers, since
    // EveryDialogOfTheResourcesIsWalked compares them with the names found there. That test does
    // not see which resource stands beside a name, so the pairs have to be kept right by hand.
    return {
        {"ABOUT", ABOUT},
        {"CHANGE_TIME_UNITS", CHANGE_TIME_UNITS},
        {"COLORS", COLORS(palette)},
        {"DELMODEL", DELMODEL},
        {"DEL_APP", DEL_APP},
        {"DISPMDLS", DISPMDLS},
        {"DRAW_FROM_PLOT", DRAW_FROM_PLOT},
        {"ELCSPEC", ELCSPEC},
        {"EVALSPEC", EVALSPEC},
        {"EXPXFRM", EXPXFRM},
        {"FAILURE_COUNT_PREDICTION", FAILURE_COUNT_PREDICTION},
        {"FILEOPEN", FILEOPEN},
        {"FREQUENCY_TO_IF_TIMES", FREQUENCY_TO_IF_TIMES},
        {"GPCHOICE", GPCHOICE},
        {"INTERFAILURE_TIME_TO_FREQUENCY", INTERFAILURE_TIME_TO_FREQUENCY},
        {"LOGXFRM", LOGXFRM},
        {"LVCHOICE", LVCHOICE},
        {"MODELING_PROGRESS", MODELING_PROGRESS},
        {"MODEL_FOR_TABLE", MODEL_FOR_TABLE},
        {"PAGE_SETUP", PAGE_SETUP},
        {"PARM_EST", PARM_EST},
        {"PLOTSEL", PLOTSEL},
        {"POWRXFRM", POWRXFRM},
        {"PREDICT_INTERFAILURE_TIME", PREDICT_INTERFAILURE_TIME},
        {"PRINTPLOTDLG", PRINTPLOTDLG},
        {"PRINTTBLDLG", PRINTTBLDLG},
        {"PRINTTEXTDLG", PRINTTEXTDLG},
        {"PRNTRSEL", PRNTRSEL},
        {"PRN_SCALE_FACTOR", PRN_SCALE_FACTOR},
        {"RANKMDLS", RANKMDLS},
        {"RELIABILITY", RELIABILITY},
        {"RSLTSPEC", RSLTSPEC},
        {"SAVEAS", SAVEAS},
        {"SAVE_PLOT_FILE", SAVE_PLOT_FILE},
        {"SAVE_TABLE", SAVE_TABLE},
        {"SCALAXES", SCALAXES},
        {"SCALXFRM", SCALXFRM},
        {"SCH_CHC", SCH_CHC},
        {"SELMODEL", SELMODEL},
        {"SELSEVER", SELSEVER},
        {"SETUPAPP", SETUPAPP},
        {"SPECIFY_MODEL_RANGE", SPECIFY_MODEL_RANGE},
        {"TABLESEL", TABLESEL},
        {"pdf_file_dialog", pdf_file_dialog()},
    };
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, and so no declarations and no links.
    return {std::istreambuf_iterator<char>(file), {}};
}

// The names of the dialogs that the resource headers declare, so that a new one cannot be missed.
std::set<std::string> declared_dialogs() {
    // The first group takes the name of a constant, as in "extern const DialogResource ABOUT;",
    // the second that of a function which returns a dialog. With multiline, ^ matches at the start
    // of each line and not just of the text, and it keeps out a DialogResource that stands further
    // along a line, such as a parameter.
    const std::regex declaration(
        R"((?:extern const DialogResource (\w+);)|(?:^DialogResource (\w+)\())",
        std::regex::multiline);
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(harness::source_path("src/resources"))) {
        if (file.path().extension() != ".h") {
            continue;
        }
        // The match iterators point into this string, so it has to be a named variable that
        // outlives the loop.
        const std::string text = read_file(file.path());
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end;
             ++match) {
            // A match fills exactly one of the two groups. The set drops a name that is found
            // twice.
            names.insert((*match)[1].matched ? (*match)[1] : (*match)[2]);
        }
    }
    names.erase("save_dialog"); // makes dialogs of others' numbers; it is none itself
    return names;
}

// Gathers what both the menus and the dialogs can ask for. The two tests that use it thus judge
// the same requests: one that each has its topic, the other that no topic is left over.
std::vector<HelpRequest> every_request() {
    std::vector<HelpRequest> requests;
    for (const WindowResource& window : trelk_windows()) {
        add_menu_requests(window, window.menu, {}, requests);
    }
    for (const auto& [name, dialog] : trelk_dialogs()) {
        requests.push_back({dialog.help_file, dialog.help_context, "", "dialog " + name});
    }
    return requests;
}

fs::path help_folder(const std::string& help_file) {
    return platform::help_directory() / help_file;
}

std::vector<fs::path> every_topic() {
    std::vector<fs::path> topics;
    // The search is recursive because each help file has a folder of its own. Pictures lie outside
    // the result, as only ".md" files count as topics.
    for (const auto& file : fs::recursive_directory_iterator(platform::help_directory())) {
        if (file.path().extension() == ".md") {
            topics.push_back(file.path());
        }
    }
    return topics;
}

// The targets of the topic's Markdown links and pictures, as written.
std::vector<std::string> link_targets(const fs::path& topic) {
    const std::string text = read_file(topic);
    // Takes what follows "](", which a picture has as well, without angle brackets or a quoted
    // title: [Open](<open.md> "Opening") gives open.md. A target that contains a blank does not
    // match, even in angle brackets, and would go unchecked.
    const std::regex link(R"(\]\(\s*<?([^)>\s]+)>?(?:\s+"[^"]*")?\s*\))");
    std::vector<std::string> targets;
    for (std::sregex_iterator match(text.begin(), text.end(), link), end; match != end; ++match) {
        targets.push_back((*match)[1]);
    }
    return targets;
}

TEST(HelpTopics, EveryDialogOfTheResourcesIsWalked) {
    std::set<std::string> walked;
    for (const auto& [name, dialog] : trelk_dialogs()) {
        walked.insert(name);
    }
    // The comparison works both ways: a dialog declared in a header but missing from the table
    // fails, and so does an entry of the table that no header declares.
    EXPECT_THAT(walked, testing::ContainerEq(declared_dialogs()));
}

TEST(HelpTopics, EveryContextOfAMenuOrADialogHasOneTopic) {
    const std::vector<HelpRequest> requests = every_request();
    // Guards against a walk that finds little or nothing, with which the loop below would pass
    // without having checked much.
    ASSERT_GT(requests.size(), 150U);
    // The faults are collected and compared once at the end, so that a single run names them all.
    std::vector<std::string> faults;
    for (const HelpRequest& request : requests) {
        const fs::path folder = help_folder(request.help_file);
        const std::string asked = request.asker + " asks for " + request.help_file + "/";
        if (request.context == 0) {
            if (!fs::is_regular_file(folder / (request.keyword + ".md"))) {
                faults.push_back(asked + request.keyword);
            }
            continue;
        }
        // The viewer needs exactly one answer, so two topics that claim the same number are as
        // much a fault as none.
        const std::size_t topics = platform::find_help_topics(folder, request.context).size();
        if (topics != 1) {
            faults.push_back(asked + std::to_string(request.context) + ", which has " +
                             (topics == 0 ? "no topic" : "several topics"));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(HelpTopics, EveryLinkLeadsToATopic) {
    const std::vector<fs::path> topics = every_topic();
    ASSERT_GT(topics.size(), 60U);
    std::vector<std::string> faults;
    for (const fs::path& topic : topics) {
        for (const std::string& target : link_targets(topic)) {
            const std::string link = topic.string() + " links to " + target;
            // The viewer opens a topic at its top: it cannot go to a place within one.
            if (target.find('#') != std::string::npos) {
                faults.push_back(link + ", a place in a topic");
            } else if (!fs::is_regular_file(topic.parent_path() / target)) {
                faults.push_back(link + ", which does not exist");
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(HelpTopics, EveryTopicCanBeReached) {
    std::set<fs::path> reached;
    for (const HelpRequest& request : every_request()) {
        const fs::path folder = help_folder(request.help_file);
        for (const fs::path& topic : request.context == 0
                                         ? std::vector{folder / (request.keyword + ".md")}
                                         : platform::find_help_topics(folder, request.context)) {
            // The canonical form lets two spellings of one file, such as one with "..", compare
            // equal. The weak variant also accepts a path that does not exist, where canonical
            // would throw. Missing files are left to the two tests above.
            reached.insert(fs::weakly_canonical(topic));
        }
    }
    const std::vector<fs::path> topics = every_topic();
    // The links of all topics count, even of one that is itself unreached, so two topics that
    // merely link to each other pass as reached.
    for (const fs::path& topic : topics) {
        for (const std::string& target : link_targets(topic)) {
            reached.insert(fs::weakly_canonical(topic.parent_path() / target));
        }
    }
    std::vector<fs::path> unreached;
    std::ranges::copy_if(topics, std::back_inserter(unreached), [&](const fs::path& topic) {
        return !reached.contains(fs::weakly_canonical(topic));
    });
    EXPECT_THAT(unreached, testing::IsEmpty()) << "neither asked for nor linked to";
}

} // namespace
