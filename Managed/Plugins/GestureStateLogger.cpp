/*
 * Writes one log line for each state change of a recognizer, from old state to new. Awake settles
 * which recognizer to follow, OnEnable adds the handler to its StateChanged event and OnDisable
 * takes it off, so changes are logged only while this component is enabled.
 */
#include "Managed/Plugins/GestureStateLogger.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/GestureRecognizer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"

namespace { namespace ORVEX_FILE_ID {

// Turns the number into the enum's text through the runtime's class data, so new states need no
// table here.
std::string StatusText(Plugins::RecognizerStatus status) {
    return EnumValueText(Orvex::Script::ScriptClassOf<Plugins::RecognizerStatus>::Get(), int64_t(status));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void GestureStateLogger::Awake() {
    // A recognizer already set is kept. If the lookup finds none either, the same test in OnEnable
    // and OnDisable skips the event.
    if (!OrvexEngine::Object::op_Implicit(recognizer)) recognizer = get_gameObject()->GetComponent<GestureRecognizer>();
}

void GestureStateLogger::OnEnable() {
    if (OrvexEngine::Object::op_Implicit(recognizer))
        recognizer->add_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(this, "OnStateChanged"));
}

void GestureStateLogger::OnDisable() {
    // The delegate is bound anew, so it must name the same object and method as in OnEnable to
    // match the one added there.
    if (OrvexEngine::Object::op_Implicit(recognizer))
        recognizer->remove_StateChanged(BindDelegate<GestureRecognizer::StateHandler>(this, "OnStateChanged"));
}

void GestureStateLogger::OnStateChanged(const ScriptRef<GestureRecognizer>& changed) {
    OrvexEngine::Debug::Log(ScriptString::FromUtf8("Gesture state of " + changed->ToString()->ToUtf8() + ": " +
                                                   ORVEX_FILE_ID::StatusText(changed->get_previousState()) + " -> " +
                                                   ORVEX_FILE_ID::StatusText(changed->get_state())));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GestureStateLogger, Plugins::kPluginsImage, "", "GestureStateLogger") {
    c.field(ORVEX_FIELD(Public, recognizer))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Private, OnStateChanged), {"changed"});
}
