// Internal calls of the managed RenderSettings: the level's ambient light. Without render settings
// in the level the colour reads as zero and a new one is dropped.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"

ORVEX_INTERNAL_CALL("OrvexEngine.RenderSettings::INTERNAL_get_ambientLight", void, (ColorRGBAf * out)) {
    if (const RenderSettings* settings = GetRenderSettingsPtr()) *out = settings->GetAmbientLight();
}
ORVEX_INTERNAL_CALL("OrvexEngine.RenderSettings::INTERNAL_set_ambientLight", void, (ColorRGBAf * value)) {
    RenderSettings* settings = GetRenderSettingsPtr();
    if (settings == nullptr) return;
    settings->SetAmbientLight(*value);
    settings->ApplyAmbient();
}
