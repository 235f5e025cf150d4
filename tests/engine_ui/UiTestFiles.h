#pragma once

#include <string>

namespace uitest {

// A fresh temporary folder for one test, removed with its files when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `contents` to `name` in the folder and returns the full path.
    std::string write(const std::string& name, const std::string& contents) const;
    // A width x height opaque PNG, returned by full path.
    std::string writePng(const std::string& name, int width, int height) const;

private:
    std::string path_;
};

}  // namespace uitest
