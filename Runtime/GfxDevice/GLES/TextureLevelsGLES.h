// Texture level preparation both OpenGL ES devices share: the work buffer of one upload, software
// decoding of compressed levels and CPU conversion between uncompressed formats.
#pragma once
#include <cstddef>
#include <cstdint>

using TextureID = int32_t;

// The GPU-allocation registry id of a texture.
const void* TextureAllocationId(TextureID texture);
// Rounded up to a multiple of 4, at least 4.
int RoundUp4(int value);

// One work buffer per upload, sized by the first level that needs it.
class WorkBuffer {
public:
    WorkBuffer() = default;
    WorkBuffer(const WorkBuffer&) = delete;
    WorkBuffer& operator=(const WorkBuffer&) = delete;
    ~WorkBuffer();
    uint8_t* Get(size_t bytes);

private:
    uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
};

// Decodes one compressed level into tight RGBA32 rows (the decoder writes rows rounded up to 4
// pixels); a level the decoder refuses becomes transparent black, never stale memory, and
// `decoded` tells the caller, whose upload words the failure.
const uint8_t* DecodeLevel(int format, const uint8_t* source, int w, int h, WorkBuffer& work, bool swapDxt,
                           bool& decoded);
// Converts one level into the upload format; a conversion the blitter cannot do leaves zeros.
const uint8_t* ConvertLevel(int format, int upload, const uint8_t* source, int w, int h, WorkBuffer& work);
