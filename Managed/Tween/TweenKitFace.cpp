// The face tween: a trial turn finds the end angles, each taken the shorter way round.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"

namespace Tween {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// Fills the three slots that StepFace uses: 0 is the start angles, 1 the end angles and 2 the
// latest eased angles. The end is found by really turning the transform and reading it back.
void TweenKit::PrepareFace() {
    vec3Values = ScriptArrayOf<Vector3>::Create(3);
    ScriptRef<Transform> transform = get_transform();
    const Vector3 start = transform->get_eulerAngles();
    (*vec3Values)[0] = start;
    if (HasArg(args, Arg::lookAt())) {
        TurnToFace(transform, args);
    } else {
        OrvexEngine::Debug::LogError("TweenKit: a face tween needs a look target"_s);
        RemoveTween();
    }
    Vector3 end = transform->get_eulerAngles();
    // Undoes the trial turn, so the object is back at its start angles before the first step.
    transform->set_eulerAngles(start);
    // This must come before the wrap below, so that the axes left out have equal start and end
    // angles and stay still.
    if (HasArg(args, Arg::onlyAxis())) end = KeepOnlyAxis(end, start, ArgOf(args, Arg::onlyAxis()));
    // Turning from 350 to 10 degrees gives an end of 370, so easing covers 20 degrees forward
    // instead of 340 back.
    end = Vector3(AngleLerp(start.x, end.x, 1), AngleLerp(start.y, end.y, 1), AngleLerp(start.z, end.z, 1));
    (*vec3Values)[1] = end;
    DurationFromSpeed(Vector3::Distance(start, end));
}

void TweenKit::StepFace() {
    const Vector3 current = EaseEach((*vec3Values)[0], (*vec3Values)[1]);
    (*vec3Values)[2] = current;
    if (useLocal) get_transform()->set_localRotation(OrvexEngine::Quaternion::Euler(current));
    else get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(current));
}

// Turns the transform at once. The target's exact type picks the overload, and a target of another
// type leaves the rotation unchanged.
void TweenKit::TurnToFace(const ScriptRef<Transform>& transform, const ScriptRef<System::Hashtable>& table) {
    Defaults::EnsureStaticFields();
    const Vector3 up = HasArg(table, Arg::upAxis()) ? ArgValue<Vector3>(table, Arg::upAxis()) : Defaults::upAxis;
    ScriptRef<ScriptObject> target = ArgOf(table, Arg::lookAt());
    if (IsExactly<Transform>(target)) transform->LookAt(script_cast<Transform>(target), up);
    else if (IsExactly<Vector3>(target)) transform->LookAt(Unbox<Vector3>(target), up);
}

// With start (0, 30, 0), turned (10, 90, 0) and the y axis, the result is (0, 90, 0). An unknown
// axis name returns all the turned angles.
Vector3 TweenKit::KeepOnlyAxis(Vector3 turned, Vector3 start, const ScriptRef<ScriptObject>& axis) {
    ScriptRef<ScriptString> name = script_cast<ScriptString>(axis);
    if (Arg::Is(name, Arg::axisX())) return Vector3(turned.x, start.y, start.z);
    if (Arg::Is(name, Arg::axisY())) return Vector3(start.x, turned.y, start.z);
    if (Arg::Is(name, Arg::axisZ())) return Vector3(start.x, start.y, turned.z);
    return turned;
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

const TweenKindRow s_FaceRow{&Arg::face, &Arg::toValue, TweenKindRow::Path::Any,
                             &RunPrepare<&TweenKit::PrepareFace>, &BindStep<"StepFace">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, StepFace));
}};

}}  // namespace ::ORVEX_FILE_ID
