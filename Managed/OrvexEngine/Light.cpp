/*
 * Forwards a light's colour, intensity and range to engine entry points bound by their text names.
 * Nothing is stored or limited in these methods, so a value goes on exactly as the script gave it.
 */
#include "Managed/OrvexEngine/Light.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;

// The colour goes through the shared struct helpers, while the plain floats below are passed and
// returned by value.
Color Light::get_color() { return GetValue<Color, "OrvexEngine.Light::INTERNAL_get_color">(this); }
void Light::set_color(Color value) { SetValue<Color, "OrvexEngine.Light::INTERNAL_set_color">(this, value); }
float Light::get_intensity() { return ORVEX_ICALL("OrvexEngine.Light::get_intensity", float(ScriptObject*))(this); }
void Light::set_intensity(float value) { ORVEX_ICALL("OrvexEngine.Light::set_intensity", void(ScriptObject*, float))(this, value); }
void Light::set_range(float value) { ORVEX_ICALL("OrvexEngine.Light::set_range", void(ScriptObject*, float))(this, value); }

}  // namespace OrvexEngine

// range has a setter only; kNoAccessor fills the getter's place.
ORVEX_REGISTER(OrvexEngine::Light, kEngineImage, "OrvexEngine", "Light") {
    c.property("color", ORVEX_METHOD(Public, get_color), ORVEX_METHOD(Public, set_color))
     .property("intensity", ORVEX_METHOD(Public, get_intensity), ORVEX_METHOD(Public, set_intensity))
     .property("range", kNoAccessor, ORVEX_METHOD(Public, set_range));
}
