// The one process-wide map from engine texture id to GL texture name.
#pragma once
#include <cstdint>

class TextureIdMap {
public:
    // The GL name of the id, 0 when it has none.
    static uint32_t QueryNativeTexture(int32_t textureId);
    // Inserts or replaces the name of the id.
    static void UpdateTexture(int32_t textureId, uint32_t glName);
    static void RemoveTexture(int32_t textureId);
    static void Clear();
    static void ForEachTexture(void (*visit)(int32_t textureId));
};
