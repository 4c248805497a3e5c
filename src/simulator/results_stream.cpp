/*
 * Sends results to standard output, to lp or to a file through one type, whose unique_ptr carries
 * the function that finishes each kind. Streams are opened by one of the three makers, written
 * line by line and ended with close_results, which is where buffered text that could not be
 * written comes to light.
 */
#include "simulator/results_stream.h"

#include "simulator/results_line.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace simulator {
namespace {

// Reads errno, so it must be called before anything else can change it.
Refusal cannot_write(const ResultsStream& stream) {
    return {"Cannot write the results to " + stream.name + ": " + std::strerror(errno)};
}

void write_text(ResultsStream& stream, std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stream.file.get()) != text.size()) {
        throw cannot_write(stream);
    }
}

// pclose gives the exit status of lp, which has said itself what went wrong.
int close_printer(std::FILE* pipe) {
    // Flushed separately because pclose reports how lp ended, not whether our text reached it. A
    // failing lp sets no errno, so one is supplied for cannot_write.
    const bool sent = std::fflush(pipe) == 0;
    const bool accepted = pclose(pipe) == 0;
    errno = EIO;
    return sent && accepted ? 0 : EOF;
}

std::string local_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", localtime_r(&now, &local))};
}

} // namespace

ResultsStream results_to_standard_output() {
    return {.file = {stdout, std::fflush}, .name = "standard output"};
}

ResultsStream results_to_printer() {
    std::fflush(stdout);
    ResultsStream stream{.file = {popen("lp", "w"), close_printer}, .name = "the printer (lp)"};
    if (!stream.file) {
        throw cannot_write(stream);
    }
    return stream;
}

ResultsStream results_to_file(const std::string& path, const std::string& project_path) {
    std::error_code no_such_file;
    // Must precede fopen, which would empty the project file. It compares the files themselves, so
    // another path or a link to the same one is caught; a results file that does not exist yet
    // gives false.
    if (std::filesystem::equivalent(path, project_path, no_such_file)) {
        throw Refusal{"The results file " + path + " is the project file."};
    }

    ResultsStream stream{.file = {std::fopen(path.c_str(), "w"), std::fclose}, .name = path};
    if (!stream.file) {
        throw cannot_open(path, errno);
    }
    std::printf("Output to %s\n", path.c_str());
    write_text(stream, project_path + '\n' + path + '\n' + local_time() + '\n');
    write_text(stream, column_names_line());
    return stream;
}

void write_results_line(const SimulationState& state, ResultsStream& stream) {
    write_text(stream, results_line(state));
    if (stream.shows_progress) {
        // The carriage return lets each time overwrite the one before.
        std::fprintf(stderr, "\tt =%6.1f\r", state.t);
    }
}

void close_results(ResultsStream& stream) {
    const auto finish = stream.file.get_deleter();
    // The error flag is gone once the file is closed, so it is read first. Releasing the pointer
    // keeps the destructor from finishing the stream twice.
    const bool failed_before = std::ferror(stream.file.get()) != 0;
    if (finish(stream.file.release()) != 0 || failed_before) {
        throw cannot_write(stream);
    }
}

} // namespace simulator
