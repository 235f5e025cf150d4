// Feeds arbitrary bytes to the picture decoders as a downloaded picture arrives (the format told
// from the first bytes, the size caps applied), and to each decoder directly under limits the first
// byte chooses; a picture that decodes must hold all its pixels, within the limits, and encodes again.
//
// Input: one byte of options (bits 0-1: the limits, sides of 1, 8 or 64 with at most half of their
// square in pixels (1 for a side of 1), or the picture's own; bit 2: encode what decodes back as PNG
// with alpha, else without; bits 3-7: the JPEG quality, in steps of 3), then the picture's bytes.
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void expectWhole(int width, int height, std::size_t bytes, const engine::ImageCodec::Limits& limits) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || width > limits.maxSide || height > limits.maxSide ||
        pixels > limits.maxPixels || bytes != pixels * 4) {
        std::abort();
    }
}

void decodeAndEncodeAgain(bool png, const uint8_t* data, size_t size, uint8_t options) {
    static const engine::ImageCodec::Limits choices[] = {
        {1, 1}, {8, 32}, {64, 2048}, {engine::Image::kMaxSide, engine::Image::kMaxPixels}};
    const engine::ImageCodec::Limits& limits = choices[options & 3];
    engine::ImageCodec::Pixels pixels;
    const bool decoded = png ? engine::ImageCodec::decodePng(data, size, limits, pixels)
                             : engine::ImageCodec::decodeJpeg(data, size, limits, pixels);
    if (!decoded) return;
    expectWhole(pixels.width, pixels.height, pixels.rgba.size(), limits);
    std::vector<unsigned char> encoded;
    const bool again = png ? engine::ImageCodec::encodePng(pixels, (options & 4) != 0, encoded)
                           : engine::ImageCodec::encodeJpeg(pixels, 1 + 3 * (options >> 3), encoded);
    if (!again || encoded.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t options = data[0];
    ++data;
    --size;
    engine::Image image;
    if (image.initWithImageData(data, size)) {
        expectWhole(image.getWidth(), image.getHeight(), image.getDataLen(),
                    {engine::Image::kMaxSide, engine::Image::kMaxPixels});
    }
    decodeAndEncodeAgain(true, data, size, options);
    decodeAndEncodeAgain(false, data, size, options);
    return 0;
}
