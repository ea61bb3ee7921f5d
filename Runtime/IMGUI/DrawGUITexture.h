// Immediate drawing of a texture into a screen rectangle, whole or nine-sliced by pixel borders,
// with whatever matrices and clip state the caller set; and the shared GUI texture shader and
// material that the screen GUI textures draw with.
#pragma once
#include <cmath>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/GfxDevice/VertexData.h"

class Material;
class Shader;
class Texture;
namespace Quillet { class PropertySheet; }

// The builtin "Internal-GUITexture.shader" and a hidden material of it, made on first need and
// kept for the process; null while the builtin resources lack the shader.
Shader* GetGUITextureShader();
Material* GetGUITextureMaterial();

// Binds the texture as "_MainTex", its scale-offset corrected for a device that pads it.
void SetGUITextureProperty(Quillet::PropertySheet& sheet, Texture& texture);

// The source rectangle is in texture coordinates (0..1), the borders in texture pixels; no
// material means the GUI texture material, which keeps the texture as its "_MainTex".
void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& sourceRect, int leftBorder,
                    int rightBorder, int topBorder, int bottomBorder, ColorRGBA32 color, Material* material);
void DrawGUITexture(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Material* material);
void DrawGUITexture(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder, int topBorder,
                    int bottomBorder, ColorRGBA32 color, Material* material);

struct GUITextureVertex {
    Vector3f position;
    ColorRGBA32 color;
    Vector2f uv;
};
constexpr uint32_t kGUITextureChannels = kChannelMaskPosition | kChannelMaskColor | kChannelMaskTexCoord0;

// Screen GUI edges land on whole pixels.
inline float SnapGUIEdge(float v) { return std::floor(v + 0.5f); }

// The nine-slice grid of four columns and four rows: vertex 4 x row + column, and 54 indices, two
// triangles per cell, cells row by row.
void FillNineSliceGrid(GUITextureVertex* vertices, uint16_t* indices, const float xs[4], const float us[4],
                       const float ys[4], const float vs[4], ColorRGBA32 color);

// For a 2-D texture of a size (width, height) that is not a power of two and that the device
// stores padded: the fractions of the padded size the image covers. False for any other texture.
bool GetPaddedImageFraction(Texture& texture, int width, int height, float& fractionX, float& fractionY);
