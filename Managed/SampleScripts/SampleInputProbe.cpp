/*
 * Logs a snapshot of script-visible input on every update, built as one line of text by the small
 * helpers at the top. Awake makes the object outlast level loads and logs the device generation;
 * Update opens the keyboard once and then reports keys, keyboard, touches and the horizontal axis.
 */
#include "Managed/SampleScripts/SampleInputProbe.h"

#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/TouchScreenKeyboard.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// Key codes: "joystick 1 button 0", "joystick 1 button 14", "joystick button 14".
constexpr int32_t kPauseKey = 350;
// The codes follow from the button number: 350 is button 0 of the first controller, so its button
// 14 is 350 + 14 = 364. The code for button 14 on any controller lies 20 lower, at 344.
constexpr int32_t kFirstPadAKey = 364;
constexpr int32_t kAnyPadAKey = 344;

void Log(const std::string& text) {
    // The internal call takes raw pointers, so this local reference holds the string until the
    // call returns.
    ScriptRef<ScriptString> message = ScriptString::FromUtf8(text);
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(0, message.Get(), nullptr);
}

// Gives a character, not a number, so that adding it to a string appends the digit itself.
char Key(int32_t code) { return OrvexEngine::Input::GetKey(OrvexEngine::KeyCode(code)) ? '1' : '0'; }

// The count, then each touch as slot/stage.
std::string Touches() {
    // The array is fetched once, so the count and the entries belong to the same reading. Two
    // touches in slots 0 and 1 at stages 0 and 1 give "2 0/0 1/1".
    ScriptRef<OrvexEngine::Input::Touches> touches = OrvexEngine::Input::get_touches();
    std::string text = std::to_string(touches->GetLength());
    for (int32_t i = 0; i < touches->GetLength(); ++i)
        text += " " + std::to_string((*touches)[i].get_slot()) + "/" + std::to_string(int32_t((*touches)[i].get_stage()));
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using namespace ORVEX_FILE_ID;

void SampleInputProbe::Awake() {
    ORVEX_ICALL("OrvexEngine.Object::DontDestroyOnLoad", void(ScriptObject*))(this);
    Log("SampleInputProbe: generation " + std::to_string(OrvexEngine::iPhone::get_generation()));
}

void SampleInputProbe::Update() {
    // The counter is raised before the test, so the first update is number 1. The keyboard has to
    // be opened ahead of the log below, which reads its text and done state from the first update
    // on.
    if (++updates == 1) keyboard = OrvexEngine::TouchScreenKeyboard::Open("name:"_s, OrvexEngine::KeyboardKind(0), true);
    const float horizontal = OrvexEngine::Input::GetAxis("Horizontal"_s);
    Log("SampleInputProbe: update " + std::to_string(updates) + " pause " + Key(kPauseKey) + " a " + Key(kFirstPadAKey) +
        " any a " + Key(kAnyPadAKey) + " keyboard '" + keyboard->get_text()->ToUtf8() + "' done " +
        (keyboard->get_done() ? "1" : "0") + " touches " + Touches() + " horizontal " + std::to_string(horizontal));
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleInputProbe, SampleScripts::kSampleScriptsImage, "", "SampleInputProbe") {
    c.field(ORVEX_FIELD(Private, updates)).field(ORVEX_FIELD(Private, keyboard))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update));
}
