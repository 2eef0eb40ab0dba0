/*
 * Makes a uniquely named folder and deletes it again.
 */
#include "core/TempFolder.h"

#include <filesystem>

namespace spotkick {

TempFolder::TempFolder() : folder(std::filesystem::temp_directory_path() / "spotkick-XXXXXX") {
    // mkdtemp overwrites the six X in place, so folder then holds the real path.
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make " + folder);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace spotkick
