#include "Managed/SampleScripts/SampleInputProbe.h"

#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// Key codes: "joystick 1 button 0", "joystick 1 button 14", "joystick button 14".
constexpr int32_t kPauseKey = 350;
constexpr int32_t kFirstPadAKey = 364;
constexpr int32_t kAnyPadAKey = 344;

void Log(const std::string& text) {
    ScriptRef<ScriptString> message = ScriptString::FromUtf8(text);
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(0, message.Get(), nullptr);
}

char Key(int32_t code) { return ORVEX_ICALL("OrvexEngine.Input::GetKeyInt", bool(int32_t))(code) ? '1' : '0'; }

std::string Text(ScriptObject* keyboard) {
    const ScriptString* text = ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::get_text", ScriptString*(ScriptObject*))(keyboard);
    return text != nullptr ? text->ToUtf8() : std::string();
}

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using namespace ORVEX_FILE_ID;

void SampleInputProbe::Awake() {
    ORVEX_ICALL("OrvexEngine.Object::DontDestroyOnLoad", void(ScriptObject*))(this);
    Log("SampleInputProbe: generation " + std::to_string(ORVEX_ICALL("OrvexEngine.iPhone::get_generation", int32_t())()));
}

void SampleInputProbe::Update() {
    if (++updates == 1) {
        keyboard = New<OrvexEngine::TouchScreenKeyboard>();
        OrvexEngine::TouchScreenKeyboard_InternalConstructorHelperArguments arguments{0, 1, 0, 0, 0};
        ScriptRef<ScriptString> text = ScriptString::FromUtf8("name:");
        ScriptRef<ScriptString> placeholder = ScriptString::FromUtf8("");
        ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::TouchScreenKeyboard_InternalConstructorHelper",
                    void(ScriptObject*, OrvexEngine::TouchScreenKeyboard_InternalConstructorHelperArguments*, ScriptString*,
                         ScriptString*))(keyboard.Get(), &arguments, text.Get(), placeholder.Get());
    }
    const bool done = ORVEX_ICALL("OrvexEngine.TouchScreenKeyboard::get_done", bool(ScriptObject*))(keyboard.Get());
    const float horizontal = ORVEX_ICALL("OrvexEngine.Input::GetAxis", float(ScriptString*))(ScriptString::FromUtf8("Horizontal").Get());
    Log("SampleInputProbe: update " + std::to_string(updates) + " pause " + Key(kPauseKey) + " a " + Key(kFirstPadAKey) +
        " any a " + Key(kAnyPadAKey) + " keyboard '" + Text(keyboard.Get()) + "' done " + (done ? "1" : "0") +
        " horizontal " + std::to_string(horizontal));
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleInputProbe, SampleScripts::kSampleScriptsImage, "", "SampleInputProbe") {
    c.field(ORVEX_FIELD(Private, updates)).field(ORVEX_FIELD(Private, keyboard))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update));
}
