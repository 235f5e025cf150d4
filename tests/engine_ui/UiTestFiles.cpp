/*
 * Makes the temporary folder and writes the raw and PNG files that the interface tests load by
 * full path.
 */
#include "engine_ui/UiTestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

namespace uitest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine_ui_XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp needs a writable, null-terminated buffer, as it replaces the six X characters in
    // place; a failure leaves path_ empty, so the destructor deletes nothing.
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    path_ = made ? std::string(made) + "/" : std::string();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& contents) const {
    const std::string full = path_ + name;
    std::ofstream(full, std::ios::binary) << contents;
    return full;
}

std::string TempFolder::writePng(const std::string& name, int width, int height) const {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 200);
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The smart pointer holds its own reference, so the one from new is dropped here and the image
    // is freed on return.
    image->release();
    image->initWithRawData(pixels.data(), pixels.size(), width, height);
    const std::string full = path_ + name;
    image->saveToFile(full);
    return full;
}

}  // namespace uitest
