// Feeds arbitrary bytes to the picture decoders as a downloaded picture arrives (the format told
// from the first bytes, the size caps applied), and to each decoder directly under a side limit the
// first byte chooses; a picture that decodes must hold all its pixels, and encodes again.
//
// Input: one byte of options (bits 0-1: the side limit, 1, 8, 64 or the largest; bit 2: encode
// what decodes back as PNG with alpha, else without; bits 3-7: the JPEG quality, in steps of 3),
// then the picture's bytes.
#include "engine/platform/Image.h"
#include "engine/platform/ImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void expectWhole(int width, int height, std::size_t bytes, int maxSide) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || bytes != pixels * 4) std::abort();
}

void decodeAndEncodeAgain(bool png, const uint8_t* data, size_t size, uint8_t options) {
    static const int sides[] = {1, 8, 64, engine::Image::kMaxSide};
    const int maxSide = sides[options & 3];
    engine::ImageCodec::Pixels pixels;
    const bool decoded = png ? engine::ImageCodec::decodePng(data, size, maxSide, pixels)
                             : engine::ImageCodec::decodeJpeg(data, size, maxSide, pixels);
    if (!decoded) return;
    expectWhole(pixels.width, pixels.height, pixels.rgba.size(), maxSide);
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
        expectWhole(image.getWidth(), image.getHeight(), image.getDataLen(), engine::Image::kMaxSide);
    }
    decodeAndEncodeAgain(true, data, size, options);
    decodeAndEncodeAgain(false, data, size, options);
    return 0;
}
