// Internal calls of the managed Light: its colour, intensity and range.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {
// Each call below comes through here before it touches the light. The result is dereferenced at
// once, so the helper has to leave by throwing when no native Light stands behind the wrapper.
Light& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Light>(self); }
}}  // namespace ::ORVEX_FILE_ID

// The colour crosses the boundary through a pointer, so the managed side must supply storage for a
// whole ColorRGBAf.
ORVEX_INTERNAL_CALL("OrvexEngine.Light::INTERNAL_get_color", void, (ScriptObject* self, ColorRGBAf* out)) { *out = ORVEX_FILE_ID::Self(self).GetColor(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Light::INTERNAL_set_color", void, (ScriptObject* self, ColorRGBAf* value)) {
    ORVEX_FILE_ID::Self(self).SetColor(*value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Light::get_intensity", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetIntensity(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Light::set_intensity", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetIntensity(value); }
ORVEX_INTERNAL_CALL("OrvexEngine.Light::set_range", void, (ScriptObject* self, float value)) { ORVEX_FILE_ID::Self(self).SetRange(value); }
