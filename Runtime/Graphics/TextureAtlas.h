// Packing many textures into one atlas texture: duplicates are packed once, rectangles go into a
// binary split tree largest first, the atlas grows up to the maximum size and the textures shrink
// when they still do not fit; compressed DXT sources are copied block by block.
#pragma once
#include <cstdint>

class Texture2D;

// A rectangle in the atlas's normalised coordinates.
struct TextureAtlasRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// One rectangle per input (null inputs get an empty one); false when no layout was found, which
// leaves the atlas untouched.
bool PackTextures(Texture2D* atlas, int maximumAtlasSize, int count, Texture2D* const* textures,
                  TextureAtlasRect* rects, int padding, bool updateAtlas, bool makeNoLongerReadable);
// The packing itself over distinct non-null textures; extraInitFlags go to the atlas's InitTexture.
bool PackTextureAtlas(Texture2D* atlas, int maximumAtlasSize, int count, Texture2D* const* textures,
                      TextureAtlasRect* rects, int padding, int extraInitFlags);
