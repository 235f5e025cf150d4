// Feeds arbitrary bytes to the picture decoders as a downloaded picture arrives: the format is told
// from the first bytes and the size caps apply; a picture that decodes must hold all its pixels.
#include "engine/platform/Image.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Image image;
    if (!image.initWithImageData(data, size)) return 0;
    const std::size_t pixels = static_cast<std::size_t>(image.getWidth()) * static_cast<std::size_t>(image.getHeight());
    if (image.getWidth() <= 0 || image.getHeight() <= 0 || image.getWidth() > engine::Image::kMaxSide ||
        image.getHeight() > engine::Image::kMaxSide || image.getDataLen() != pixels * 4) {
        std::abort();
    }
    return 0;
}
