/*
 * Decodes a PNG held in memory into a pixel buffer supplied by a target, using libpng. DecodePNG
 * checks the signature and owns the library structs. Decode first runs ReadInfo, which sets up the
 * conversion to four bytes per pixel and measures the resulting row, then has the target prepare
 * its buffer and lets ReadRows fill it. Meanwhile libpng pulls its input through ReadData, which
 * advances the cursor kept in Decoder. A library error jumps back into ReadInfo or ReadRows,
 * whichever is running, and comes out as false.
 */
#include "Runtime/Graphics/PNGDecoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Library state is plain data: it lives across the library's long jumps. The functions that
// call setjmp hold no C++ objects.
struct ReadState {
    const uint8_t* next;
    size_t left;
};

struct Decoder {
    png_structp png;
    png_infop info;
    ReadState input;
    png_uint_32 width;
    png_uint_32 height;
    int bitDepth;
    int colorType;
    int interlace;
    int passes;
    size_t rowBytes;
};

// A read past the end is an error: the library would otherwise go on with bytes that were
// never filled in.
void ReadData(png_structp png, png_bytep out, png_size_t count) noexcept {
    ReadState* state = static_cast<ReadState*>(png_get_io_ptr(png));
    const size_t n = std::min<size_t>(count, state->left);
    if (n > 0) std::memcpy(out, state->next, n);
    state->next += n;
    state->left -= n;
    if (n < count) png_error(png, "Read past the end of the PNG data");
}

void IgnoreWarning(png_structp, png_const_charp) noexcept {}

// The library's message goes to the engine's console, then back to the jump buffer.
[[noreturn]] void ReportError(png_structp png, png_const_charp message) noexcept {
    try {
        PrintConsole("libpng error: %s\n", message);
    } catch (...) {
    }
    png_longjmp(png, 1);
}

bool ReadInfo(Decoder& d) noexcept {
    // ReadInfo and ReadRows each set the jump buffer anew, because a long jump may only land in a
    // function that has not yet returned.
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d.input, ReadData);
    png_read_info(d.png, d.info);
    png_get_IHDR(d.png, d.info, &d.width, &d.height, &d.bitDepth, &d.colorType, &d.interlace, nullptr, nullptr);
    png_set_strip_16(d.png);
    png_set_packing(d.png);
    if (d.colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(d.png);
    if ((d.colorType & PNG_COLOR_MASK_COLOR) == 0 && d.bitDepth < 8) png_set_expand_gray_1_2_4_to_8(d.png);
    const bool transparency = png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
    if (transparency) png_set_tRNS_to_alpha(d.png);
    if ((d.colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(d.png);
    png_set_swap_alpha(d.png);
    // Pixels with neither an alpha channel nor tRNS have three bytes so far. The opaque filler
    // goes in front, where the swap above puts real alpha.
    if ((d.colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(d.png, 0xFF, PNG_FILLER_BEFORE);
    double gamma = 0.0;
    if (png_get_gAMA(d.png, d.info, &gamma)) png_set_gamma(d.png, 2.0, gamma);
    d.passes = png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    // The row size counts the conversions only after png_read_update_info has applied them.
    d.rowBytes = png_get_rowbytes(d.png, d.info);
    return true;
}

bool ReadRows(Decoder& d, png_bytepp rows) noexcept {
    if (setjmp(png_jmpbuf(d.png))) return false;
    // An interlaced picture takes seven passes over the same rows, each filling in more pixels;
    // other pictures take one.
    for (int pass = 0; pass < d.passes; ++pass) png_read_rows(d.png, rows, nullptr, d.height);
    // Reading on to the end chunk makes data cut off after the last row fail too.
    png_read_end(d.png, nullptr);
    return true;
}

bool Decode(Decoder& d, ImageDecodeTarget& target) {
    if (!ReadInfo(d) || d.width > uint32_t(INT32_MAX) || d.height > uint32_t(INT32_MAX)) return false;
    const int width = int(d.width);
    const int height = int(d.height);
    ImageReference destination;
    // The row size is checked before any pixel is written: a picture 10 wide must give exactly 40
    // bytes per row.
    if (d.rowBytes != size_t(width) * 4 || !target.Prepare(width, height, kTexFormatARGB32, destination) ||
        !IsDecodeDestination(destination, width, height, kTexFormatARGB32))
        return false;
    // PNG row i is image row height - 1 - i.
    dynamic_array<png_bytep> rows(kMemTempAlloc);
    // The array is owned here and not in ReadRows, where a long jump would skip its destructor.
    rows.resize(size_t(height));
    for (int i = 0; i < height; ++i) rows[size_t(i)] = destination.GetRowPtr(height - 1 - i);
    return ReadRows(d, rows.data());
}

}}  // namespace ::ORVEX_FILE_ID

bool DecodePNG(const uint8_t* bytes, size_t size, ImageDecodeTarget& target) {
    using namespace ORVEX_FILE_ID;
    if (bytes == nullptr || size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return false;
    Decoder d;
    std::memset(&d, 0, sizeof(d));
    d.input = {bytes, size};
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ReportError, IgnoreWarning);
    if (d.png == nullptr) return false;
    d.info = png_create_info_struct(d.png);
    if (d.info == nullptr) {
        png_destroy_read_struct(&d.png, nullptr, nullptr);
        return false;
    }
    const bool decoded = Decode(d, target);
    png_destroy_read_struct(&d.png, &d.info, nullptr);
    return decoded;
}
