#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace harness {

// An empty directory that lives as long as this value.
struct ScratchDirectory {
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // Creates or overwrites a file, and the directories above it; returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view text) const;
    // Empty when there is no such file.
    std::string read(const std::filesystem::path& name) const;
    // What the directory holds, sorted.
    std::vector<std::string> names() const;

    std::filesystem::path path;
};

} // namespace harness
