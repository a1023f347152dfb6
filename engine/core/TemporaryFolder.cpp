/*
 * Makes a uniquely named folder and deletes its whole tree on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace eng {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    // mkdtemp replaces the six X's in the buffer itself, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made at " + pattern);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    // With an error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace eng
