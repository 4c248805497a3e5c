// An initialisation file of [sections] with key=value lines. Names ignore case; order and comments
// are kept. The file is read at every call, so edits by hand or by a second instance are seen at
// once and never overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

struct ProfileEntry {
    std::string key;
    std::string value;
    bool operator==(const ProfileEntry&) const = default;
};

struct ProfileChange {
    std::string section;
    std::optional<std::string> key = {};   // none: remove the whole section
    std::optional<std::string> value = {}; // none: remove the key
};

class Profile {
public:
    // While the file is missing or unreadable, reading gives what the `delivered` text holds.
    explicit Profile(std::filesystem::path path, std::string delivered = {});

    const std::filesystem::path& path() const { return path_; }

    // Writes the delivered text, and makes the directory, unless the file exists.
    std::error_code create_if_missing() const;

    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    int integer(const std::string& section, const std::string& key, int fallback) const;

    // In the order of the file.
    std::vector<ProfileEntry> entries(const std::string& section) const;
    std::vector<std::string> keys(const std::string& section) const;

    // Makes all the changes in order, or none of them. A new key goes to the end of its section.
    // A name or value that the format cannot hold is refused as an invalid argument.
    [[nodiscard]] std::error_code write(const std::vector<ProfileChange>& changes);

private:
    std::filesystem::path path_;
    std::string delivered_;
};

// Whether a text would be read back unchanged as a key or section name, or as a value.
bool is_profile_name(std::string_view name);
bool is_profile_value(std::string_view value);

} // namespace platform
