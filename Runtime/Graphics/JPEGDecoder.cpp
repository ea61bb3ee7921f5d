/*
 * Decodes a JPEG with libjpeg in three steps that share one Decoder: ReadHeader, StartDecompress
 * and ReadRows. Each step sets its own jump point, because ErrorExit's long jump has to land in a
 * function that is still running. A step that fails destroys the decompressor before it returns
 * false, so DecodeJPEG destroys it only when it turns the picture down itself between steps.
 */
#include "Runtime/Graphics/JPEGDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jerror.h>
#include <jpeglib.h>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

// Library state is plain data: it lives across the library's long jumps. The functions that
// call setjmp hold no C++ objects.
struct ErrorManager {
    // Has to stay the first member: the library holds a pointer to it, which ErrorExit casts back
    // to the whole ErrorManager.
    jpeg_error_mgr pub;
    jmp_buf jump;
};

struct MemorySource {
    // First for the same reason, here for the cast in FillInputBuffer. The marker bytes below are
    // stored with the source because the library reads them after that function has returned.
    jpeg_source_mgr pub;
    JOCTET endOfImage[2];
};

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager error;
    // One scanline, allocated from the library's image pool and released with it, so nothing here
    // frees it.
    JSAMPARRAY row;
};

void OutputMessage(j_common_ptr info) noexcept {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    // An exception must not travel through the library's C frames or leave this noexcept function,
    // so a failed print is dropped.
    try {
        PrintConsole("%s\n", text);
    } catch (...) {
    }
}

// The library requires that this handler does not return. It jumps to the setjmp of whichever step
// is running.
[[noreturn]] void ErrorExit(j_common_ptr info) noexcept {
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Nothing to do at either end: AttachMemorySource has already set the buffer, and the caller owns
// the bytes.
void InitSource(j_decompress_ptr) noexcept {}
void TermSource(j_decompress_ptr) noexcept {}

// The data ran out: warn and end the stream with a fake end-of-image marker.
boolean FillInputBuffer(j_decompress_ptr info) noexcept {
    MemorySource* source = reinterpret_cast<MemorySource*>(info->src);
    WARNMS(info, JWRN_JPEG_EOF);
    source->endOfImage[0] = 0xFF;
    source->endOfImage[1] = JPEG_EOI;
    source->pub.next_input_byte = source->endOfImage;
    source->pub.bytes_in_buffer = 2;
    // TRUE says that more data is there; FALSE would make the library suspend and wait for input.
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) noexcept {
    if (count <= 0) return;
    jpeg_source_mgr* source = info->src;
    // Skipping past the end goes on through fake markers. With 10 to skip and 4 left, count falls
    // to 6, then 4, then 2 as each refill brings 2 bytes; the last 2 are taken below.
    while (count > (long)source->bytes_in_buffer) {
        count -= (long)source->bytes_in_buffer;
        FillInputBuffer(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= (size_t)count;
}

void AttachMemorySource(j_decompress_ptr info, const uint8_t* bytes, size_t size) {
    // The permanent pool lasts until the decompressor is destroyed, so the source outlives every
    // step.
    if (info->src == nullptr)
        info->src = static_cast<jpeg_source_mgr*>(
            (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(MemorySource)));
    jpeg_source_mgr* source = info->src;
    source->init_source = InitSource;
    source->fill_input_buffer = FillInputBuffer;
    source->skip_input_data = SkipInputData;
    source->resync_to_restart = jpeg_resync_to_restart;
    source->term_source = TermSource;
    source->next_input_byte = bytes;
    // Null bytes count as empty input, so the first read goes straight to FillInputBuffer.
    source->bytes_in_buffer = bytes != nullptr ? size : 0;
}

bool ReadHeader(Decoder& d, const uint8_t* bytes, size_t size) noexcept {
    // The error manager and the jump point both come before jpeg_create_decompress, which can
    // itself report an error.
    d.info.err = jpeg_std_error(&d.error.pub);
    d.error.pub.error_exit = ErrorExit;
    d.error.pub.output_message = OutputMessage;
    if (setjmp(d.error.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_create_decompress(&d.info);
    AttachMemorySource(&d.info, bytes, size);
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool StartDecompress(Decoder& d) noexcept {
    if (setjmp(d.error.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    jpeg_start_decompress(&d.info);
    // Computed in 64 bits, because the row width passed to the allocator below is a 32-bit
    // JDIMENSION and a larger product would be cut off.
    const uint64_t stride = uint64_t(d.info.output_width) * uint64_t(d.info.output_components);
    if (stride == 0 || stride > 0xFFFFFFFFu) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    d.row = (*d.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE, JDIMENSION(stride), 1);
    return true;
}

// Rows go bottom-up into RGB24; grey values are copied to all three channels.
bool ReadRows(Decoder& d, uint8_t* pixels, int rowBytes, int height, bool grey) noexcept {
    if (setjmp(d.error.jump)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    const int width = int(d.info.output_width);
    while (d.info.output_scanline < d.info.output_height) {
        const int line = int(d.info.output_scanline);
        if (jpeg_read_scanlines(&d.info, d.row, 1) != 1) {
            jpeg_destroy_decompress(&d.info);
            return false;
        }
        const JSAMPLE* in = d.row[0];
        uint8_t* out = pixels + size_t(height - 1 - line) * size_t(rowBytes);
        for (int x = 0; x < width; ++x, out += 3) {
            if (grey) {
                out[0] = out[1] = out[2] = in[x];
            } else {
                // The library delivers colour as red, green, blue.
                std::memcpy(out, in + 3 * x, 3);
            }
        }
    }
    // Still under this step's jump point, so an error raised here makes the decode fail although
    // the rows are already written.
    jpeg_finish_decompress(&d.info);
    jpeg_destroy_decompress(&d.info);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool DecodeJPEG(const uint8_t* bytes, size_t size, ImageDecodeTarget& target) {
    using namespace ORVEX_FILE_ID;
    Decoder d;
    std::memset(&d, 0, sizeof(d));
    if (!ReadHeader(d, bytes, size)) return false;
    // The target takes or refuses the size before the library sets up its buffers for it; grey
    // and colour are what an RGB picture can take, CMYK is not.
    const int width = int(d.info.image_width);
    const int height = int(d.info.image_height);
    // A C++ object may live here because the jumps end inside the steps and never cross this
    // frame. The colour space is tested first, so Prepare is not called for a picture that would
    // be refused anyway.
    ImageReference destination;
    if ((d.info.out_color_space != JCS_GRAYSCALE && d.info.out_color_space != JCS_RGB) ||
        !target.Prepare(width, height, kTexFormatRGB24, destination) ||
        !IsDecodeDestination(destination, width, height, kTexFormatRGB24)) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    if (!StartDecompress(d)) return false;
    const int components = d.info.output_components;
    // ReadRows writes output_width pixels per row into a destination prepared for the header's
    // size, so the two sizes have to agree.
    if ((components != 1 && components != 3) || int(d.info.output_width) != width || int(d.info.output_height) != height) {
        jpeg_destroy_decompress(&d.info);
        return false;
    }
    return ReadRows(d, destination.GetPixels(), destination.GetRowBytes(), height, components == 1);
}
