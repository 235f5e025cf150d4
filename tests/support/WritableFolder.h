#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system temporary folder that is the engine's writable path while this
// object exists; afterwards the earlier writable path is back and the folder is gone with everything in it.
class WritableFolder {
public:
    // The folder's name starts with the prefix (e.g. "zq-lobby-test").
    explicit WritableFolder(const std::string& prefix);
    ~WritableFolder();
    WritableFolder(const WritableFolder&) = delete;
    WritableFolder& operator=(const WritableFolder&) = delete;

    // Ends with "/"; empty when the folder could not be made (the writable path is then left alone).
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previousWritablePath_;
};

}  // namespace testsupport
