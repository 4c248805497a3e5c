// Feeds the text of a tarvind project file to its reader, which must accept it or refuse it with
// a message.
#include "simulator/project_file.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    try {
        static_cast<void>(simulator::read_project_file(text, "project.prj"));
    } catch (const simulator::Refusal&) {
    }
    return 0;
}
