// The real program.

#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "support/text.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <pty.h>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

// A project, one number to a line, whose parameters are 1 but for those given by position.
std::string project(const std::map<int, std::string>& parameters, const std::string& schedule) {
    std::string text = "2.2\n";
    for (int position = 1; position <= 73; ++position) {
        text += (parameters.contains(position) ? parameters.at(position) : "1") + "\n";
    }
    return text + schedule;
}

struct Tarvind : testing::Test {
    harness::Outcome run(std::vector<std::string> words, std::vector<std::string> settings = {}) {
        words.insert(words.begin(), harness::program_path("tarvind"));
        // Running in the scratch directory lets the tests give bare names such as a and find the
        // results there.
        return harness::run_program(
            {.command = words, .directory = directory.path, .environment = std::move(settings)});
    }

    harness::ScratchDirectory directory;
    // The directory must be declared first, since this initializer writes into it. The record
    // staffs activity 0 from time 0 to 3, which with a time step of 1 makes three steps.
    fs::path project_file = directory.write("a.prj", project({}, "0 3 0 1 0"));
};

// The expected line comes from a separate implementation of the same formulas.
TEST_F(Tarvind, ASeedReproducesTheExample) {
    const std::string example = harness::source_path("examples/controller.prj");
    // The second seed is 32767 * 10^20 + 1, too large for 64 bits. Divided by 32767 it leaves the
    // remainder 1, as seed 1 does, and it must give the same run.
    for (const std::string seed : {"1", "3276700000000000000000001"}) {
        ASSERT_EQ(run({example, "out"}, {"TARVIND_SEED=" + seed}).exit_code, 0);
        const std::string results = directory.read("out.xy");
        const std::vector<std::string_view> lines = support::split_lines(results);
        // Three lines of heading, the column names and 300 rows, the last for t = 300.
        ASSERT_EQ(lines.size(), 304u);
        EXPECT_EQ(lines[0], example);
        EXPECT_EQ(lines[1], "out.xy");
        EXPECT_THAT(std::string(lines[2]),
                    testing::MatchesRegex("[01][0-9]/[0-3][0-9]/[0-9]{4} [0-9:]{8}"));
        EXPECT_TRUE(lines[3].starts_with("     t    DU  DU_n  DU_r  DI_t  DI_n  DI_r     DH "));
        EXPECT_EQ(lines[3].size(), lines[4].size());
        EXPECT_EQ(lines.back(), " 300.0   920   597   306   698   528   170  210.0  182.0   28.0   "
                                "333   273    60   123   123 23509 15088  7991 15438 12070  3368   "
                                "93.0   77.0   16.0   265   203    62    60    60  1914  1507   "
                                "185   185   134   134   133   132   112    20     4     0   12.0");
    }
    EXPECT_THAT(run({"a"}, {"TARVIND_SEED=-1"}).err, HasSubstr("TARVIND_SEED is \"-1\""));
}

TEST_F(Tarvind, CommandLines) {
    // Two names for one file: comparing the paths would not show that the results are about to
    // overwrite the project.
    fs::create_hard_link(project_file, directory.path / "same.xy");
    fs::create_symlink("/dev/full", directory.path / "full.xy");
    const std::string progress = "\tt =   1.0\r\tt =   2.0\r\tt =   3.0\r";
    const std::string suppress = "Suppress console data printout.\n";
    // A name without an extension gets .prj or .xy, while b.c stays as it is. A lone -s acts as
    // the switch and also as the project's name, hence -s.prj.
    const struct {
        std::vector<std::string> words;
        int exit_code;
        std::string in_out;
        std::string err;
    } cases[] = {
        {{"a", "-s"}, 0, "Input from a.prj\n   1.0 ", progress},
        {{"a.prj", "b.c"}, 0, "Output to b.c\n", progress},
        {{"/S", "a", "-s", "b"}, 0, suppress + suppress + "Input from a.prj\nOutput to b.xy\n", ""},
        {{"-s"}, 255, suppress, "-s.prj: No such file or directory\n"},
        {{"a", "no/b"}, 255, "", "no/b.xy: No such file or directory\n"},
        {{"a", "same"}, 1, "", "The results file same.xy is the project file.\n"},
        {{"a", "full", "-s"},
         1,
         "",
         "Cannot write the results to full.xy: No space left on device\n"},
    };
    for (const auto& [words, exit_code, in_out, err] : cases) {
        SCOPED_TRACE(testing::PrintToString(words));
        const harness::Outcome outcome = run(words);
        EXPECT_EQ(outcome.exit_code, exit_code);
        EXPECT_THAT(outcome.out, HasSubstr(in_out));
        EXPECT_EQ(outcome.err, err);
    }
    // Shows that the case with the hard link left the project's content in place.
    EXPECT_THAT(directory.read("a.prj"), testing::StartsWith("2.2\n"));
    EXPECT_THAT(run({}).err, testing::StartsWith("\nUsage: tarvind <project file>"));
}

TEST_F(Tarvind, PrintsThroughLp) {
    // The program finds lp through PATH, which here leads to the scratch directory alone: first
    // without an lp, then with a script of that name.
    const std::string only_here = "PATH=" + directory.path.string();
    const harness::Outcome without_lp = run({"a", "PRN", "-s"}, {only_here});
    EXPECT_EQ(without_lp.exit_code, 1);
    EXPECT_THAT(without_lp.err, HasSubstr("Cannot write the results to the printer"));

    // The script gives full paths for sh and cat, as PATH does not lead to them.
    fs::permissions(directory.write("lp", "#!/bin/sh\n/bin/cat >paper"), fs::perms::owner_all);
    EXPECT_EQ(run({"a", "prn"}, {only_here}).exit_code, 0);
    EXPECT_THAT(directory.read("paper"), testing::StartsWith("   1.0 "));
}

TEST_F(Tarvind, BadProjects) {
    const std::string malformed = "Model file a.prj is improperly formatted.\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "Project model version 0.00 should be 2.20\n"},
        {"2.1", "Project model version 2.10 should be 2.20\n"},
        {"2.2 1 1", malformed},
        {project({}, "0 3 0"), malformed},
        {project({{1, "0"}}, ""), "a.prj, line 2: P1 (time step) is 0; it must be greater than 0."},
        {project({{8, "1e999"}}, ""), "P8 (documentation build rate) is not a finite number."},
        {project({{30, "2147483648"}}, ""), "P30 (new code units) is 2147483648, beyond 32 bits."},
        {project({}, "0 3 14 1 0"), "line 75: the activity is 14; it must be 0 to 13."},
        {project({}, "0 1e17 0 1 0"), "end time is 1e+17"},
        {project({{3, "100"}, {19, "1e9"}}, ""), "The inspection goal of the documentation is"},
        {project({{58, "3e9"}}, "0 9 8 1 0"), "t = 1. Test preparation has the mean 3000000000"},
        {project({{58, "1.5e9"}}, "0 9 8 1 0"), "t = 2. C is "},
        {project({{3, "99"}, {18, "1e308"}}, "0 9 0 9 0"), "DH is not a finite number."},
    };
    // 2147483648 is one more than a signed 32-bit number holds. A mean of 1.5e9 still fits at t =
    // 1, but two steps of it come to about 3e9, so the total fails at t = 2.
    for (const auto& [text, message] : cases) {
        directory.write("a.prj", text);
        const harness::Outcome outcome = run({"a"}, {"TARVIND_SEED=1"});
        EXPECT_EQ(outcome.exit_code, 1) << message;
        EXPECT_THAT(outcome.err, HasSubstr(message));
        EXPECT_THAT(outcome.out, Not(HasSubstr("inf")));
    }
}

bool reads_whole_lines(int terminal) {
    termios settings{};
    return tcgetattr(terminal, &settings) == 0 && (settings.c_lflag & ICANON) != 0;
}

TEST_F(Tarvind, EscAndCtrlCEndAnEndlessRunAndRestoreTheTerminal) {
    // A run to 1e15 in steps of 1 will not end by itself in any useful time, and /dev/null takes
    // its results without filling the disk.
    directory.write("a.prj", project({}, "0 1e15 0 0 0"));
    fs::create_symlink("/dev/null", directory.path / "nowhere.xy");
    // A raw wait status equal to SIGINT means that the signal killed the program; an ordinary exit
    // with a code would give another value.
    for (const auto& [key, wait_status] : {std::pair{'\x1b', 0}, {'\x03', SIGINT}}) {
        int terminal = -1;
        const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
        ASSERT_GE(child, 0);
        if (child == 0) {
            // An ignored signal stays ignored across exec, so Ctrl-C could do nothing if the tests
            // themselves were started that way.
            std::signal(SIGINT, SIG_DFL);
            // The alarm outlives exec and ends a child that misses the key, so that waitpid
            // returns.
            alarm(60);
            fs::current_path(directory.path);
            execl(harness::program_path("tarvind").c_str(), "tarvind", "a", "nowhere", "-s",
                  nullptr);
            _exit(127);
        }
        // In line mode the terminal would hold Esc back until a newline, so the key is not sent
        // before the program has switched modes.
        while (reads_whole_lines(terminal)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(write(terminal, &key, 1), 1);
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, wait_status);
        EXPECT_TRUE(reads_whole_lines(terminal));
        close(terminal);
    }
}

} // namespace
