/*
 * Reads and changes an initialisation file through SimpleIni, without keeping its content between
 * calls. Every read goes through `entries`, which loads the file afresh and falls back on the
 * delivered text. `write` checks all changes, loads, applies them in memory and then replaces the
 * file, so a failure before that last step leaves the file as it was.
 */
#include "platform/profile.h"

#include <SimpleIni.h>
#include <algorithm>

#include "support/files.h"
#include "support/numbers.h"
#include "support/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Loads the file, or the delivered text in its place. Only a file that is there but cannot be
// read is an error, since writing would then destroy it.
std::error_code load(CSimpleIniA& ini, const fs::path& path, const std::string& delivered) {
    support::FileContent file = support::read_regular_file(path);
    // A null character counts as unreadable content, since the values are later handled as C
    // strings, which end at one.
    if (file.text.find('\0') != std::string::npos) {
        file.error = std::make_error_code(std::errc::illegal_byte_sequence);
    }
    // Both options precede the loading: the text is UTF-8, and keys are written as key=value
    // without spaces.
    ini.SetUnicode(true);
    ini.SetSpaces(false);
    if (ini.LoadData(file.error ? delivered : file.text) < 0) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    // A missing file is no error, so a first `write` starts from the delivered text.
    return file.error == std::errc::no_such_file_or_directory ? std::error_code() : file.error;
}

std::error_code store(const fs::path& path, const std::string& text) {
    std::error_code error;
    // A bare file name has no directory to create.
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), error);
    }
    return error ? error : support::replace_file(path, text);
}

bool fits_format(const ProfileChange& change) {
    if (!change.value) {
        return true;
    }
    // A value without a key is refused here, because an empty name is not a valid one. `apply` can
    // thus count on a key whenever there is a value.
    return is_profile_name(change.section) && is_profile_name(change.key.value_or("")) &&
           is_profile_value(*change.value);
}

void apply(CSimpleIniA& ini, const ProfileChange& change) {
    const char* key = change.key ? change.key->c_str() : nullptr;
    if (change.value) {
        ini.SetValue(change.section.c_str(), key, change.value->c_str());
    } else {
        // A null key makes SimpleIni delete the whole section.
        ini.Delete(change.section.c_str(), key);
    }
}

} // namespace

Profile::Profile(fs::path path, std::string delivered)
    : path_(std::move(path)), delivered_(std::move(delivered)) {}

std::error_code Profile::create_if_missing() const {
    std::error_code error;
    // A file that exists gives a clear `error`, thus success. If its existence cannot be
    // determined, that error is returned and nothing is written.
    return fs::exists(path_, error) || error ? error : store(path_, delivered_);
}

std::optional<std::string> Profile::value(const std::string& section,
                                          const std::string& key) const {
    for (ProfileEntry& entry : entries(section)) {
        if (support::equal_ignoring_case(entry.key, key)) {
            return std::move(entry.value);
        }
    }
    return std::nullopt;
}

int Profile::integer(const std::string& section, const std::string& key, int fallback) const {
    // A missing key is parsed as empty text; the fallback serves whenever parsing gives no number.
    return support::parse_integer(value(section, key).value_or("")).value_or(fallback);
}

std::vector<ProfileEntry> Profile::entries(const std::string& section) const {
    CSimpleIniA ini;
    // The error is deliberately unused: `ini` then holds the delivered text, which is what reading
    // should give.
    load(ini, path_, delivered_);
    CSimpleIniA::TNamesDepend names;
    ini.GetAllKeys(section.c_str(), names);
    // `GetAllKeys` does not promise the order of the file, so the names are sorted by when they
    // were loaded.
    names.sort(CSimpleIniA::Entry::LoadOrder());

    std::vector<ProfileEntry> found;
    for (const CSimpleIniA::Entry& name : names) {
        // The names point into `ini`, so they are copied into strings before it goes away.
        found.push_back({name.pItem, ini.GetValue(section.c_str(), name.pItem, "")});
    }
    return found;
}

std::vector<std::string> Profile::keys(const std::string& section) const {
    std::vector<std::string> found;
    for (ProfileEntry& entry : entries(section)) {
        found.push_back(std::move(entry.key));
    }
    return found;
}

std::error_code Profile::write(const std::vector<ProfileChange>& changes) {
    if (!std::all_of(changes.begin(), changes.end(), fits_format)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    CSimpleIniA ini;
    if (const std::error_code error = load(ini, path_, delivered_)) {
        return error;
    }
    // Order matters: removing a section and then setting keys in it leaves only the new keys.
    for (const ProfileChange& change : changes) {
        apply(ini, change);
    }
    std::string text;
    ini.Save(text);
    return store(path_, text);
}

bool is_profile_name(std::string_view name) {
    // A line that starts with one of these would be read back as a comment; further on in a name
    // they are accepted.
    const bool starts_comment = name.starts_with(';') || name.starts_with('#');
    return !name.empty() && !starts_comment && is_profile_value(name) &&
           name.find_first_of("=[]") == std::string_view::npos;
}

bool is_profile_value(std::string_view value) {
    // Taking the byte as unsigned keeps the bytes of UTF-8 characters, 0x80 and up, from counting
    // as negative and so as control characters.
    const auto is_control = [](unsigned char c) { return c < ' '; };
    return support::trim(value) == value && std::none_of(value.begin(), value.end(), is_control);
}

} // namespace platform
