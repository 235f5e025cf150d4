#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The libpng and libjpeg glue behind Image. Decoding fills RGBA8 pixels; every failure (corrupt or
// truncated data, unsupported layout, beyond the limits) returns false with nothing leaked.
class ImageCodec {
public:
    struct Pixels {
        int width = 0;
        int height = 0;
        bool hasAlpha = false;
        std::vector<unsigned char> rgba;
    };

    // What a picture may be, read from its header before any pixel is allocated.
    struct Limits {
        int maxSide = 0;
        std::size_t maxPixels = 0;

        bool admit(std::size_t width, std::size_t height) const;
    };

    static bool decodePng(const unsigned char* data, std::size_t length, const Limits& limits, Pixels& out);
    static bool decodeJpeg(const unsigned char* data, std::size_t length, const Limits& limits, Pixels& out);
    static bool encodePng(const Pixels& in, bool withAlpha, std::vector<unsigned char>& out);
    static bool encodeJpeg(const Pixels& in, int quality, std::vector<unsigned char>& out);
};

}  // namespace engine
