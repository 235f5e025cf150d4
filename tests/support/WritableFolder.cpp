/*
 * Makes a temporary folder and swaps the engine's writable path to it, undoing both at the end; a
 * non-empty path_ marks that the swap took place.
 */
#include "support/WritableFolder.h"

#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

WritableFolder::WritableFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer.
    if (!::mkdtemp(pattern.data())) return;
    path_ = pattern + "/";
    previousWritablePath_ = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setWritablePath(path_);
}

WritableFolder::~WritableFolder() {
    if (path_.empty()) return;
    engine::FileUtils::getInstance()->setWritablePath(previousWritablePath_);
    // With an error code remove_all reports failure instead of throwing from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testsupport
