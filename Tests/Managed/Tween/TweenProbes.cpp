#include "Tests/Managed/Tween/TweenProbes.h"

#include <cstdio>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

std::string At(const char* method, const ScriptRef<ScriptObject>& payload) {
    char text[96];
    std::snprintf(text, sizeof text, "%s@%.3f%s%s", method, OrvexEngine::Time::get_time(), payload ? ":" : "",
                  payload ? ToUtf8(ScriptToString(payload.Object())).c_str() : "");
    return text;
}

void PrepareProbe(TweenKit&) { ++TweenTests::ProbePreparations(); }

ScriptRef<TweenKit::ApplyFunction> BindProbe(TweenKit& tween) {
    const ScriptRef<TweenTests::TweenStepProbe> probe = New<TweenTests::TweenStepProbe>();
    probe->tween = ScriptRef<TweenKit>(&tween);
    return BindDelegate<TweenKit::ApplyFunction>(probe, "Apply");
}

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
void TweenCallbackProbe::Began(const ScriptRef<ScriptObject>& payload) { Calls().push_back(ORVEX_FILE_ID::At("Began", payload)); }
void TweenCallbackProbe::Stepped(const ScriptRef<ScriptObject>& payload) { Calls().push_back(ORVEX_FILE_ID::At("Stepped", payload)); }
void TweenCallbackProbe::Finished(const ScriptRef<ScriptObject>& payload) { Calls().push_back(ORVEX_FILE_ID::At("Finished", payload)); }

}  // namespace TweenTests

ORVEX_REGISTER(TweenTests::TweenStepProbe, Game::kGameImage, "TweenTests", "TweenStepProbe") {
    c.field(ORVEX_FIELD(Public, tween)).method(ORVEX_METHOD(Public, Apply));
}
ORVEX_REGISTER(TweenTests::TweenCallbackProbe, Game::kGameImage, "TweenTests", "TweenCallbackProbe") {
    c.method(ORVEX_METHOD(Public, Began), {"payload"}).method(ORVEX_METHOD(Public, Stepped), {"payload"})
     .method(ORVEX_METHOD(Public, Finished), {"payload"});
}
