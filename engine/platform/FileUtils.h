#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Files of the application: read-only assets found through the search paths, and the writable
// folder for settings and downloads. Directory paths are kept ending with "/".
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The host sets the writable folder at start-up (tests use a temporary folder); it is created
    // when missing. Until then it is a "zqclient" folder under the system's temporary folder.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

    // Relative names are looked up in each search path in order, then in the default resource root
    // (the working folder unless set).
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;
    void setDefaultResourceRootPath(const std::string& path);

    // The path of an existing file, "" when not found. Absolute names are returned when they exist.
    // A relative name's path is remembered once found, until the search paths, the default root or
    // the writable path change or a file is written, renamed or removed here; a name not found is
    // searched again, since its file may come later.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }
    // -1 when the file is missing.
    long getFileSize(const std::string& filename) const;

    // "" or empty when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // Writes to a temporary file next to the target and renames it over the target, so a crash
    // leaves either the old or the new file. The path is used as given (no search-path lookup).
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool writeDataToFile(const void* data, std::size_t size, const std::string& fullPath) const;
    // The same replacement by a rename, without waiting for the device: a process killed afterwards
    // loses nothing and no reader sees a half-written file, but only syncFileAndFolder makes the
    // new file survive a power cut. The replaced file keeps a second name beside the target, given
    // back in replacedName (empty when it has none), for the caller to remove where a wait does no
    // harm: freeing a file's blocks may wait for the device (a folder that discards freed blocks at
    // once does). The name starts with the target's name and ".tmp-", as the temporary file's does.
    bool writeStringToFileWithoutSync(const std::string& text, const std::string& fullPath,
                                      std::string& replacedName) const;
    // Waits for the device to hold the file and its folder entry; any thread. False (errno telling
    // why) when the file cannot be opened or a sync fails.
    static bool syncFileAndFolder(const std::string& fullPath);

    // Every device sync of the file layer goes through this function (fsync when empty), which
    // returns 0 or sets errno and returns -1, as fsync does; tests count or fail the syncs with it.
    using SyncFunction = std::function<int(int fd)>;
    static void setSyncFunction(SyncFunction sync);

    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    // Creates missing parent folders too; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool removeDirectory(const std::string& path) const;

    // XML property lists (dict, array, string, integer, real, true, false, date, data). A missing or
    // unreadable file, or a root of another kind, gives an empty container. A file that does not
    // parse is logged each time it is asked for; a missing one once per name, as a package may
    // simply not carry it.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, std::size_t size) const;
    ValueVector getValueVectorFromData(const char* data, std::size_t size) const;

private:
    FileUtils();

    static std::string withTrailingSlash(const std::string& path);
    // The temporary file, synced first when asked, renamed over the target; the old file is given a
    // second name first when asked.
    bool replaceFile(const void* data, std::size_t size, const std::string& fullPath, bool syncData,
                     std::string* replacedName) const;
    static std::string searchRoots(const std::vector<std::string>& roots, const std::string& filename);
    // The text of a property list file; false when the file is not there.
    bool readPlistText(const std::string& filename, std::string& text) const;
    void reportMissingOnce(const std::string& filename) const;
    // With the lock held.
    void forgetFullPathsLocked() const;
    void forgetFullPaths() const;

    mutable std::mutex mutex_;
    std::string writablePath_;
    std::string defaultRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> foundPaths_;
    // Counts the forgets, so that a search that ran across one does not remember what it found.
    mutable std::uint64_t foundPathsEpoch_ = 0;
    mutable std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
