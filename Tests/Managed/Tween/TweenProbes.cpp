/*
 * Supplies a tween kind whose step writes the tween's progress to a shared list, and a behaviour
 * whose callbacks write text to another. The kind's row counts each preparation and binds the
 * Apply method of a new probe as the tween's step. The lists, the counter and the pause time are
 * statics that live as long as the process and are not reset here, so a test has to clear what it
 * reads. The registrations at the end describe both classes to the script runtime, and BindProbe
 * relies on them when it binds Apply by name.
 */
#include "Tests/Managed/Tween/TweenProbes.h"

#include <cstdio>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Tween/TweenImage.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

std::string At(const char* method) {
    char text[64];
    std::snprintf(text, sizeof text, "%s@%.3f", method, OrvexEngine::Time::get_time());
    return text;
}

void PrepareProbe(TweenKit&) { ++TweenTests::ProbePreparations(); }

ScriptRef<TweenKit::ApplyFunction> BindProbe(TweenKit& tween) {
    const ScriptRef<TweenTests::TweenStepProbe> probe = New<TweenTests::TweenStepProbe>();
    // The probe has to know its tween before the first step, since Apply reads the progress from
    // it at the moment it is called.
    probe->tween = ScriptRef<TweenKit>(&tween);
    return BindDelegate<TweenKit::ApplyFunction>(probe, "Apply");
}

// Built during static initialisation, before the test listener starts the script runtime, so the
// row takes the address of ProbeKind and not the script string it returns.
const TweenKindRow s_ProbeRow{&TweenTests::ProbeKind, nullptr, TweenKindRow::Path::Any, &PrepareProbe, &BindProbe};

}}  // namespace ::ORVEX_FILE_ID

namespace TweenTests {

std::vector<float>& ProbeSteps() {
    static std::vector<float> steps;
    return steps;
}
int& ProbePreparations() {
    static int count = 0;
    return count;
}
ScriptString* ProbeKind() { return "probe"_s; }
ScriptString* UnservedKind() { return "unserved"_s; }

void TweenStepProbe::Apply() { ProbeSteps().push_back(tween->progress); }

std::vector<std::string>& TweenCallbackProbe::Calls() {
    static std::vector<std::string> calls;
    return calls;
}
void TweenCallbackProbe::Began() { Calls().push_back(ORVEX_FILE_ID::At("Began")); }
void TweenCallbackProbe::Stepped() { Calls().push_back(ORVEX_FILE_ID::At("Stepped")); }
void TweenCallbackProbe::Finished() { Calls().push_back(ORVEX_FILE_ID::At("Finished")); }
void TweenCallbackProbe::Received(const ScriptRef<ScriptObject>& payload) {
    Calls().push_back("Received:" + ToUtf8(ScriptToString(payload.Object())));
}
float& TweenCallbackProbe::PauseAt() {
    // With the initial 0 the first call already pauses, as the game time is never below it.
    static float at = 0;
    return at;
}
void TweenCallbackProbe::PauseWhenDue(const ScriptRef<ScriptObject>& payload) {
    if (OrvexEngine::Time::get_time() >= PauseAt()) Tween::TweenKit::PauseObject(script_cast<OrvexEngine::GameObject>(payload));
}

void TweenCallbackProbe::StopOwnTweens() {
    Calls().push_back(ORVEX_FILE_ID::At("Stopping"));
    Tween::TweenKit::StopObject(get_gameObject());
}
void TweenCallbackProbe::DestroyOwnObjectAtOne(const ScriptRef<ScriptObject>& payload) {
    // The compare is exact, so 0.99 passes by; the payload has to be a boxed float.
    if (Unbox<float>(payload) == 1) DestroyOwnObject();
}
void TweenCallbackProbe::SwitchOwnObjectOffAtOne(const ScriptRef<ScriptObject>& payload) {
    if (Unbox<float>(payload) != 1) return;
    Calls().push_back(ORVEX_FILE_ID::At("SwitchingOff"));
    get_gameObject()->SetActive(false);
}
void TweenCallbackProbe::PauseAndResumeOwnTweens() {
    Calls().push_back(ORVEX_FILE_ID::At("Pausing"));
    Tween::TweenKit::PauseObject(get_gameObject());
    Tween::TweenKit::ResumeObject(get_gameObject());
}
void TweenCallbackProbe::PauseAndResumeEveryTween() {
    Calls().push_back(ORVEX_FILE_ID::At("Pausing"));
    Tween::TweenKit::PauseAll();
    Tween::TweenKit::ResumeAll();
}
void TweenCallbackProbe::DestroyOwnObject() {
    // Recorded before the destruction, because this component goes together with its game object
    // and must not be used afterwards.
    Calls().push_back(ORVEX_FILE_ID::At("Destroying"));
    OrvexEngine::Object::DestroyImmediate(get_gameObject());
}

}  // namespace TweenTests

ORVEX_REGISTER(TweenTests::TweenStepProbe, Tween::kTweenImage, "TweenTests", "TweenStepProbe") {
    c.field(ORVEX_FIELD(Public, tween)).method(ORVEX_METHOD(Public, Apply));
}
ORVEX_REGISTER(TweenTests::TweenCallbackProbe, Tween::kTweenImage, "TweenTests", "TweenCallbackProbe") {
    c.method(ORVEX_METHOD(Public, Began)).method(ORVEX_METHOD(Public, Stepped)).method(ORVEX_METHOD(Public, Finished))
     .method(ORVEX_METHOD(Public, Received), {"payload"}).method(ORVEX_METHOD(Public, PauseWhenDue), {"payload"})
     .method(ORVEX_METHOD(Public, StopOwnTweens)).method(ORVEX_METHOD(Public, DestroyOwnObject))
     .method(ORVEX_METHOD(Public, PauseAndResumeOwnTweens)).method(ORVEX_METHOD(Public, PauseAndResumeEveryTween))
     .method(ORVEX_METHOD(Public, DestroyOwnObjectAtOne), {"payload"})
     .method(ORVEX_METHOD(Public, SwitchOwnObjectOffAtOne), {"payload"});
}
