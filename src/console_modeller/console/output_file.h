// A text file that grows while the program runs.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace qolmar {

// Lines of output. The first character of each is carriage control: a blank, or "1" for a new
// page. Files keep it, and the screen does not show it.
using Records = std::vector<std::string>;

Records& operator+=(Records& records, const Records& more);
Records operator+(Records records, const Records& more);

// The records, each with its line end.
std::string as_text(const Records& records);

struct OutputFile {
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string name;
    std::unique_ptr<std::FILE, Closer> stream;
};

// Nothing if the file exists already or cannot be made: no answer ever overwrites a user's file.
std::optional<OutputFile> create_new_file(const std::string& name);

// The records are in the file on return, whatever becomes of the program afterwards.
[[nodiscard]] std::error_code append_records(OutputFile& file, const Records& records);

[[nodiscard]] std::error_code close_file(OutputFile& file);

} // namespace qolmar
