#include "Managed/OrvexEngine/TouchScreenKeyboard.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine {

using Arguments = TouchScreenKeyboard_InternalConstructorHelperArguments;

ScriptRef<TouchScreenKeyboard> TouchScreenKeyboard::Open(const Str& text, KeyboardKind keyboardType, bool autocorrection,
                                                         bool multiline, bool secure, bool alert, const Str& textPlaceholder) {
    return New<TouchScreenKeyboard>(text, keyboardType, autocorrection, multiline, secure, alert, textPlaceholder);
}
ScriptRef<TouchScreenKeyboard> TouchScreenKeyboard::Open(const Str& text, KeyboardKind keyboardType, bool autocorrection,
                                                         bool multiline, bool secure) {
    return Open(text, keyboardType, autocorrection, multiline, secure, false, ""_s);
}
ScriptRef<TouchScreenKeyboard> TouchScreenKeyboard::Open(const Str& text, KeyboardKind keyboardType, bool autocorrection) {
    return Open(text, keyboardType, autocorrection, false, false, false, ""_s);
}
void TouchScreenKeyboard::ctor(const Str& text, KeyboardKind keyboardType, bool autocorrection, bool multiline, bool secure,
                               bool alert, const Str& textPlaceholder) {
    Arguments arguments{uint32_t(keyboardType), autocorrection ? 1u : 0u, multiline ? 1u : 0u, secure ? 1u : 0u, alert ? 1u : 0u};
    ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper",
                void(ScriptObject*, Arguments*, ScriptString*, ScriptString*))(this, &arguments, text.Get(), textPlaceholder.Get());
}
TouchScreenKeyboard::Str TouchScreenKeyboard::get_text() {
    return Str::FromObject(ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::get_text", ScriptString*(ScriptObject*))(this));
}
void TouchScreenKeyboard::set_text(const Str& value) {
    ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::set_text", void(ScriptObject*, ScriptString*))(this, value.Get());
}
void TouchScreenKeyboard::set_active(bool value) {
    ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::set_active", void(ScriptObject*, bool))(this, value);
}
bool TouchScreenKeyboard::get_done() { return ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::get_done", bool(ScriptObject*))(this); }
void TouchScreenKeyboard::Destroy() { ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::Destroy", void(ScriptObject*))(this); }
void TouchScreenKeyboard::Finalize() { Destroy(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::TouchScreenKeyboard, kEngineImage, "OrvexEngine", "TouchScreenKeyboard") {
    using namespace OrvexEngine;
    using Str = const TouchScreenKeyboard::Str&;
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .method(ORVEX_STATIC_OVERLOAD(Public, Open, ScriptRef<TouchScreenKeyboard>(Str, KeyboardKind, bool, bool, bool, bool, Str)),
             {"text", "keyboardType", "autocorrection", "multiline", "secure", "alert", "textPlaceholder"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Open, ScriptRef<TouchScreenKeyboard>(Str, KeyboardKind, bool, bool, bool)),
             {"text", "keyboardType", "autocorrection", "multiline", "secure"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Open, ScriptRef<TouchScreenKeyboard>(Str, KeyboardKind, bool)),
             {"text", "keyboardType", "autocorrection"})
     .ctor(ORVEX_METHOD(Public, ctor), {"text", "keyboardType", "autocorrection", "multiline", "secure", "alert", "textPlaceholder"})
     .property("text", ORVEX_METHOD(Public, get_text), ORVEX_METHOD(Public, set_text))
     .property("active", kNoAccessor, ORVEX_METHOD(Public, set_active))
     .property("done", ORVEX_METHOD(Public, get_done), kNoAccessor)
     .method(ORVEX_METHOD(Public, Destroy))
     .method(ORVEX_METHOD(Private, Finalize));
}
