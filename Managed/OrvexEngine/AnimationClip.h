// The managed face of an animation clip asset: its timing, curves, events, wrap mode and bounds.
// A clip made by a script is an empty legacy clip, usable at once.
#pragma once
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/WrapMode.h"

class ScriptString;
namespace System { class Type; }

namespace OrvexEngine {

class AnimationCurve;
class AnimationEvent;

class AnimationClip final : public Object {
    ORVEX_SCRIPT_CLASS(AnimationClip);
public:
    void ctor();
    float get_length();
    float get_startTime();
    float get_stopTime();
    float get_frameRate();
    void set_frameRate(float value);
    void SetCurve(const ScriptRef<ScriptString>& relativePath, const ScriptRef<System::Type>& type,
                  const ScriptRef<ScriptString>& propertyName, const ScriptRef<AnimationCurve>& curve);
    void EnsureQuaternionContinuity();
    void ClearCurves();
    WrapMode get_wrapMode();
    void set_wrapMode(WrapMode value);
    // The clip keeps a copy of the record; a handle out of scope raises.
    void AddEvent(const ScriptRef<AnimationEvent>& evt);
    Bounds get_localBounds();
    void set_localBounds(Bounds value);

private:
    static void Internal_CreateAnimationClip(const ScriptRef<AnimationClip>& self);
    static void INTERNAL_CALL_EnsureQuaternionContinuity(const ScriptRef<AnimationClip>& self);
    static void INTERNAL_CALL_ClearCurves(const ScriptRef<AnimationClip>& self);
    void INTERNAL_get_localBounds(Bounds& value);
    void INTERNAL_set_localBounds(Bounds& value);
};

}  // namespace OrvexEngine
