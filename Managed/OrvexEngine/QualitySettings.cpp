/*
 * Passes quality queries and changes from scripts straight to the engine, keeping no copy of any
 * setting, so each read returns the engine's current answer. The two enums cross the internal
 * calls as their own types, both based on int32_t, and the registrations repeat their values for
 * scripts.
 */
#include "Managed/OrvexEngine/QualitySettings.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

int32_t QualitySettings::GetQualityLevel() { return ORVEX_ICALL("OrvexEngine.QualitySettings::GetQualityLevel", int32_t())(); }
void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges) {
    // applyExpensiveChanges is handed on untouched; the choice of what to apply is made on the
    // engine's side.
    ORVEX_ICALL("OrvexEngine.QualitySettings::SetQualityLevel", void(int32_t, bool))(index, applyExpensiveChanges);
}
AnisotropicFiltering QualitySettings::get_anisotropicFiltering() {
    return ORVEX_ICALL("OrvexEngine.QualitySettings::get_anisotropicFiltering", AnisotropicFiltering())();
}
void QualitySettings::set_anisotropicFiltering(AnisotropicFiltering value) {
    ORVEX_ICALL("OrvexEngine.QualitySettings::set_anisotropicFiltering", void(AnisotropicFiltering))(value);
}
ColorSpace QualitySettings::get_activeColorSpace() {
    return ORVEX_ICALL("OrvexEngine.QualitySettings::get_activeColorSpace", ColorSpace())();
}

}  // namespace OrvexEngine

// These numbers must equal the enumerators in the header, because a script's constant reaches the
// engine as that integer.
ORVEX_REGISTER(OrvexEngine::AnisotropicFiltering, kEngineImage, "OrvexEngine", "AnisotropicFiltering") {
    c.constant("Disable", 0).constant("Enable", 1).constant("ForceEnable", 2);
}
ORVEX_REGISTER(OrvexEngine::ColorSpace, kEngineImage, "OrvexEngine", "ColorSpace") { c.constant("Gamma", 0).constant("Linear", 1); }
// The level is exposed as a pair of methods, the filtering mode as a read-write property, and the
// active colour space as read-only.
ORVEX_REGISTER(OrvexEngine::QualitySettings, kEngineImage, "OrvexEngine", "QualitySettings") {
    c.method(ORVEX_STATIC_METHOD(Public, GetQualityLevel))
     .method(ORVEX_STATIC_METHOD(Public, SetQualityLevel), {"index", "applyExpensiveChanges"})
     .property("anisotropicFiltering", ORVEX_STATIC_METHOD(Public, get_anisotropicFiltering),
               ORVEX_STATIC_METHOD(Public, set_anisotropicFiltering))
     .property("activeColorSpace", ORVEX_STATIC_METHOD(Public, get_activeColorSpace), kNoAccessor);
}
