// Internal calls of the managed MaterialPropertyBlock: its engine block and colour entries.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/Shaders/ScriptPropertyBlock.h"

namespace { namespace ORVEX_FILE_ID {

MaterialPropertyBlock& Block(ScriptObject* self) {
    MaterialPropertyBlock* block = FindScriptPropertyBlock(self);
    if (block == nullptr) RaiseNullException("GetRef");
    return *block;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.MaterialPropertyBlock::InitBlock", void, (ScriptObject* self)) { AttachScriptPropertyBlock(self); }
ORVEX_INTERNAL_CALL("OrvexEngine.MaterialPropertyBlock::DestroyBlock", void, (ScriptObject* self)) {
    ReleaseScriptPropertyBlock(self);
}
// Converted to linear space by the block when the renderers work in linear space.
ORVEX_INTERNAL_CALL("OrvexEngine.MaterialPropertyBlock::INTERNAL_CALL_AddColor", void,
                    (ScriptObject* self, int32_t id, ColorRGBAf* color)) {
    ORVEX_FILE_ID::Block(self).AddColor(id, *color);
}
ORVEX_INTERNAL_CALL("OrvexEngine.MaterialPropertyBlock::Clear", void, (ScriptObject* self)) { ORVEX_FILE_ID::Block(self).Clear(); }
