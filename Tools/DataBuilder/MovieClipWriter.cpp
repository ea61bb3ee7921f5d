/*
 * Packs raw RGB frames into one clip file: an eight-byte tag, four 32-bit numbers (width, height,
 * rate, frame count), then each frame as a byte length and a JPEG. Everything is gathered in
 * memory first, so a bad frame is refused before the disk is touched.
 */
#include "Tools/DataBuilder/MovieClipWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kQuality = 90;

void AppendLE32(std::vector<uint8_t>& out, uint32_t value) {
    // Low byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

// The frames are the builder's own, of a checked size, so the library's default error exit
// (which ends the process) is only reached when memory runs out.
void CompressFrame(const MovieClipSource& clip, const std::vector<uint8_t>& rgb, std::vector<uint8_t>& out) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error manager goes in before the create call, which may already report through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // A null buffer makes the library allocate one and grow it as needed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(clip.width);
    info.image_height = JDIMENSION(clip.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[size_t(info.next_scanline) * clip.width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last bytes and sets `buffer` and `size`, so neither is read earlier.
    jpeg_finish_compress(&info);
    AppendLE32(out, uint32_t(size));
    out.insert(out.end(), buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the memory destination's buffer; the caller must.
    std::free(buffer);
}

}}  // namespace ::ORVEX_FILE_ID

bool WriteMovieClip(const MovieClipSource& clip, const std::string& path) {
    using namespace ORVEX_FILE_ID;
    if (clip.width <= 0 || clip.height <= 0 || clip.framesPerSecond <= 0) {
        ErrorString(FormatString("Movie clip '%s': no size or no frame rate", path.c_str()));
        return false;
    }
    std::vector<uint8_t> out = {'O', 'V', 'M', 'C', 'L', 'I', 'P', '1'};
    AppendLE32(out, uint32_t(clip.width));
    AppendLE32(out, uint32_t(clip.height));
    AppendLE32(out, uint32_t(clip.framesPerSecond));
    AppendLE32(out, uint32_t(clip.rgbFrames.size()));
    for (const std::vector<uint8_t>& frame : clip.rgbFrames) {
        // A 640 by 360 frame must hold 691200 bytes. CompressFrame relies on this when it points
        // at rows.
        if (frame.size() != size_t(clip.width) * clip.height * 3) {
            ErrorString(FormatString("Movie clip '%s': a frame is not %dx%d RGB", path.c_str(), clip.width, clip.height));
            return false;
        }
        CompressFrame(clip, frame, out);
    }
    // A crash mid-write leaves any old clip whole.
    const std::string temporary = path + ".tmp";
    if (!WriteBytesToFile(out.data(), out.size(), temporary) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        ErrorString(FormatString("Movie clip '%s' could not be written", path.c_str()));
        return false;
    }
    return true;
}
