/*
 * Moves failure data between files and a workspace: loading reads and parses a text, saving
 * serializes one and replaces the file with it. A workspace remembers its path, the file's time
 * and the text, and later these decide whether the file has changed. Filtered or converted data
 * first go through a trial parse of their own text, so what is stored is known to load again.
 */
#include "workspace/data_file.h"

#include "support/files.h"

namespace workspace {
namespace {

// On an error such as a missing file this gives the smallest file time instead of throwing, so a
// file deleted since loading differs from its recorded time.
std::filesystem::file_time_type time_of(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::last_write_time(path, ignored);
}

void attach_file(FailureDataWorkspace& data, const std::filesystem::path& path) {
    data.path = path;
    data.file_time = time_of(path);
}

struct WrittenData {
    FailureData data;
    std::string text;
};

// Reading the text back proves that a file of it will load, and gives the values as it rounds them.
std::optional<WrittenData> as_written(const FailureData& data) {
    std::string text = serialize_data_text(data);
    auto read = parse_data_text(text);
    if (auto* values = std::get_if<FailureData>(&read)) {
        return WrittenData{std::move(*values), std::move(text)};
    }
    return std::nullopt;
}

std::error_code write_filtered_data(FailureDataWorkspace& data, const std::filesystem::path& path) {
    // The trial parse comes before the disk is touched, so data that would not load leave the old
    // file in place.
    std::optional<WrittenData> written = as_written(data.working);
    if (!written) {
        return std::make_error_code(std::errc::result_out_of_range);
    }
    if (const std::error_code error = support::replace_file(path, written->text)) {
        return error;
    }
    // These follow the replacement, the last step that can fail; any earlier, a failed write would
    // cost the workspace its filter history.
    data.file_text = std::move(written->text);
    data.unfiltered = std::move(written->data);
    data.filter_history.clear();
    return {};
}

} // namespace

LoadResult load_data_file(const std::filesystem::path& path) {
    support::FileContent file = support::read_regular_file(path);
    if (file.error) {
        return file.error;
    }
    auto parsed = parse_data_text(file.text);
    if (const auto* error = std::get_if<FormatError>(&parsed)) {
        return *error;
    }
    FailureDataWorkspace data = new_workspace(std::get<FailureData>(parsed), std::move(file.text));
    attach_file(data, path);
    return data;
}

std::error_code write_data_file(FailureDataWorkspace& data, const std::filesystem::path& path) {
    const std::error_code error = is_modified(data) ? write_filtered_data(data, path)
                                                    : support::replace_file(path, data.file_text);
    if (!error) {
        // Taken after the write, since replacing the file gives it a new time, which file_changed
        // would otherwise report.
        attach_file(data, path);
    }
    return error;
}

std::optional<FailureDataWorkspace> unsaved_workspace(const FailureData& data) {
    std::optional<WrittenData> written = as_written(data);
    if (!written) {
        return std::nullopt;
    }
    return new_workspace(written->data, std::move(written->text));
}

bool file_exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool file_changed(const FailureDataWorkspace& data) {
    if (data.path.empty()) {
        return false;
    }
    // The text as well, because a quick edit can fall within one tick of the file system's clock.
    return time_of(data.path) != data.file_time ||
           support::read_regular_file(data.path).text != data.file_text;
}

} // namespace workspace
