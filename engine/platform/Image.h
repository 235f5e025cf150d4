#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/ImageCodec.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A decoded picture held as RGBA8 rows, top row first. PNG and JPEG are recognised by their
// signature bytes; any damage makes the initialiser return false and leaves the image empty.
class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG, RAW };

    // The largest width or height accepted, to keep a hostile header from asking for gigabytes.
    static constexpr int kMaxSide = 16384;
    // The most pixels a decoded picture may hold (64 MiB of RGBA): a full-screen 2340x1080 background
    // six times over, and as large as the largest texture most phones take (4096x4096). A header
    // that declares more is refused before its pixels are allocated.
    static constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;

    Image() = default;

    // Looks the name up through FileUtils.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, std::size_t length);
    // Takes width * height * 4 bytes of RGBA8.
    bool initWithRawData(const unsigned char* rgba, std::size_t length, int width, int height,
                         bool hasAlpha = true);

    int getWidth() const { return pixels_.width; }
    int getHeight() const { return pixels_.height; }
    bool hasAlpha() const { return pixels_.hasAlpha; }
    Format getFileType() const { return format_; }
    const unsigned char* getData() const { return pixels_.rgba.data(); }
    std::size_t getDataLen() const { return pixels_.rgba.size(); }
    const std::string& getFilePath() const { return filePath_; }

    // PNG for ".png", JPEG for ".jpg"/".jpeg" (extension compared in lower case; JPEG drops alpha).
    // Written atomically through FileUtils. False for other extensions or an empty image.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;
    bool encodeToPng(std::vector<unsigned char>& out, bool isToRGB = false) const;
    bool encodeToJpeg(std::vector<unsigned char>& out, int quality = 90) const;

    static Format detectFormat(const unsigned char* data, std::size_t length);

private:

    Format format_ = Format::UNKNOWN;
    ImageCodec::Pixels pixels_;
    std::string filePath_;
};

}  // namespace engine
