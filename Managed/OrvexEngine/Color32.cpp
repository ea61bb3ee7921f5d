/*
 * Converts between a colour of four floats and one of four bytes, prints the byte form, and
 * registers both conversions with the script runtime as implicit operators.
 */
#include "Managed/OrvexEngine/Color32.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/OrvexString.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// The product is taken in double and then cut, not rounded: 0.5 gives 127.5 and so 127, and just
// 1.0 or more reaches 255.
uint8_t ToByte(float component) { return uint8_t(ScriptFloatToInt32(double(Mathf::Clamp01(component)) * 255)); }
}}  // namespace ::ORVEX_FILE_ID

ScriptRef<ScriptString> Color32::ToString() const {
    auto args = ScriptArrayOf<ScriptRef<ScriptObject>>::Create(4);
    const uint8_t components[] = {r, g, b, a};
    // The format arguments are objects, so each byte is boxed first; the text shows 0 to 255, not
    // fractions.
    for (int32_t i = 0; i < 4; ++i) args->Set(i, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<uint8_t>(), &components[i]));
    return OrvexString::Format("RGBA({0}, {1}, {2}, {3})"_s, ScriptRef<ScriptArray>::FromObject(args.Object()));
}

Color32 Color32::FromColor(Color c) {
    using ORVEX_FILE_ID::ToByte;
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The float divisor avoids integer division, which would give 0 for each byte below 255.
Color Color32::ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Color32, kEngineImage, "OrvexEngine", "Color32") {
    c.field(ORVEX_FIELD(Public, r)).field(ORVEX_FIELD(Public, g)).field(ORVEX_FIELD(Public, b)).field(ORVEX_FIELD(Public, a))
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_STATIC_METHOD(Public, FromColor).named("op_Implicit"), {"c"})
     .method(ORVEX_STATIC_METHOD(Public, ToColor).named("op_Implicit"), {"c"});
}
