/*
 * Pairs a layout kind with a boxed number and makes the pair known to the script runtime. The two
 * factories box a float or an integer and the two readers unbox it with the same type, so what
 * OfFloat made has to be read with FloatValue.
 */
#include "Managed/OrvexEngine/GUILayoutParam.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The class of V goes along with the box so that a box of another type is refused there, and its
// bytes are not read as a V.
template <class V> V Unboxed(const ScriptRef<ScriptObject>& box) {
    return *static_cast<V*>(UnboxAddress(box.Object(), Orvex::Script::ClassOfType<V>()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void GUILayoutParam::ctor(GUILayoutParamKind kind, const ScriptRef<ScriptObject>& value) {
    this->kind = kind;
    this->value = value;
}

float GUILayoutParam::FloatValue() { return ORVEX_FILE_ID::Unboxed<float>(value); }
int32_t GUILayoutParam::IntValue() { return ORVEX_FILE_ID::Unboxed<int32_t>(value); }

ScriptRef<GUILayoutParam> GUILayoutParam::OfFloat(GUILayoutParamKind kind, float value) {
    return New<GUILayoutParam>(kind, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &value));
}
ScriptRef<GUILayoutParam> GUILayoutParam::OfInt(GUILayoutParamKind kind, int32_t value) {
    return New<GUILayoutParam>(kind, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &value));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUILayoutParam, kEngineImage, "OrvexEngine", "GUILayoutParam") {
    c.field(ORVEX_FIELD(Internal, value)).field(ORVEX_FIELD(Internal, kind))
     .ctor(ORVEX_METHOD(Public, ctor), {"type", "value"});
}
