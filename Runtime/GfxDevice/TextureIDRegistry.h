// Every texture uploaded under a device texture ID, by that ID.
#pragma once
#include <cstdint>

using TextureID = int32_t;
class Texture;

class TextureIDRegistry {
public:
    // Keeps an existing entry.
    static void Insert(TextureID id, Texture* texture);
    static void Erase(TextureID id);
    static Texture* Find(TextureID id);
    static void Clear();
};
