/*
 * Carries calls on a clip into the engine and registers the class with the script runtime.
 * Creation, clearing curves and the quaternion fix go through a private static form that takes the
 * clip as an explicit self, while the other members pass this directly. Bounds travel by address,
 * so the public property works on a local copy around a private call. Nothing is cached, and every
 * read asks the engine again.
 */
#include "Managed/OrvexEngine/AnimationClip.h"

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationEvent.h"
#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace OrvexEngine {

using namespace InternalCallForms;

// The static form takes a ScriptRef, so this is wrapped for the call and unwrapped again to the
// same raw pointer one step later.
void AnimationClip::ctor() { Internal_CreateAnimationClip(ScriptRef<AnimationClip>(this)); }
void AnimationClip::Internal_CreateAnimationClip(const ScriptRef<AnimationClip>& self) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::Internal_CreateAnimationClip", void(ScriptObject*))(self.Object());
}
float AnimationClip::get_length() { return ORVEX_ICALL("OrvexEngine.AnimationClip::get_length", float(ScriptObject*))(this); }
// Start, stop and length are three separate engine reads; length is not worked out here from the
// other two.
float AnimationClip::get_startTime() { return ORVEX_ICALL("OrvexEngine.AnimationClip::get_startTime", float(ScriptObject*))(this); }
float AnimationClip::get_stopTime() { return ORVEX_ICALL("OrvexEngine.AnimationClip::get_stopTime", float(ScriptObject*))(this); }
float AnimationClip::get_frameRate() { return ORVEX_ICALL("OrvexEngine.AnimationClip::get_frameRate", float(ScriptObject*))(this); }
void AnimationClip::set_frameRate(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::set_frameRate", void(ScriptObject*, float))(this, value);
}
void AnimationClip::SetCurve(const ScriptRef<ScriptString>& relativePath, const ScriptRef<System::Type>& type,
                             const ScriptRef<ScriptString>& propertyName, const ScriptRef<AnimationCurve>& curve) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::SetCurve", void(ScriptObject*, ScriptString*, ScriptObject*, ScriptString*, ScriptObject*))(
        this, relativePath.Get(), type.Object(), propertyName.Get(), curve.Object());
}
void AnimationClip::EnsureQuaternionContinuity() { INTERNAL_CALL_EnsureQuaternionContinuity(ScriptRef<AnimationClip>(this)); }
void AnimationClip::INTERNAL_CALL_EnsureQuaternionContinuity(const ScriptRef<AnimationClip>& self) {
    // Command takes the engine function's name as a template argument, so the name is fixed at
    // compile time, and self is the sole argument passed.
    Command<"OrvexEngine.AnimationClip::INTERNAL_CALL_EnsureQuaternionContinuity">(self.Object());
}
void AnimationClip::ClearCurves() { INTERNAL_CALL_ClearCurves(ScriptRef<AnimationClip>(this)); }
void AnimationClip::INTERNAL_CALL_ClearCurves(const ScriptRef<AnimationClip>& self) {
    Command<"OrvexEngine.AnimationClip::INTERNAL_CALL_ClearCurves">(self.Object());
}
// The engine's integer is converted to the enum with no lookup or range check, and the setter
// converts it back to int32_t the same way.
WrapMode AnimationClip::get_wrapMode() { return WrapMode(CountResult<"OrvexEngine.AnimationClip::get_wrapMode">(this)); }
void AnimationClip::set_wrapMode(WrapMode value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::set_wrapMode", void(ScriptObject*, int32_t))(this, int32_t(value));
}
void AnimationClip::AddEvent(const ScriptRef<AnimationEvent>& evt) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::AddEvent", void(ScriptObject*, ScriptObject*))(this, evt.Object());
}
// The engine writes the box through this pointer and returns nothing, so the storage has to belong
// to the caller and stay alive during the call.
void AnimationClip::INTERNAL_get_localBounds(Bounds& value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::INTERNAL_get_localBounds", void(ScriptObject*, Bounds*))(this, &value);
}
void AnimationClip::INTERNAL_set_localBounds(Bounds& value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::INTERNAL_set_localBounds", void(ScriptObject*, Bounds*))(this, &value);
}
Bounds AnimationClip::get_localBounds() {
    // Value-initialized so that the box has defined contents before its address is handed out.
    // What the caller gets is whatever the engine call leaves in it.
    Bounds value{};
    INTERNAL_get_localBounds(value);
    return value;
}
// value is this method's own copy, which gives the private form an object whose address it can
// pass. The caller's box is not reachable from the engine call.
void AnimationClip::set_localBounds(Bounds value) { INTERNAL_set_localBounds(value); }

}  // namespace OrvexEngine

// The private forms are registered next to the public ones. The static ones list self as a named
// parameter, because their clip is an ordinary argument and not the object called on.
ORVEX_REGISTER(OrvexEngine::AnimationClip, kEngineImage, "OrvexEngine", "AnimationClip") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, Internal_CreateAnimationClip), {"self"})
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("startTime", ORVEX_METHOD(Public, get_startTime), kNoAccessor)
     .property("stopTime", ORVEX_METHOD(Public, get_stopTime), kNoAccessor)
     .property("frameRate", ORVEX_METHOD(Public, get_frameRate), ORVEX_METHOD(Public, set_frameRate))
     .method(ORVEX_METHOD(Public, SetCurve), {"relativePath", "type", "propertyName", "curve"})
     .method(ORVEX_METHOD(Public, EnsureQuaternionContinuity))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_EnsureQuaternionContinuity), {"self"})
     .method(ORVEX_METHOD(Public, ClearCurves))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_ClearCurves), {"self"})
     .property("wrapMode", ORVEX_METHOD(Public, get_wrapMode), ORVEX_METHOD(Public, set_wrapMode))
     .method(ORVEX_METHOD(Public, AddEvent), {"evt"})
     .method(ORVEX_METHOD(Private, INTERNAL_get_localBounds), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_localBounds), {"value"})
     .property("localBounds", ORVEX_METHOD(Public, get_localBounds), ORVEX_METHOD(Public, set_localBounds));
}
