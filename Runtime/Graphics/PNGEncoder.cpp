/*
 * Converts an image to 8-bit RGB or RGBA and appends it, compressed by libpng, to a byte array.
 * EncodePNG makes the converted copy and owns the library structs, while WriteImage drives libpng,
 * which hands its bytes back through WriteData and Append. SaveImageAsPNGFile takes the same path
 * into a temporary array and writes that to disk. A library error jumps back to WriteImage and
 * comes out as false.
 */
#include "Runtime/Graphics/PNGEncoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kInitialOutputBytes = 4096;

// Library state is plain data: it lives across the library's long jumps. The functions that
// call setjmp hold no C++ objects.
struct Encoder {
    png_structp png;
    png_infop info;
    dynamic_array<uint8_t>* output;
};

bool Append(dynamic_array<uint8_t>& output, const uint8_t* data, size_t count) noexcept {
    try {
        const size_t size = output.size();
        // Capacity at least doubles, so the many small writes of libpng seldom copy the array:
        // with 4096 bytes full, 100 more reserve 8192.
        if (size + count > output.capacity()) output.reserve(std::max(size + count, output.capacity() * 2));
        output.resize(size + count);
        std::memcpy(output.data() + size, data, count);
        return true;
    } catch (...) {
        return false;
    }
}

void WriteData(png_structp png, png_bytep data, png_size_t count) noexcept {
    // Append has returned before png_error jumps, so the jump skips no destructor.
    if (!Append(*static_cast<dynamic_array<uint8_t>*>(png_get_io_ptr(png)), data, count))
        png_error(png, "Out of memory for the PNG data");
}

void FlushData(png_structp) noexcept {}

bool WriteImage(Encoder& e, const uint8_t* pixels, int rowBytes, int width, int height, int colorType) noexcept {
    if (setjmp(png_jmpbuf(e.png))) return false;
    png_set_write_fn(e.png, e.output, WriteData, FlushData);
    png_set_compression_level(e.png, 1);
    png_set_IHDR(e.png, e.info, png_uint_32(width), png_uint_32(height), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(e.png, e.info);
    // PNG stores the top row first and row 0 of the image is the bottom one, so the rows go out in
    // reverse.
    for (int y = height - 1; y >= 0; --y) png_write_row(e.png, pixels + size_t(y) * size_t(rowBytes));
    png_write_end(e.png, e.info);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool EncodePNG(const ImageReference& image, dynamic_array<uint8_t>& output) {
    using namespace ORVEX_FILE_ID;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (image.IsEmpty() || width <= 0 || height <= 0) return false;
    const int format = image.GetFormat();
    const bool rgb = format == kTexFormatRGB24 || format == kTexFormatRGB565 || format == kTexFormatBGR24;
    // libpng is given just two layouts, three or four bytes per pixel. The colour type passed to
    // WriteImage must follow the same choice.
    Image converted(width, height, rgb ? kTexFormatRGB24 : kTexFormatRGBA32);
    if (converted.IsEmpty()) return false;
    converted.BlitImage(image, kBlitModeNoScale);

    const size_t sizeBefore = output.size();
    output.reserve(sizeBefore + kInitialOutputBytes);
    Encoder e{nullptr, nullptr, &output};
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (e.png == nullptr) return false;
    e.info = png_create_info_struct(e.png);
    if (e.info == nullptr) {
        png_destroy_write_struct(&e.png, nullptr);
        return false;
    }
    const bool written = WriteImage(e, converted.GetPixels(), converted.GetRowBytes(), width, height,
                                    rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA);
    png_destroy_write_struct(&e.png, &e.info);
    // Bytes already in the array don't count as output, hence the comparison with the earlier
    // size.
    return written && output.size() > sizeBefore;
}

bool SaveImageAsPNGFile(const ImageReference& image, const std::string& path) {
    dynamic_array<uint8_t> bytes(kMemTexture);
    if (!EncodePNG(image, bytes)) return false;
    // A shot saved over an older one replaces it whole or leaves it.
    return ReplaceFileWithBytes(bytes.data(), bytes.size(), path);
}
