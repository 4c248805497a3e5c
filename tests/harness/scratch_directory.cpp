/*
 * Gives a test a directory of its own, made by the constructor and removed with its contents by
 * the destructor.
 */
#include "harness/scratch_directory.h"

#include "support/files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace harness {

ScratchDirectory::ScratchDirectory() {
    std::string name = fs::temp_directory_path() / "trelk-test-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path = name;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path, ignored);
}

fs::path ScratchDirectory::write(const fs::path& name, std::string_view text) const {
    fs::path file = path / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, before the caller gets the path.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ScratchDirectory::read(const fs::path& name) const {
    return support::read_file(path / name).text;
}

std::vector<std::string> ScratchDirectory::names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        found.push_back(entry.path().filename());
    }
    // The iterator's order is unspecified.
    std::ranges::sort(found);
    return found;
}

} // namespace harness
