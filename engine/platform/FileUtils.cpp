/*
 * Finds files by trying a name under a list of root folders, and reads, replaces, renames and
 * removes them, with property lists parsed on top of the plain reads. Found paths are remembered
 * under mutex_, and whatever may change the outcome of a search drops them and advances an epoch.
 * Writes go to a temporary file beside the target which is then renamed over it, so readers see
 * the old or the new content. Syncing is either part of the write or left to a later
 * syncFileAndFolder().
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/PlistParser.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

FileUtils*& instanceSlot() {
    static FileUtils* instance = nullptr;
    return instance;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives ".", so the result can always
// be opened as a folder name.
std::string parentOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// One write() may take fewer bytes than asked, so the loop moves on by what was taken. A call
// interrupted by a signal is repeated; other errors end it with errno set.
bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::mutex& syncFunctionMutex() {
    static std::mutex mutex;
    return mutex;
}

FileUtils::SyncFunction& syncFunctionSlot() {
    static FileUtils::SyncFunction sync;
    return sync;
}

// Waits for the device to hold what was written to the descriptor.
bool syncDescriptor(int fd) {
    // The function is copied under the lock and called after it, so a slow sync does not hold up
    // other syncs or setSyncFunction(). It follows fsync's convention: 0 means success.
    FileUtils::SyncFunction sync;
    {
        std::lock_guard<std::mutex> lock(syncFunctionMutex());
        sync = syncFunctionSlot();
    }
    return (sync ? sync(fd) : ::fsync(fd)) == 0;
}

// Opens the path read-only and syncs it; errno tells why when false.
bool syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0) return false;
    bool synced = syncDescriptor(fd);
    // close() may overwrite errno, and callers report the reason the sync failed.
    int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

// The name stays in the target's folder because rename() cannot cross file systems. The process id
// and the atomic counter keep writers apart: the first call in process 41 for "/d/a" gives
// "/d/a.tmp-41-1".
std::string temporaryNameFor(const std::string& fullPath) {
    static std::atomic<unsigned> counter{0};
    return fullPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Without a second name a rename over the file frees its blocks itself; so it stays when the folder
// refuses links, and when there is no file yet. "" then.
std::string secondNameFor(const std::string& fullPath) {
    std::string name = temporaryNameFor(fullPath);
    return ::link(fullPath.c_str(), name.c_str()) == 0 ? name : std::string();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    FileUtils*& instance = instanceSlot();
    if (!instance) instance = new FileUtils();
    return instance;
}

// The next getInstance() builds a new object, so paths set on the old one are lost.
void FileUtils::destroyInstance() {
    FileUtils*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

FileUtils::FileUtils() {
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    if (error) temporary = "/tmp";
    writablePath_ = withTrailingSlash((temporary / "zqclient").string());
}

// An empty path stays empty: as a search root it then means the working directory, whereas "/"
// would mean the file system's root.
std::string FileUtils::withTrailingSlash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Runs with mutex_ held, so createDirectory() must not take that lock or call
    // forgetFullPaths(); std::mutex is not recursive.
    if (!isDirectoryExist(writablePath_)) createDirectory(writablePath_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::string path = withTrailingSlash(directory);
    createDirectory(path);
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = path;
    forgetFullPathsLocked();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) searchPaths_.push_back(withTrailingSlash(path));
    forgetFullPathsLocked();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string directory = withTrailingSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), directory);
    } else {
        searchPaths_.push_back(directory);
    }
    forgetFullPathsLocked();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    defaultRoot_ = withTrailingSlash(path);
    forgetFullPathsLocked();
}

// The caller must hold mutex_. The epoch tells a search running outside the lock that its result
// may be out of date.
void FileUtils::forgetFullPathsLocked() const {
    foundPaths_.clear();
    ++foundPathsEpoch_;
}

void FileUtils::forgetFullPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    forgetFullPathsLocked();
}

// Absolute names skip the roots and the remembered paths. For others the roots are copied under
// the lock and searched without it, so that slow file system calls do not block other threads. A
// failed search is not remembered, so a file that appears later is found.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return std::string();
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : std::string();
    std::vector<std::string> roots;
    std::uint64_t epoch = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = foundPaths_.find(filename);
        if (found != foundPaths_.end()) return found->second;
        roots = searchPaths_;
        // The default root comes last, so a file of the same name under a search path wins over
        // it.
        roots.push_back(defaultRoot_);
        epoch = foundPathsEpoch_;
    }
    std::string fullPath = searchRoots(roots, filename);
    if (fullPath.empty()) return fullPath;
    std::lock_guard<std::mutex> lock(mutex_);
    // If the search began at epoch 5 and another thread removed a file meanwhile, the epoch is now
    // 6 and the path is returned but not remembered.
    if (epoch == foundPathsEpoch_) foundPaths_.emplace(filename, fullPath);
    return fullPath;
}

std::string FileUtils::searchRoots(const std::vector<std::string>& roots, const std::string& filename) {
    for (const std::string& root : roots) {
        std::string candidate = root + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An empty file gives 0, while a missing one gives -1.
long FileUtils::getFileSize(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long>(info.st_size);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return data;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return data;
    unsigned char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.insert(data.end(), buffer, buffer + count);
    }
    // A read error drops the part already read, so callers never get a truncated file; the result
    // is then empty, as for a missing file.
    if (std::ferror(file)) data.clear();
    std::fclose(file);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeDataToFile(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    return writeDataToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const void* data, std::size_t size, const std::string& fullPath) const {
    // The data is on the device before the rename, so a power cut leaves the old or the new file;
    // the folder's sync makes the new name durable too.
    if (!replaceFile(data, size, fullPath, true, nullptr)) return false;
    // The result does not affect the return value, since the new file is already in place under
    // its name.
    syncPath(parentOf(fullPath), O_DIRECTORY);
    return true;
}

// The caller takes over two duties: syncing the file later, as FileSyncWriter does through
// syncFileAndFolder(), and removing replacedName, which keeps the old content's blocks from being
// freed during the rename. That name is empty when no second name was made.
bool FileUtils::writeStringToFileWithoutSync(const std::string& text, const std::string& fullPath,
                                             std::string& replacedName) const {
    return replaceFile(text.data(), text.size(), fullPath, false, &replacedName);
}

bool FileUtils::replaceFile(const void* data, std::size_t size, const std::string& fullPath, bool syncData,
                            std::string* replacedName) const {
    if (replacedName) replacedName->clear();
    if (fullPath.empty() || fullPath.back() == '/') return false;
    std::string temporary = temporaryNameFor(fullPath);
    // O_EXCL makes the open fail if the name already exists, so another file is never overwritten
    // here.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log("FileUtils: cannot create %s (%s)", temporary.c_str(), std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, static_cast<const unsigned char*>(data), size) && (!syncData || syncDescriptor(fd));
    // close() stands first so that the descriptor is closed after a failed write too; its own
    // failure also counts as a failed write.
    written = (::close(fd) == 0) && written;
    // The second name must be made before the rename, while fullPath still leads to the old file.
    std::string kept = written && replacedName ? secondNameFor(fullPath) : std::string();
    if (!written || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        engine::log("FileUtils: cannot write %s (%s)", fullPath.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        // The old file still has its own name here, so removing the extra one loses nothing.
        if (!kept.empty()) ::unlink(kept.c_str());
        return false;
    }
    if (replacedName) *replacedName = kept;
    forgetFullPaths();
    return true;
}

// The file is synced before the folder, and a failure stops there with errno still set, which
// FileSyncWriter::syncAll() reads for its message.
bool FileUtils::syncFileAndFolder(const std::string& fullPath) {
    return syncPath(fullPath, 0) && syncPath(parentOf(fullPath), O_DIRECTORY);
}

// Applies to the whole process, not to one instance; an empty function brings back fsync().
void FileUtils::setSyncFunction(SyncFunction sync) {
    std::lock_guard<std::mutex> lock(syncFunctionMutex());
    syncFunctionSlot() = std::move(sync);
}

// A file written, renamed or removed may hide or uncover a remembered name, wherever it lies.
bool FileUtils::removeFile(const std::string& fullPath) const {
    if (::unlink(fullPath.c_str()) != 0) return false;
    forgetFullPaths();
    return true;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    if (std::rename(oldFullPath.c_str(), newFullPath.c_str()) != 0) return false;
    forgetFullPaths();
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // Judged by what exists afterwards, so a directory that was already there counts as success.
    return isDirectoryExist(path);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code error;
    fs::remove_all(path, error);
    // Done even after an error, because remove_all() may have deleted some files before it failed.
    // A directory that did not exist counts as removed.
    forgetFullPaths();
    return !error && !isDirectoryExist(path);
}

namespace {

// Gives the parsed value if its top level has the wanted type, otherwise a null value. An empty
// source keeps the mismatch out of the log, which the callers that parse from memory use.
Value parsePlistOfType(const std::string& text, Value::Type type, const std::string& source) {
    Value root = PlistParser::parse(text.data(), text.size());
    if (root.getType() == type) return root;
    if (!source.empty()) engine::log("FileUtils: %s is not a readable property list", source.c_str());
    return Value();
}

}  // namespace

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size) const {
    Value root = parsePlistOfType(std::string(data ? data : "", data ? size : 0), Value::Type::MAP, "");
    // On a null value the mutable asValueMap() first turns it into an empty map, so text that does
    // not parse gives an empty result. Moving is fine because root is local.
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromData(const char* data, std::size_t size) const {
    Value root = parsePlistOfType(std::string(data ? data : "", data ? size : 0), Value::Type::VECTOR, "");
    return std::move(root.asValueVector());
}

bool FileUtils::readPlistText(const std::string& filename, std::string& text) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        reportMissingOnce(filename);
        return false;
    }
    text = getStringFromFile(path);
    return true;
}

void FileUtils::reportMissingOnce(const std::string& filename) const {
    if (filename.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // insert() reports true for the first insertion of a name, so repeated lookups of one
        // missing file log a single line. The lock ends before the logging.
        if (!reportedMissing_.insert(filename).second) return;
    }
    engine::log("FileUtils: %s is missing", filename.c_str());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text;
    if (!readPlistText(filename, text)) return ValueMap();
    Value root = parsePlistOfType(text, Value::Type::MAP, filename);
    return std::move(root.asValueMap());
}

// A missing file, unreadable text and a top level that is not a vector all give an empty vector;
// the log tells them apart.
ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string text;
    if (!readPlistText(filename, text)) return ValueVector();
    Value root = parsePlistOfType(text, Value::Type::VECTOR, filename);
    return std::move(root.asValueVector());
}

}  // namespace engine
