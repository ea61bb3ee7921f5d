/*
 * Builds PNG and JPEG files in memory from raw samples, so that a test decides what the decoder is
 * given. For a PNG, the samples become scanlines with filter bytes, zlib packs them, and each part
 * is wrapped in a chunk and appended in the order the format asks for. For a JPEG, libjpeg takes
 * the rows one by one and the result is copied out of its buffer. PNG header fields go out as
 * given, without being compared with the samples.
 */
#include "Tests/Runtime/Graphics/ImageFileFixtures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>

namespace { namespace ORVEX_FILE_ID {

// Most significant byte first, as PNG stores integers: 0x00000102 becomes 00 00 01 02.
void AppendBE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, but the CRC covers the type and the data, so both are joined
// in one body first. The type must have at least four characters.
void AppendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    AppendBE32(out, uint32_t(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    AppendBE32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

// Samples per pixel; a palette pixel (type 3) is one index, not three colours.
int Channels(int colorType) {
    switch (colorType) {
        case 0: case 3: return 1;
        case 2: return 3;
        case 4: return 2;
        default: return 4;
    }
}

// Filter type 0 rows; Adam7 passes when interlaced.
std::vector<uint8_t> RawImageData(const OrvexTest::PNGFixture& f) {
    // Rounds up to whole bytes: five 1-bit pixels need (5 + 7) / 8 = 1 byte.
    const size_t rowBytes = (size_t(f.width) * Channels(f.colorType) * f.bitDepth + 7) / 8;
    std::vector<uint8_t> raw;
    if (!f.interlaced) {
        // Fewer samples than rows make a file that ends early.
        const size_t rows = std::min(size_t(f.height), rowBytes == 0 ? 0 : f.samples.size() / rowBytes);
        for (size_t y = 0; y < rows; ++y) {
            raw.push_back(0);
            raw.insert(raw.end(), f.samples.begin() + y * rowBytes, f.samples.begin() + (y + 1) * rowBytes);
        }
        return raw;
    }
    const size_t pixelBytes = size_t(Channels(f.colorType)) * f.bitDepth / 8;
    // Adam7: first column, first row, column step, row step.
    const int passes[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                              {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : passes) {
        // A pass without pixels must add nothing, not even filter bytes; a 1 x 1 picture has only
        // the first pass.
        if (p[0] >= f.width || p[1] >= f.height) continue;
        for (int y = p[1]; y < f.height; y += p[3]) {
            raw.push_back(0);
            for (int x = p[0]; x < f.width; x += p[2]) {
                // Reads straight from the full picture, so an interlaced fixture has to supply
                // every row.
                const uint8_t* pixel = &f.samples[y * rowBytes + x * pixelBytes];
                raw.insert(raw.end(), pixel, pixel + pixelBytes);
            }
        }
    }
    return raw;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

std::vector<uint8_t> WritePNG(const PNGFixture& f) {
    using namespace ORVEX_FILE_ID;
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    AppendBE32(header, uint32_t(f.width));
    AppendBE32(header, uint32_t(f.height));
    header.insert(header.end(), {uint8_t(f.bitDepth), uint8_t(f.colorType), 0, 0, uint8_t(f.interlaced ? 1 : 0)});
    AppendChunk(out, "IHDR", header);
    // PNG wants gAMA ahead of PLTE, and tRNS between PLTE and IDAT.
    if (f.gamma != 0) {
        std::vector<uint8_t> gamma;
        AppendBE32(gamma, f.gamma);
        AppendChunk(out, "gAMA", gamma);
    }
    if (!f.palette.empty()) AppendChunk(out, "PLTE", f.palette);
    if (!f.transparency.empty()) AppendChunk(out, "tRNS", f.transparency);
    const std::vector<uint8_t> raw = RawImageData(f);
    // The size starts as the worst case and compress2 replaces it with the real one, hence the
    // resize.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) std::abort();
    packed.resize(packedSize);
    AppendChunk(out, "IDAT", packed);
    AppendChunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> WriteJPEG(int width, int height, int components, const std::vector<uint8_t>& samples,
                               int quality, const JPEGOptions& options) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and leaves it to the
    // caller to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // The defaults would halve the chroma resolution of RGB input, so this has to follow
    // jpeg_set_defaults.
    for (int i = 0; i < info.num_components; ++i) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    if (options.progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Extra markers are accepted only between jpeg_start_compress and the first scanline.
    if (options.applicationMarkerBytes > 0) {
        const std::vector<JOCTET> marker(options.applicationMarkerBytes, 0x5A);
        jpeg_write_marker(&info, JPEG_APP0 + 15, marker.data(), unsigned(marker.size()));
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&samples[size_t(info.next_scanline) * width * components]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace OrvexTest
