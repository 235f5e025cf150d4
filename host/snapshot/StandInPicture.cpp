#include "host/snapshot/StandInPicture.h"

#include "engine/platform/Image.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace zqhost {

namespace {

constexpr double kFontSize = 13;

void drawName(cairo_t* cr, const std::string& name) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double fontSize = kFontSize;
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, name.c_str(), &extents);
    const double room = StandInPicture::kSide - 8;
    if (extents.x_advance > room) {
        fontSize *= room / extents.x_advance;
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, name.c_str(), &extents);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, (StandInPicture::kSide - extents.x_advance) / 2, (StandInPicture::kSide + fontSize * 0.7) / 2);
    cairo_show_text(cr, name.c_str());
}

// Cairo keeps premultiplied native-endian ARGB; the engine wants RGBA bytes. The picture is opaque.
std::vector<unsigned char> rgbaOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(StandInPicture::kSide) * StandInPicture::kSide * 4);
    for (int y = 0; y < StandInPicture::kSide; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < StandInPicture::kSide; ++x) {
            unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * StandInPicture::kSide + x) * 4];
            pixel[0] = static_cast<unsigned char>(row[x] >> 16);
            pixel[1] = static_cast<unsigned char>(row[x] >> 8);
            pixel[2] = static_cast<unsigned char>(row[x]);
            pixel[3] = 255;
        }
    }
    return rgba;
}

}  // namespace

engine::RefPtr<engine::Image> StandInPicture::create(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.68, 0.68, 0.7);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1.5, 1.5, kSide - 3, kSide - 3);
    cairo_stroke(cr);
    const std::size_t slash = path.find_last_of('/');
    drawName(cr, slash == std::string::npos ? path : path.substr(slash + 1));
    cairo_destroy(cr);
    const std::vector<unsigned char> rgba = rgbaOf(surface);
    cairo_surface_destroy(surface);
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    image->initWithRawData(rgba.data(), rgba.size(), kSide, kSide, false);
    return image;
}

}  // namespace zqhost
