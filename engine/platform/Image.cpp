/*
 * Decodes PNG, JPEG or raw RGBA bytes into one pixel buffer and encodes that buffer again. Loading
 * a file resolves its name, reads it and passes the bytes to initWithImageData, which picks the
 * decoder by signature, while saving picks the encoder by extension. A failed decode empties the
 * image, but a missing file or rejected raw data leaves the earlier picture in place.
 */
#include "engine/platform/Image.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

namespace {

// Keeps the dot: "a/B.PNG" gives ".png". In "v1.2/icon" the last dot comes before the last slash
// and belongs to the folder, so the result is "".
std::string lowerCaseExtension(const std::string& path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

// The length is tested before the bytes are read, so null or short input is UNKNOWN. A match
// covers only the first bytes; the decoder judges the rest.
Image::Format Image::detectFormat(const unsigned char* data, std::size_t length) {
    static const unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data && length >= sizeof pngSignature && std::memcmp(data, pngSignature, sizeof pngSignature) == 0) {
        return Format::PNG;
    }
    if (data && length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        engine::log("Image: %s not found", path.c_str());
        return false;
    }
    // An unreadable file gives empty data, which matches no signature and ends in the message
    // below.
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (!initWithImageData(bytes.data(), bytes.size())) {
        engine::log("Image: cannot decode %s", fullPath.c_str());
        return false;
    }
    // Set last, because initWithImageData clears the path.
    filePath_ = fullPath;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t length) {
    format_ = detectFormat(data, length);
    filePath_.clear();
    bool decoded = false;
    const ImageCodec::Limits limits{kMaxSide, kMaxPixels};
    if (format_ == Format::PNG) decoded = ImageCodec::decodePng(data, length, limits, pixels_);
    if (format_ == Format::JPG) decoded = ImageCodec::decodeJpeg(data, length, limits, pixels_);
    if (!decoded) {
        // Also drops any picture held before, so size, data and format agree that the image is
        // empty.
        format_ = Format::UNKNOWN;
        pixels_ = ImageCodec::Pixels();
    }
    return decoded;
}

bool Image::initWithRawData(const unsigned char* rgba, std::size_t length, int width, int height, bool hasAlpha) {
    // The length must match exactly: 2 by 3 pixels need 24 bytes. The sides are checked first, so
    // the product is taken only from positive, bounded values.
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        length != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    pixels_.width = width;
    pixels_.height = height;
    pixels_.hasAlpha = hasAlpha;
    pixels_.rgba.assign(rgba, rgba + length);
    format_ = Format::RAW;
    filePath_.clear();
    return true;
}

bool Image::encodeToPng(std::vector<unsigned char>& out, bool isToRGB) const {
    // The codec's flag has the opposite sense, hence the negation.
    return ImageCodec::encodePng(pixels_, !isToRGB, out);
}

bool Image::encodeToJpeg(std::vector<unsigned char>& out, int quality) const {
    // Out-of-range qualities are pulled in: 0 becomes 1 and 250 becomes 100.
    return ImageCodec::encodeJpeg(pixels_, std::clamp(quality, 1, 100), out);
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    std::string extension = lowerCaseExtension(path);
    std::vector<unsigned char> encoded;
    bool ok = false;
    if (extension == ".png") {
        ok = encodeToPng(encoded, isToRGB);
    } else if (extension == ".jpg" || extension == ".jpeg") {
        // Uses the default quality; isToRGB plays no part here.
        ok = encodeToJpeg(encoded);
    } else {
        engine::log("Image: cannot save %s (only .png and .jpg)", path.c_str());
        return false;
    }
    // Nothing is written when encoding failed, so a file already at the path stays as it was.
    return ok && FileUtils::getInstance()->writeDataToFile(encoded, path);
}

}  // namespace engine
