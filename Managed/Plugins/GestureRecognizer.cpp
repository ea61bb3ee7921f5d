#include "Managed/Plugins/GestureRecognizer.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerCollection.h"
#include "Managed/Plugins/IFingerFilter.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void GestureRecognizer::ctor() { resetMode = RecognizerResetMode::OnNextTouch; }

void GestureRecognizer::Start() {
    started = true;
    Reset();
}

void GestureRecognizer::OnEnable() {
    FingerProcessor::OnEnable();
    if (state == RecognizerStatus::Active && !get_stepping()) {
        // The fingers it followed are taken as lifted: a drag or pinch finishes where it stood.
        SetState(Stepping([this] { return UpdateActive(New<FingerCollection>()); }));
        if (state == RecognizerStatus::Active) SetState(RecognizerStatus::Failed);
    }
    lastFingerCount = 0;
}

void GestureRecognizer::ProcessFingers(const ScriptRef<IFingerList>& touches) {
    if (!started) return;
    ScriptRef<IFingerList> list = filter ? filter->Filter(touches) : touches;
    // A finger that lifted and another that landed in one frame are heard as two frames: the lift
    // ends what it ends, a long press or a drag of the lifted finger, and the landing is a new touch.
    if (ScriptRef<IFingerList> stayed = FingersThatStayedIfOneLifted(list)) Step(stayed);
    Step(list);
}

ScriptRef<IFingerList> GestureRecognizer::FingersThatStayedIfOneLifted(const ScriptRef<IFingerList>& list) {
    const int32_t count = list->get_Count();
    int32_t landed = 0;
    for (int32_t i = 0; i < count; ++i) landed += list->get_Item(i)->get_phase() == FingerTouchPhase::Began;
    if (landed == 0 || count - landed >= lastFingerCount) return nullptr;
    ScriptRef<FingerCollection> stayed = New<FingerCollection>();
    for (int32_t i = 0; i < count; ++i)
        if (list->get_Item(i)->get_phase() != FingerTouchPhase::Began) stayed->Add(list->get_Item(i));
    return stayed;
}

void GestureRecognizer::Step(const ScriptRef<IFingerList>& list) {
    const int32_t count = list->get_Count();
    if (count > 0 && lastFingerCount == 0) ResetIfNextTouch();
    switch (state) {
        case RecognizerStatus::Idle: SetState(TryBegin(list)); break;
        case RecognizerStatus::Active: SetState(UpdateActive(list)); break;
        case RecognizerStatus::Failed:
        case RecognizerStatus::Completed:
            if (resetMode == RecognizerResetMode::OnUpdate) Reset();
            break;
        default:
            OrvexEngine::Debug::LogError(ScriptString::FromUtf8(ToString()->ToUtf8() + " is in the unknown state " +
                                                                std::to_string(int32_t(state)) + "; it fails"));
            SetState(RecognizerStatus::Failed);
            break;
    }
    if (count == 0 && lastFingerCount > 0) ResetIfAllFingersLifted();
    lastFingerCount = count;
}

bool GestureRecognizer::PassesCanBeginHook(const ScriptRef<IFingerList>& touches) {
    return !canBeginHook || canBeginHook->Invoke(ScriptRef<GestureRecognizer>(this), touches);
}

bool GestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    // A gesture needs a finger: one set to need none would otherwise begin with nobody touching.
    const int32_t count = touches->get_Count();
    return count > 0 && count == get_RequiredFingerCount() && PassesCanBeginHook(touches);
}

bool GestureRecognizer::ShouldFail(const ScriptRef<IFingerList>& touches) {
    const int32_t count = touches->get_Count();
    if (count == get_RequiredFingerCount() || count == 0) return false;
    return !(OrvexEngine::Time::get_time() - touches->GetOldest()->get_startTime() < kLateFingerSeconds);
}

RecognizerStatus GestureRecognizer::TryBegin(const ScriptRef<IFingerList>& touches) {
    if (ShouldFail(touches)) return RecognizerStatus::Failed;
    if (!CanBegin(touches)) return RecognizerStatus::Idle;
    Begin(touches);
    return RecognizerStatus::Active;
}

void GestureRecognizer::ResetIfAllFingersLifted() {
    if (resetMode == RecognizerResetMode::OnAllFingersLifted &&
        (state == RecognizerStatus::Completed || state == RecognizerStatus::Failed))
        Reset();
}

void GestureRecognizer::ResetIfNextTouch() {
    if (resetMode == RecognizerResetMode::OnNextTouch && (state == RecognizerStatus::Completed || state == RecognizerStatus::Failed))
        Reset();
}

void GestureRecognizer::Reset() { SetState(RecognizerStatus::Idle); }

void GestureRecognizer::SetState(RecognizerStatus value) {
    if (value == state) return;
    previousState = state;
    state = value;
    Announce(this, StateChanged, ScriptRef<GestureRecognizer>(this));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::RecognizerStatus, Plugins::kPluginsImage, "", "RecognizerStatus") {
    c.constant("Idle", 0).constant("Active", 1).constant("Failed", 2).constant("Completed", 3);
}
ORVEX_REGISTER(Plugins::RecognizerResetMode, Plugins::kPluginsImage, "", "RecognizerResetMode") {
    c.constant("OnUpdate", 0).constant("OnAllFingersLifted", 1).constant("OnNextTouch", 2);
}
ORVEX_REGISTER(Plugins::GestureRecognizer, Plugins::kPluginsImage, "", "GestureRecognizer") {
    c.nonSerialized(ORVEX_FIELD(Private, canBeginHook)).nonSerialized(ORVEX_FIELD(Private, filter))
     .nonSerialized(ORVEX_FIELD(Private, started))
     .event(ORVEX_EVENT_OF(Public, StateChanged))
     .field(ORVEX_FIELD(Private, previousState)).field(ORVEX_FIELD(Private, state)).field(ORVEX_FIELD(Public, resetMode))
     .field(ORVEX_FIELD(Private, lastFingerCount))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Protected, ProcessFingers), {"touches"}).method(ORVEX_METHOD(Protected, Start))
     .method(ORVEX_METHOD(Protected, OnEnable)).method(ORVEX_METHOD(Private, FingersThatStayedIfOneLifted), {"list"})
     .method(ORVEX_METHOD(Private, Step), {"list"})
     .method(ORVEX_METHOD(Protected, PassesCanBeginHook), {"touches"}).method(ORVEX_METHOD(Protected, CanBegin), {"touches"})
     .method(ORVEX_METHOD(Protected, ShouldFail), {"touches"}).method(ORVEX_METHOD(Protected, TryBegin), {"touches"})
     .method(ORVEX_METHOD(Protected, ResetIfAllFingersLifted)).method(ORVEX_METHOD(Protected, ResetIfNextTouch))
     .method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Public, SetState), {"value"}).method(ORVEX_METHOD(Public, IsActive))
     .method(ORVEX_METHOD(Public, get_state)).method(ORVEX_METHOD(Public, get_previousState))
     .method(ORVEX_METHOD(Public, get_canBeginHook)).method(ORVEX_METHOD(Public, set_canBeginHook), {"value"})
     .method(ORVEX_METHOD(Public, get_filter)).method(ORVEX_METHOD(Public, set_filter), {"value"});
}
