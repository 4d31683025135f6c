/*
 * Makes a folder in the system's temporary one and, when the object goes, removes it without
 * throwing.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fablerun-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's, so `pattern` then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
