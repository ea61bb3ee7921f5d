// The managed QualitySettings and Handheld APIs, bound to the settings managers.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"

ORVEX_INTERNAL_CALL("OrvexEngine.QualitySettings::GetQualityLevel", int32_t, ()) {
    return GetQualitySettings().GetQualityLevel();
}
ORVEX_INTERNAL_CALL("OrvexEngine.QualitySettings::SetQualityLevel", void, (int32_t index, bool applyExpensiveChanges)) {
    GetQualitySettings().SetQualityLevel(index, applyExpensiveChanges);
}
ORVEX_INTERNAL_CALL("OrvexEngine.QualitySettings::get_anisotropicFiltering", int32_t, ()) {
    return GetQualitySettings().GetCurrent().anisotropicTextures;
}
ORVEX_INTERNAL_CALL("OrvexEngine.QualitySettings::set_anisotropicFiltering", void, (int32_t value)) {
    GetQualitySettings().SetAnisotropicFiltering(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.QualitySettings::get_activeColorSpace", int32_t, ()) {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->GetValidatedColorSpace() : 0;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Handheld::get_use32BitDisplayBuffer", bool, ()) {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->use32BitDisplayBuffer;
}
