/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with the
 * object.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace holdout {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "holdout-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace holdout
