// Feeds bytes to the metafile reader. Writing clamps what the format cannot hold, so a drawing that
// it reads is written once; from then on it must read back as it was written.
#include "platform/metafile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const std::optional<platform::Drawing> drawing = platform::decode_metafile(file);
    if (!drawing) {
        return 0;
    }
    const std::optional<platform::Drawing> written =
        platform::decode_metafile(platform::encode_metafile(*drawing));
    if (!written) {
        std::fputs("A drawing written as a metafile cannot be read back\n", stderr);
        std::abort();
    }
    if (platform::decode_metafile(platform::encode_metafile(*written)) != written) {
        std::fputs("A drawing written as a metafile reads back as another\n", stderr);
        std::abort();
    }
    return 0;
}
