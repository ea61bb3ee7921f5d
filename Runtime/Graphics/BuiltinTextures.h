// The small textures that exist without any asset: plain colours for unset texture properties, a
// flat normal map, a grey ramp, the light and halo falloffs, a random-rotation map, a dither mask
// and the default texture of each dimension. Created once, after the graphics device exists.
#pragma once
#include <cstdint>

class Texture2D;
using TextureID = int32_t;

// Creates the textures and registers the built-in shader textures; a second call does nothing.
void InitializeBuiltinTextures();
// Destroys them again (shutdown).
void CleanupBuiltinTextures();

Texture2D* GetWhiteTexture();
Texture2D* GetBlackTexture();
TextureID GetBlackTextureID();
Texture2D* GetAttenuationTexture();
Texture2D* GetHaloTexture();
// The default texture of a dimension: 2 and 5 the 2-D one, 3 the volume, 4 the cube; 0 for none.
TextureID GetDefaultTextureID(int dimension);
