// The per-draw binding record of one texture: what the device binds on a unit.
#pragma once
#include <cstdint>

enum TexEnvDataFlags : uint16_t {
    kTexEnvDataDimensionMask = 0x000F,
    kTexEnvDataTexGenShift = 4,
    kTexEnvDataTexGenMask = 0x00F0,
    kTexEnvDataIdentityMatrix = 0x0100,
};

struct TexEnvData {
    int32_t textureId;
    int32_t propertyId;
    float mipBias;
    uint16_t flags;
    uint8_t padding[2];
    float matrix[16];
};
static_assert(sizeof(TexEnvData) == 80, "texture bindings are 80-byte records in the value buffer");
