// A gesture detector with a four-state life: idle until it may begin, active while it follows the
// fingers, then failed or completed until its reset mode returns it to idle.
#pragma once
#include <cstdint>

#include "Managed/Plugins/FingerProcessor.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class IFingerFilter;

enum class RecognizerStatus : int32_t { Idle = 0, Active = 1, Failed = 2, Completed = 3 };
enum class RecognizerResetMode : int32_t { OnUpdate = 0, OnAllFingersLifted = 1, OnNextTouch = 2 };

class GestureRecognizer : public FingerProcessor {
    ORVEX_SCRIPT_CLASS(GestureRecognizer);
public:
    using CanBeginHook = System::Func<ScriptRef<GestureRecognizer>, ScriptRef<IFingerList>, bool>;
    using StateHandler = System::Action<ScriptRef<GestureRecognizer>>;
    // The oldest finger's time down after which a wrong finger count fails the gesture.
    static constexpr float kLateFingerSeconds = 0.25f;

    void ProcessFingers(const ScriptRef<IFingerList>& touches) override;
    void Start() override;
    // Fingers went unseen while switched off: a gesture followed then ends as if they had lifted,
    // and the fingers down now are a new touch.
    void OnEnable() override;

    // One step while active; the next state.
    virtual RecognizerStatus UpdateActive(const ScriptRef<IFingerList>& touches) = 0;
    virtual void Begin(const ScriptRef<IFingerList>& touches) = 0;
    virtual int32_t get_RequiredFingerCount() = 0;
    virtual bool PassesCanBeginHook(const ScriptRef<IFingerList>& touches);
    virtual bool CanBegin(const ScriptRef<IFingerList>& touches);
    virtual bool ShouldFail(const ScriptRef<IFingerList>& touches);
    virtual RecognizerStatus TryBegin(const ScriptRef<IFingerList>& touches);
    virtual void ResetIfAllFingersLifted();
    virtual void ResetIfNextTouch();
    virtual void Reset();

    // Raises StateChanged when the state changes.
    void SetState(RecognizerStatus value);
    bool IsActive() { return state == RecognizerStatus::Active; }
    RecognizerStatus get_state() { return state; }
    RecognizerStatus get_previousState() { return previousState; }
    ScriptRef<CanBeginHook> get_canBeginHook() { return canBeginHook; }
    void set_canBeginHook(const ScriptRef<CanBeginHook>& value) { canBeginHook = value; }
    ScriptRef<IFingerFilter> get_filter() { return filter; }
    void set_filter(const ScriptRef<IFingerFilter>& value) { filter = value; }

protected:
    void ctor();

private:
    ScriptRef<CanBeginHook> canBeginHook;
    ScriptRef<IFingerFilter> filter;
    ORVEX_EVENT(StateChanged, StateHandler);

private:
    RecognizerStatus previousState;
    RecognizerStatus state;

public:
    RecognizerResetMode resetMode;

private:
    // The fingers of the list that were down before this frame, when one of them lifted as another
    // landed; else null.
    ScriptRef<IFingerList> FingersThatStayedIfOneLifted(const ScriptRef<IFingerList>& list);
    // One frame's step of the states over the list.
    void Step(const ScriptRef<IFingerList>& list);

    int32_t lastFingerCount;
    // Set by Start: a recognizer made during a frame hears that frame's fingers before its Start
    // resets it, so it waits for the next one.
    bool started = false;
};

}  // namespace Plugins
