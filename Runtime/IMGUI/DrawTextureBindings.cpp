// The internal call of Graphics.DrawTexture: a GUI texture quad from the managed argument record.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/IMGUI/DrawGUITexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"

#include <cstddef>

namespace { namespace ORVEX_FILE_ID {

// The managed record's layout, its two handles widened to this machine's pointers.
struct DrawTextureArguments {
    Rectf screenRect;
    ScriptObject* texture;
    Rectf sourceRect;
    int32_t leftBorder, rightBorder, topBorder, bottomBorder;
    ColorRGBA32 color;
    ScriptObject* material;
};
static_assert(sizeof(DrawTextureArguments) == 72 && offsetof(DrawTextureArguments, color) == 56 &&
              offsetof(DrawTextureArguments, material) == 64);

}}  // namespace ::ORVEX_FILE_ID

// A texture or material of another class counts as none.
ORVEX_INTERNAL_CALL("OrvexEngine.Graphics::DrawTexture", void, (ORVEX_FILE_ID::DrawTextureArguments * arguments)) {
    DrawGUITexture(arguments->screenRect, ScriptingObjectToObject<Texture>(arguments->texture), arguments->sourceRect,
                   arguments->leftBorder, arguments->rightBorder, arguments->topBorder, arguments->bottomBorder,
                   arguments->color, ScriptingObjectToObject<Material>(arguments->material));
}
