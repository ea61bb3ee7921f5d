/*
 * Ties the life of an engine property block to a managed object: ctor has the engine create it and
 * Finalize has it destroyed. Each call hands over the managed object itself, and no method here
 * touches m_Ptr.
 */
#include "Managed/OrvexEngine/MaterialPropertyBlock.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void MaterialPropertyBlock::ctor() { ORVEX_ICALL("OrvexEngine.MaterialPropertyBlock::InitBlock", void(ScriptObject*))(this); }
void MaterialPropertyBlock::Finalize() { ORVEX_ICALL("OrvexEngine.MaterialPropertyBlock::DestroyBlock", void(ScriptObject*))(this); }
// name is an integer identifier, and there is no overload that takes a string.
void MaterialPropertyBlock::AddColor(int32_t name, Color value) {
    ORVEX_ICALL("OrvexEngine.MaterialPropertyBlock::INTERNAL_CALL_AddColor", void(ScriptObject*, int32_t, Color*))(this, name, &value);
}
void MaterialPropertyBlock::Clear() { ORVEX_ICALL("OrvexEngine.MaterialPropertyBlock::Clear", void(ScriptObject*))(this); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::MaterialPropertyBlock, kEngineImage, "OrvexEngine", "MaterialPropertyBlock") {
    // Finalize is registered as private, so scripts see only the constructor, AddColor and Clear
    // as public.
    c.field(ORVEX_FIELD(Internal, m_Ptr)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize))
     .method(ORVEX_METHOD(Public, AddColor), {"name", "value"}).method(ORVEX_METHOD(Public, Clear));
}
