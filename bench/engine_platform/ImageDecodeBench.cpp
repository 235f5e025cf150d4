/*
 * Times the decoding of one PNG held in memory, with a new image object for each pass. The picture
 * is drawn from a fixed seed and encoded before the loop, so runs decode the same pixels and the
 * encoding stays out of the measured time.
 */
#include "engine/platform/Image.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A 256x256 picture with smooth gradients and a noisy band, closer to a card face than flat colour.
std::vector<unsigned char> encodedPng(int side) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * side * 4);
    unsigned seed = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * side + x) * 4];
            seed = seed * 1103515245u + 12345u;
            // With a side of 256 the noise covers rows 86 to 127, and the 32 leftmost columns are
            // fully transparent.
            bool band = y > side / 3 && y < side / 2;
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(band ? (seed >> 16) : y);
            p[2] = static_cast<unsigned char>((x + y) / 2);
            p[3] = static_cast<unsigned char>(x < side / 8 ? 0 : 255);
        }
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr keeps its own reference, so the one that came with new is given back here;
    // otherwise the image would leak.
    image->release();
    image->initWithRawData(rgba.data(), rgba.size(), side, side);
    std::vector<unsigned char> bytes;
    image->encodeToPng(bytes);
    return bytes;
}

void BM_DecodePng256(benchmark::State& state) {
    std::vector<unsigned char> bytes = encodedPng(256);
    for (auto _ : state) {
        engine::RefPtr<engine::Image> image(new engine::Image());
        image->release();
        bool ok = image->initWithImageData(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(image->getData());
    }
    // Throughput counts decoded RGBA bytes, 262144 for each pass, not the size of the PNG.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 256 * 256 * 4);
}
BENCHMARK(BM_DecodePng256);

}  // namespace

BENCHMARK_MAIN();
