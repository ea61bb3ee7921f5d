/*
 * Decides whether two layout requests are the same and describes the settings struct to the script
 * runtime. Equals reduces colours to bytes, allows vectors a small tolerance, compares fonts
 * through the engine's object equality and needs an exact match for the rest.
 * TextGenerator::Populate relies on the answer to keep its last layout.
 */
#include "Managed/OrvexEngine/TextGenerationSettings.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

// Clamped and truncated: colours less than one 8-bit step apart compare equal. A NaN channel reads 0,
// as the vertices draw it.
int Byte(float channel) { return ScriptFloatToInt32(OrvexEngine::Mathf::Clamp01(channel) * 255.0f); }

// Red values 0.500 and 0.501 both give 127 and match, while 0.503 gives 128 and does not.
bool SameBytes(const OrvexEngine::Color& a, const OrvexEngine::Color& b) {
    return Byte(a.r) == Byte(b.r) && Byte(a.g) == Byte(b.g) && Byte(a.b) == Byte(b.b) && Byte(a.a) == Byte(b.a);
}

bool Near(const OrvexEngine::Vector2& a, const OrvexEngine::Vector2& b) {
    return OrvexEngine::Mathf::Approximately(a.x, b.x) && OrvexEngine::Mathf::Approximately(a.y, b.y);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

// A field left out here would let TextGenerator::Populate keep a layout made with that field's old
// value.
bool TextGenerationSettings::Equals(const TextGenerationSettings& other) const {
    using namespace ORVEX_FILE_ID;
    // The chain stops at the first difference, so the engine's font comparison runs only when
    // everything else matches.
    return SameBytes(color, other.color) && fontSize == other.fontSize && fontStyle == other.fontStyle &&
           richText == other.richText && textAnchor == other.textAnchor && wrapMode == other.wrapMode &&
           Near(extents, other.extents) && Near(pivot, other.pivot) &&
           Object::op_Equality(ScriptRef<Object>::FromObject(font.Object()), ScriptRef<Object>::FromObject(other.font.Object()));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::TextGenerationSettings, kEngineImage, "OrvexEngine", "TextGenerationSettings") {
    c.field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, fontSize)).field(ORVEX_FIELD(Public, fontStyle))
     .field(ORVEX_FIELD(Public, richText)).field(ORVEX_FIELD(Public, textAnchor)).field(ORVEX_FIELD(Public, wrapMode))
     .field(ORVEX_FIELD(Public, extents)).field(ORVEX_FIELD(Public, pivot)).field(ORVEX_FIELD(Public, font))
     .method(ORVEX_METHOD(Public, Equals), {"other"});
}
