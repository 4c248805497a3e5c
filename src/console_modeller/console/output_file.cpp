/*
 * Joins records into text and writes them to a file that is created once, appended to and closed.
 * Failures come back as error codes taken from `errno`.
 */
#include "console_modeller/console/output_file.h"

#include <cerrno>

namespace qolmar {
namespace {

std::error_code error_unless(bool succeeded) {
    return succeeded ? std::error_code{} : std::error_code{errno, std::generic_category()};
}

} // namespace

Records& operator+=(Records& records, const Records& more) {
    records.insert(records.end(), more.begin(), more.end());
    return records;
}

Records operator+(Records records, const Records& more) {
    records += more;
    return records;
}

std::string as_text(const Records& records) {
    std::string text;
    for (const std::string& record : records) {
        text += record + '\n';
    }
    return text;
}

std::optional<OutputFile> create_new_file(const std::string& name) {
    OutputFile file{.name = name};
    // The "x" makes creation fail if the name exists, with no gap between a check and the opening.
    file.stream.reset(std::fopen(name.c_str(), "wx"));
    if (!file.stream) {
        return std::nullopt;
    }
    return file;
}

std::error_code append_records(OutputFile& file, const Records& records) {
    const std::string text = as_text(records);
    std::FILE* const stream = file.stream.get();
    // Without the flush, records could still sit in the stream's buffer on return.
    return error_unless(std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
                        std::fflush(stream) == 0);
}

std::error_code close_file(OutputFile& file) {
    // Ownership is released first, so that `Closer` does not close the stream again.
    return error_unless(std::fclose(file.stream.release()) == 0);
}

} // namespace qolmar
