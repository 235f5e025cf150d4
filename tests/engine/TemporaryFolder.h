#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under the system temporary folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-engine-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern + "/";
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Ends with "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
