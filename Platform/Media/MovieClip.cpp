/*
 * Reads the data builder's clip files and treats their contents as unverified. Both readers go
 * through the same header check; the frame reader then walks the length-prefixed frames, keeping
 * count of the bytes left in the file. A refusal logs the path with a reason and returns false.
 */
#include "Platform/Media/MovieClip.h"

#include <cstring>
#include <fstream>

#include "Platform/Device/DeviceURL.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kMagic[8] = {'O', 'V', 'M', 'C', 'L', 'I', 'P', '1'};
// Far beyond any clip, so that a broken header cannot ask for absurd sizes.
constexpr uint32_t kMaxSide = 8192;
constexpr uint32_t kMaxRate = 240;
constexpr uint32_t kMaxFrameBytes = 64u << 20;

// Builds the value byte by byte, so the host's byte order does not matter: 80 02 00 00 in hex
// gives 0x280, or 640. Widening before the shift keeps a top byte of 128 or more from overflowing
// a signed int.
uint32_t ReadLE32(const unsigned char* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

bool Refuse(const std::string& path, const char* why) {
    ErrorString(FormatString("Movie clip '%s': %s", path.c_str(), why));
    return false;
}

bool ReadHeader(const std::string& path, std::ifstream& file, MovieClipInfo& info) {
    if (!file) return Refuse(path, "cannot be opened");
    // 8 magic bytes and four 4-byte fields, 24 in all.
    unsigned char header[sizeof(kMagic) + 16];
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header))) return Refuse(path, "too short");
    if (std::memcmp(header, kMagic, sizeof(kMagic)) != 0) return Refuse(path, "not a movie clip");
    const uint32_t width = ReadLE32(header + 8), height = ReadLE32(header + 12);
    const uint32_t rate = ReadLE32(header + 16), count = ReadLE32(header + 20);
    // These limits also make the casts to int below lossless. The info is written only after they
    // pass, so a refused header leaves it as it was.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || rate == 0 || rate > kMaxRate || count > (1u << 24))
        return Refuse(path, "bad header");
    info.width = int(width);
    info.height = int(height);
    info.framesPerSecond = int(rate);
    info.frameCount = int(count);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool ReadMovieClipInfo(const std::string& path, MovieClipInfo& info) {
    std::ifstream file(path, std::ios::binary);
    return ORVEX_FILE_ID::ReadHeader(path, file, info);
}

bool ReadMovieClipFrames(const std::string& path, MovieClipInfo& info, std::vector<std::vector<uint8_t>>& frames) {
    using namespace ORVEX_FILE_ID;
    std::ifstream file(path, std::ios::binary);
    if (!ReadHeader(path, file, info)) return false;
    // What the header and each frame's length claim is checked against what the file holds
    // before anything is allocated for it.
    const std::streamoff start = file.tellg();
    file.seekg(0, std::ios::end);
    uint64_t remaining = uint64_t(file.tellg() - start);
    file.seekg(start);
    // Each frame takes at least its 4-byte length, so a count of 1000 with 3000 bytes left is
    // refused before the vector is sized.
    if (uint64_t(info.frameCount) * 4 > remaining) return Refuse(path, "a frame is cut short");
    frames.assign(size_t(info.frameCount), {});
    for (std::vector<uint8_t>& frame : frames) {
        unsigned char length[4];
        if (!file.read(reinterpret_cast<char*>(length), 4)) return Refuse(path, "a frame is cut short");
        remaining -= 4;
        const uint32_t size = ReadLE32(length);
        if (size > kMaxFrameBytes) return Refuse(path, "a frame is too large");
        // Compared before the subtraction below, since the unsigned remainder would otherwise wrap
        // to a huge value. On a refusal here, the frames read so far stay in the caller's vector.
        if (size > remaining) return Refuse(path, "a frame is cut short");
        remaining -= size;
        frame.resize(size);
        if (!file.read(reinterpret_cast<char*>(frame.data()), std::streamsize(size))) return Refuse(path, "a frame is cut short");
    }
    return true;
}

bool MovieClipPathFromURL(const std::string& url, std::string& path) {
    DeviceURL parsed;
    // The path is written only on success.
    if (!ParseDeviceURL(url, parsed) || parsed.scheme != "file" || parsed.path.empty()) return false;
    path = parsed.path;
    return true;
}
