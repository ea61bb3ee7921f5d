/*
 * Drives a constraint towards its target, either from a coroutine once a frame or by a single step
 * on request. Both ways end in Step, which asks get_target for the transform to follow and either
 * runs the derived kind's OnConstraintUpdate or applies noTargetMode. The internal target is a
 * separate scene object made on first need, reused by the pose accessors and destroyed along with
 * the constraint. InitConstraint reads updateMode, so the mode must be set before it is called.
 */
#include "Managed/Plugins/TargetConstraintBase.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {
constexpr const char* kInternalTargetSuffix = "_InternalConstraintTarget";
}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// A new constraint runs every frame and stays still while it has no target.
void TargetConstraintBase::ctor() {
    noTargetMode = NoTargetMode::DoNothing;
    updateMode = ConstraintUpdateMode::EveryFrame;
}

Enumerator TargetConstraintBase::ConstrainLoop() {
    // The mode is read again at each resume, so switching to Manual ends a running loop without
    // another step.
    while (updateMode == ConstraintUpdateMode::EveryFrame) {
        Step();
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

// A step asked for by hand meets a missing target as the loop does: the kinds' steps need one.
void TargetConstraintBase::Step() {
    // A destroyed target counts as missing.
    if (OrvexEngine::Object::op_Implicit(get_target())) {
        OnConstraintUpdate();
    } else if (noTargetMode == NoTargetMode::Error) {
        // Logged at each step that finds no target, so in EveryFrame mode the message repeats
        // every frame. The class name is that of the object's actual kind, not of this base.
        const std::string text = GetClass()->name + ": no target on '" + get_gameObject()->get_name()->ToUtf8() + "'";
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8(text));
    } else if (noTargetMode == NoTargetMode::ReturnToDefault) {
        OnNoTarget();
    }
}

// Manual takes one step here and then waits for UpdateConstraint. The coroutine is started by
// name, so the string must follow any renaming of ConstrainLoop.
void TargetConstraintBase::InitConstraint() {
    if (updateMode == ConstraintUpdateMode::Manual) UpdateConstraint();
    else if (updateMode == ConstraintUpdateMode::EveryFrame) StartCoroutine("ConstrainLoop"_s);
}

// Does nothing by default, so ReturnToDefault has an effect only in kinds that override this.
void TargetConstraintBase::OnNoTarget() {}

// The pose is copied only when the holder is made; later calls return the same transform with
// whatever pose it has been given since. If the holder was destroyed meanwhile, a new one is made
// at the object's current pose.
ScriptRef<Transform> TargetConstraintBase::get_internalTarget() {
    if (HasInternalTarget()) return internalTarget;
    const std::string name = get_gameObject()->get_name()->ToUtf8() + ORVEX_FILE_ID::kInternalTargetSuffix;
    ScriptRef<OrvexEngine::GameObject> holder = New<OrvexEngine::GameObject>(ScriptString::FromUtf8(name));
    holder->set_hideFlags(OrvexEngine::HideFlags::HideInHierarchy);
    ScriptRef<Transform> made = holder->get_transform();
    made->set_position(xform->get_position());
    made->set_rotation(xform->get_rotation());
    made->set_localScale(xform->get_localScale());
    internalTarget = made;
    return internalTarget;
}

bool TargetConstraintBase::HasInternalTarget() { return OrvexEngine::Object::op_Implicit(internalTarget); }

// In UseInternalTarget mode this call may create the internal target, so Step does not find it
// missing. The assigned target is kept and counts again once the mode changes.
ScriptRef<Transform> TargetConstraintBase::get_target() {
    return noTargetMode == NoTargetMode::UseInternalTarget ? get_internalTarget() : target;
}

void TargetConstraintBase::set_target(const ScriptRef<Transform>& value) { target = value; }

void TargetConstraintBase::set_updateMode(ConstraintUpdateMode value) {
    updateMode = value;
    // A switched-off constraint starts its loop as it is switched on again: one started now would
    // move the object while it is off, and run beside the one switching on starts.
    if (value == ConstraintUpdateMode::EveryFrame && !(get_enabled() && get_gameObject()->get_activeInHierarchy())) return;
    // For Manual this takes one step at once, whether or not the constraint is enabled.
    InitConstraint();
}

// The pose accessors work on the internal target in every noTargetMode, and even a read creates
// it. The constraint follows that pose only in UseInternalTarget mode.
Vector3 TargetConstraintBase::get_position() { return get_internalTarget()->get_position(); }
void TargetConstraintBase::set_position(Vector3 value) { get_internalTarget()->set_position(value); }
Quaternion TargetConstraintBase::get_rotation() { return get_internalTarget()->get_rotation(); }
void TargetConstraintBase::set_rotation(Quaternion value) { get_internalTarget()->set_rotation(value); }
Vector3 TargetConstraintBase::get_scale() { return get_internalTarget()->get_localScale(); }
void TargetConstraintBase::set_scale(Vector3 value) { get_internalTarget()->set_localScale(value); }

void TargetConstraintBase::UpdateConstraint() { Step(); }

void TargetConstraintBase::OnDestroy() {
    // Tested directly rather than through get_internalTarget, which would create a holder just to
    // destroy it.
    if (!HasInternalTarget()) return;
    // The holder is a root object, not a child, so it would outlive this object if it were not
    // destroyed here.
    ScriptRef<OrvexEngine::GameObject> holder = internalTarget->get_gameObject();
    // Deferred destruction is for play mode; outside it the holder has to go immediately.
    if (OrvexEngine::Application::get_isPlaying()) Destroy(holder);
    else DestroyImmediate(holder);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TargetConstraintBase::NoTargetMode, Plugins::kPluginsImage, "", "NoTargetMode") {
    c.constant("Error", 0).constant("DoNothing", 1).constant("ReturnToDefault", 2).constant("UseInternalTarget", 3);
}
ORVEX_REGISTER(Plugins::TargetConstraintBase::ConstraintUpdateMode, Plugins::kPluginsImage, "", "ConstraintUpdateMode") {
    c.constant("Manual", 0).constant("EveryFrame", 1);
}
ORVEX_REGISTER(Plugins::TargetConstraintBase, Plugins::kPluginsImage, "", "TargetConstraintBase") {
    using namespace Plugins;
    c.field(ORVEX_FIELD(Private, target)).field(ORVEX_FIELD(Private, internalTarget))
     .field(ORVEX_FIELD(Private, noTargetMode)).field(ORVEX_FIELD(Private, updateMode))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Protected, ConstrainLoop)).method(ORVEX_METHOD(Protected, InitConstraint))
     .method(ORVEX_METHOD(Protected, OnNoTarget)).method(ORVEX_METHOD(Public, get_internalTarget))
     .method(ORVEX_METHOD(Public, get_target)).method(ORVEX_METHOD(Public, set_target), {"value"})
     .method(ORVEX_METHOD(Public, get_noTargetMode)).method(ORVEX_METHOD(Public, set_noTargetMode), {"value"})
     .method(ORVEX_METHOD(Public, get_updateMode)).method(ORVEX_METHOD(Public, set_updateMode), {"value"})
     .method(ORVEX_METHOD(Public, get_position)).method(ORVEX_METHOD(Public, set_position), {"value"})
     .method(ORVEX_METHOD(Public, get_rotation)).method(ORVEX_METHOD(Public, set_rotation), {"value"})
     .method(ORVEX_METHOD(Public, get_scale)).method(ORVEX_METHOD(Public, set_scale), {"value"})
     .method(ORVEX_METHOD(Public, UpdateConstraint)).method(ORVEX_METHOD(Public, OnDestroy));
}
