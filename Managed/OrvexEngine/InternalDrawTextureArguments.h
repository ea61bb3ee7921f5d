// What Graphics.DrawTexture hands the engine by address: the screen and source rectangles, the
// texture, the four borders in pixels, a tint and an optional material. 72 bytes with 64-bit
// handles: the handles are widened, the other fields keep their order and widths.
#pragma once
#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class Material;
class Texture;

struct InternalDrawTextureArguments {
    Rect screenRect;
    ScriptRef<Texture> texture;
    Rect sourceRect;
    int32_t leftBorder;
    int32_t rightBorder;
    int32_t topBorder;
    int32_t bottomBorder;
    Color32 color;
    ScriptRef<Material> mat;
};
static_assert(sizeof(InternalDrawTextureArguments) == 72);

}  // namespace OrvexEngine
