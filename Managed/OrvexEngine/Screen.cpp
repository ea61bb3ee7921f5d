/*
 * Forwards each screen property straight to an engine internal call looked up by its full managed
 * name, then registers the accessors as static script properties. Nothing is cached here, so every
 * read asks the engine again. The signature written beside each name must match what the engine
 * implements.
 */
#include "Managed/OrvexEngine/Screen.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

// The screen's setters take their flag as a 16-bit value.
Resolution Screen::get_currentResolution() {
    // The engine fills this structure through a pointer instead of returning it; the braces zero
    // it first, so no field is ever read uninitialised.
    Resolution value{};
    ORVEX_ICALL("OrvexEngine.Screen::get_currentResolution", void(Resolution*))(&value);
    return value;
}
// The bool widens to 0 or 1 on its way into the 16-bit parameter.
void Screen::set_showCursor(bool value) { ORVEX_ICALL("OrvexEngine.Screen::set_showCursor", void(int16_t))(value); }
void Screen::set_lockCursor(bool value) { ORVEX_ICALL("OrvexEngine.Screen::set_lockCursor", void(int16_t))(value); }
int32_t Screen::get_width() { return ORVEX_ICALL("OrvexEngine.Screen::get_width", int32_t())(); }
int32_t Screen::get_height() { return ORVEX_ICALL("OrvexEngine.Screen::get_height", int32_t())(); }
float Screen::get_dpi() { return ORVEX_ICALL("OrvexEngine.Screen::get_dpi", float())(); }
// Only the setters widen the flag; this result comes back as a plain bool.
bool Screen::get_fullScreen() { return ORVEX_ICALL("OrvexEngine.Screen::get_fullScreen", bool())(); }
void Screen::set_fullScreen(bool value) { ORVEX_ICALL("OrvexEngine.Screen::set_fullScreen", void(int16_t))(value); }
void Screen::set_sleepTimeout(int32_t value) { ORVEX_ICALL("OrvexEngine.Screen::set_sleepTimeout", void(int32_t))(value); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Screen, kEngineImage, "OrvexEngine", "Screen") {
    // kNoAccessor marks the missing half of a property, so scripts can read width but not assign
    // it, and can assign showCursor but not read it.
    c.property("currentResolution", ORVEX_STATIC_METHOD(Public, get_currentResolution), kNoAccessor)
     .property("showCursor", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_showCursor))
     .property("lockCursor", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_lockCursor))
     .property("width", ORVEX_STATIC_METHOD(Public, get_width), kNoAccessor)
     .property("height", ORVEX_STATIC_METHOD(Public, get_height), kNoAccessor)
     .property("dpi", ORVEX_STATIC_METHOD(Public, get_dpi), kNoAccessor)
     .property("fullScreen", ORVEX_STATIC_METHOD(Public, get_fullScreen), ORVEX_STATIC_METHOD(Public, set_fullScreen))
     .property("sleepTimeout", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_sleepTimeout));
}
