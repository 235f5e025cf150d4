/*
 * Converts between PNG or JPEG bytes in memory and tightly packed RGBA rows. Each encode or decode
 * call checks its input, fills a job object and hands it to a run function that holds the setjmp,
 * where library errors come back as a plain false. The read side admits the size from the header,
 * then allocates, then decodes, and sets width and height last. PNG rows are decoded straight into
 * the output, while JPEG rows pass through a one-row buffer. When a call returns false, its output
 * is empty.
 */
#include "engine/platform/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace engine {

// Both libraries report errors by jumping back to a setjmp point. The functions that hold a
// setjmp keep all their state in a job object owned by the caller, so nothing is clobbered by the
// jump and the job's destructor frees the library state on every path.

namespace {

struct PngSource {
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Comparing with the remainder instead of adding offset and count keeps the test free of
    // wraparound: with length 100 and offset 90, a request for 11 bytes fails and one for 10
    // passes. png_error does not return, so the copy below runs only with enough data.
    if (count > source->length - source->offset) png_error(png, "truncated data");
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

void pngWriteToVector(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + count);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

// Without a flush function libpng would flush its io pointer as a FILE, and here that pointer is a
// vector.
void pngFlushNothing(png_structp) {}

// libpng requires an error handler that does not return. During a run the jump lands in the setjmp
// of runPngRead or runPngWrite, and the message is dropped.
[[noreturn]] void pngError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

struct PngReadJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source;
    ImageCodec::Limits limits;
    ImageCodec::Pixels* out = nullptr;
    std::vector<png_bytep> rows;

    ~PngReadJob() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Sets up the conversions to 8-bit RGBA. An 8-bit grey pixel, for instance, grows from one byte to
// three through gray_to_rgb and to four with the 0xFF filler.
void configurePngTransforms(png_structp png, png_infop info, ImageCodec::Pixels& out) {
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Worked out before the transforms, since png_read_update_info rewrites info with the
    // converted layout. A palette picture has no alpha bit in its colour type, so its transparency
    // shows only through tRNS.
    out.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // libpng adds the filler only to rows without an alpha channel, so real alpha is left alone
    // and opaque pictures get 255.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Has to come after the transform calls: it makes png_get_rowbytes report the converted row
    // size that runPngRead compares with its stride.
    png_read_update_info(png, info);
}

bool runPngRead(PngReadJob* job) {
    if (setjmp(png_jmpbuf(job->png))) return false;
    png_set_read_fn(job->png, &job->source, pngReadFromMemory);
    const auto maxSide = static_cast<png_uint_32>(job->limits.maxSide);
    png_set_user_limits(job->png, maxSide, maxSide);
    png_read_info(job->png, job->info);
    configurePngTransforms(job->png, job->info, *job->out);
    png_uint_32 width = png_get_image_width(job->png, job->info);
    png_uint_32 height = png_get_image_height(job->png, job->info);
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    // The row size must be exactly four bytes a pixel, as png_read_image writes a full row through
    // each pointer and rgba is sized by stride.
    if (!job->limits.admit(width, height) || png_get_rowbytes(job->png, job->info) != stride) return false;
    job->out->rgba.resize(stride * height);
    job->rows.resize(height);
    // Row pointers are taken after the resize, which may move the storage. png_read_image needs
    // the whole array because an interlaced picture is filled in several passes.
    for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = job->out->rgba.data() + y * stride;
    png_read_image(job->png, job->rows.data());
    // Reads the remaining chunks up to the end, so a file cut off after its pixels still fails.
    png_read_end(job->png, nullptr);
    job->out->width = static_cast<int>(width);
    job->out->height = static_cast<int>(height);
    return true;
}

struct PngWriteJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const ImageCodec::Pixels* in = nullptr;
    bool withAlpha = true;
    std::vector<unsigned char>* out = nullptr;
    std::vector<png_bytep> rows;

    ~PngWriteJob() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

bool runPngWrite(PngWriteJob* job) {
    if (setjmp(png_jmpbuf(job->png))) return false;
    const ImageCodec::Pixels& in = *job->in;
    png_set_write_fn(job->png, job->out, pngWriteToVector, pngFlushNothing);
    png_set_IHDR(job->png, job->info, static_cast<png_uint_32>(in.width), static_cast<png_uint_32>(in.height), 8,
                 job->withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(job->png, job->info);
    // On the write side the filler setting makes libpng skip the fourth byte of each pixel. It
    // follows png_write_info because libpng consults the colour type recorded when the header was
    // written.
    if (!job->withAlpha) png_set_filler(job->png, 0, PNG_FILLER_AFTER);
    std::size_t stride = static_cast<std::size_t>(in.width) * 4;
    job->rows.resize(static_cast<std::size_t>(in.height));
    for (int y = 0; y < in.height; ++y) {
        job->rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(in.rgba.data() + static_cast<std::size_t>(y) * stride);
    }
    png_write_image(job->png, job->rows.data());
    png_write_end(job->png, job->info);
    return true;
}

// base has to stay the first member: libjpeg hands back a jpeg_error_mgr pointer, and
// jpegErrorExit casts it to the whole struct to reach jump.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// The library only warns on data that ends early and fills the rest with grey; such a picture
// counts as broken here.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    if (cinfo->err->msg_code == JWRN_JPEG_EOF) jpegErrorExit(cinfo);
    cinfo->err->num_warnings++;
}

void jpegOutputNothing(j_common_ptr) {}

void installJpegErrors(JpegErrorManager& errors) {
    // Fills in the complete default table, so the overrides must follow it. The default error_exit
    // would end the process, and the default output_message would print to stderr.
    jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegEmitMessage;
    errors.base.output_message = jpegOutputNothing;
}

struct JpegReadJob {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager errors{};
    bool created = false;
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    ImageCodec::Limits limits;
    ImageCodec::Pixels* out = nullptr;
    std::vector<unsigned char> row;

    ~JpegReadJob() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

// Adobe writes CMYK inverted; that is what nearly every CMYK JPEG in the wild holds.
void cmykRowToRgba(const unsigned char* cmyk, unsigned char* rgba, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
        // With inverted values 255 means no ink, so each colour is scaled by k: 200 with k 128
        // gives 200 * 128 / 255 = 100, and k 0 gives black.
        unsigned k = cmyk[3];
        rgba[0] = static_cast<unsigned char>(cmyk[0] * k / 255);
        rgba[1] = static_cast<unsigned char>(cmyk[1] * k / 255);
        rgba[2] = static_cast<unsigned char>(cmyk[2] * k / 255);
        rgba[3] = 255;
    }
}

void rgbRowToRgba(const unsigned char* rgb, unsigned char* rgba, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, rgb += 3, rgba += 4) {
        rgba[0] = rgb[0];
        rgba[1] = rgb[1];
        rgba[2] = rgb[2];
        rgba[3] = 255;
    }
}

bool runJpegRead(JpegReadJob* job) {
    jpeg_decompress_struct* cinfo = &job->cinfo;
    cinfo->err = &job->errors.base;
    if (setjmp(job->errors.jump)) return false;
    jpeg_create_decompress(cinfo);
    job->created = true;
    jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->length));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return false;
    if (!job->limits.admit(cinfo->image_width, cinfo->image_height)) return false;
    bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    // jpeg_read_header picks a default output space, so the choice has to follow it and precede
    // jpeg_start_decompress. libjpeg converts YCCK to CMYK but not CMYK to RGB, hence
    // cmykRowToRgba.
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    std::size_t width = cinfo->output_width;
    std::size_t components = static_cast<std::size_t>(cinfo->output_components);
    if (components != (cmyk ? 4u : 3u)) return false;
    job->row.resize(width * components);
    job->out->rgba.resize(width * cinfo->output_height * 4);
    while (cinfo->output_scanline < cinfo->output_height) {
        std::size_t y = cinfo->output_scanline;
        JSAMPROW rowPointer = job->row.data();
        if (jpeg_read_scanlines(cinfo, &rowPointer, 1) != 1) return false;
        unsigned char* target = job->out->rgba.data() + y * width * 4;
        if (cmyk) {
            cmykRowToRgba(job->row.data(), target, width);
        } else {
            rgbRowToRgba(job->row.data(), target, width);
        }
    }
    // Reads on to the end-of-image marker, so data that stops before it goes through
    // jpegEmitMessage and fails.
    jpeg_finish_decompress(cinfo);
    job->out->width = static_cast<int>(width);
    job->out->height = static_cast<int>(cinfo->output_height);
    job->out->hasAlpha = false;
    return true;
}

struct JpegWriteJob {
    jpeg_compress_struct cinfo{};
    JpegErrorManager errors{};
    bool created = false;
    // Starts as null, so libjpeg allocates the block itself with malloc; free, not delete, has to
    // release it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const ImageCodec::Pixels* in = nullptr;
    int quality = 90;
    std::vector<unsigned char> row;

    ~JpegWriteJob() {
        if (created) jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool runJpegWrite(JpegWriteJob* job) {
    jpeg_compress_struct* cinfo = &job->cinfo;
    cinfo->err = &job->errors.base;
    if (setjmp(job->errors.jump)) return false;
    jpeg_create_compress(cinfo);
    job->created = true;
    jpeg_mem_dest(cinfo, &job->buffer, &job->size);
    const ImageCodec::Pixels& in = *job->in;
    cinfo->image_width = static_cast<JDIMENSION>(in.width);
    cinfo->image_height = static_cast<JDIMENSION>(in.height);
    cinfo->input_components = 3;
    cinfo->in_color_space = JCS_RGB;
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, job->quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    std::size_t width = static_cast<std::size_t>(in.width);
    job->row.resize(width * 3);
    while (cinfo->next_scanline < cinfo->image_height) {
        const unsigned char* source = in.rgba.data() + cinfo->next_scanline * width * 4;
        // Drops alpha without blending: pixel 2 is copied from bytes 8 to 10 of the source row to
        // bytes 6 to 8 of the buffer.
        for (std::size_t x = 0; x < width; ++x) std::memcpy(&job->row[x * 3], source + x * 4, 3);
        JSAMPROW rowPointer = job->row.data();
        jpeg_write_scanlines(cinfo, &rowPointer, 1);
    }
    jpeg_finish_compress(cinfo);
    return true;
}

// The encoders compute row addresses from width and height alone, so the buffer must match them
// exactly: 3 by 2 pixels need 24 bytes.
bool validPixels(const ImageCodec::Pixels& in) {
    return in.width > 0 && in.height > 0 &&
           in.rgba.size() == static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height) * 4;
}

}  // namespace

// The pixel count is what the decoded picture costs; a side is checked on its own too, so that one
// absurd side is refused even where the other is 1.
bool ImageCodec::Limits::admit(std::size_t width, std::size_t height) const {
    const auto side = static_cast<std::size_t>(maxSide);
    // Dividing avoids overflow in width * height, and the height test before it rules out division
    // by zero. With maxPixels 1000 and height 300 the quotient is 3, so width 3 passes (900
    // pixels) and width 4 is refused (1200).
    return width > 0 && height > 0 && width <= side && height <= side && width <= maxPixels / height;
}

bool ImageCodec::decodePng(const unsigned char* data, std::size_t length, const Limits& limits, Pixels& out) {
    out = Pixels();
    if (!data || length < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    PngReadJob job;
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!job.png) return false;
    job.info = png_create_info_struct(job.png);
    if (!job.info) return false;
    job.source.data = data;
    job.source.length = length;
    job.limits = limits;
    job.out = &out;
    if (runPngRead(&job)) return true;
    // A failed run may have left decoded rows and hasAlpha behind.
    out = Pixels();
    return false;
}

bool ImageCodec::decodeJpeg(const unsigned char* data, std::size_t length, const Limits& limits, Pixels& out) {
    out = Pixels();
    if (!data || length < 4) return false;
    JpegReadJob job;
    installJpegErrors(job.errors);
    job.data = data;
    job.length = length;
    job.limits = limits;
    job.out = &out;
    if (runJpegRead(&job)) return true;
    out = Pixels();
    return false;
}

bool ImageCodec::encodePng(const Pixels& in, bool withAlpha, std::vector<unsigned char>& out) {
    out.clear();
    if (!validPixels(in)) return false;
    PngWriteJob job;
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!job.png) return false;
    job.info = png_create_info_struct(job.png);
    if (!job.info) return false;
    job.in = &in;
    job.withAlpha = withAlpha;
    job.out = &out;
    if (runPngWrite(&job)) return true;
    out.clear();
    return false;
}

bool ImageCodec::encodeJpeg(const Pixels& in, int quality, std::vector<unsigned char>& out) {
    out.clear();
    if (!validPixels(in)) return false;
    JpegWriteJob job;
    installJpegErrors(job.errors);
    job.in = &in;
    job.quality = quality;
    if (!runJpegWrite(&job)) return false;
    // size is final only after jpeg_finish_compress, and the copy has to happen before the job's
    // destructor frees the buffer.
    out.assign(job.buffer, job.buffer + job.size);
    return true;
}

}  // namespace engine
