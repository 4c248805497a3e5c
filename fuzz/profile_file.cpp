// Feeds the text of TRELK.INI to the profile and to the reader of the model definitions in it. A
// key written to the file must read back, with every other entry of its section kept in order.
#include "execution/definition_file.h"
#include "scratch_directory.h"
#include "support/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

const std::string section = "models";
const std::string added_key = "Fuzzed";

bool has_added_key(const std::vector<platform::ProfileEntry>& entries) {
    return std::ranges::any_of(entries, [](const platform::ProfileEntry& entry) {
        return support::equal_ignoring_case(entry.key, added_key);
    });
}

void check_written_key(platform::Profile& profile) {
    std::vector<platform::ProfileEntry> expected = profile.entries(section);
    if (has_added_key(expected) || profile.write({{section, added_key, "1"}})) {
        return;
    }
    expected.push_back({added_key, "1"});
    if (profile.entries(section) != expected) {
        std::fputs("Writing a key changed the other entries of its section\n", stderr);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const ScratchDirectory directory;
    directory.write("TRELK.INI", {reinterpret_cast<const char*>(bytes), size});
    platform::Profile profile(directory.path / "TRELK.INI");
    static_cast<void>(execution::load_model_tables(profile));
    check_written_key(profile);
    return 0;
}
