// The resize and spin kinds: the local scale and the rotation between a start and an end value
// along the ease curve.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// Prepares and steps the tweens that resize or spin an object. A kind row ties two argument keys
// to a Prepare method and, by name, to a Step method. Prepare must run first: it creates
// vec3Values and stores the start and end there, which the step then eases between according to
// progress. The rotation steps note the world angles before and after their write in stepStart and
// stepEnd, then call the hand-over, which passes the turn to a rigidbody if the tween drives one.
// Amplitude and the hand-over methods also serve the kick and shake kinds.
Vector3 Replaced(Vector3, Vector3 b) { return b; }
Vector3 Multiplied(Vector3 a, Vector3 b) { return Vector3::Scale(a, b); }
Vector3 Added(Vector3 a, Vector3 b) { return a + b; }
// The amount counts whole turns, not degrees: a start of 30 with 0.5 ends at 30 + 180 = 210.
Vector3 AddedTurns(Vector3 a, Vector3 b) { return a + 360.0f * b; }

// The current component is ignored, but it stays in the signature so that ApplyAxes can call every
// axis rule the same way.
float SetAxis(float, float v) { return v; }
float MultiplyAxis(float c, float v) { return c * v; }
float AddAxis(float c, float v) { return c + v; }
float AddTurnsAxis(float c, float v) { return c + 360.0f * v; }

using namespace Tween;
using Path = TweenKindRow::Path;
// The three scale rows share one step, since they differ only in how Prepare works out the end.
const TweenKindRow s_ScaleTo{&Arg::resize, &Arg::toValue, Path::Any, &RunPrepare<&TweenKit::PrepareScaleTo>, &BindStep<"StepScale">};
const TweenKindRow s_ScaleBy{&Arg::resize, &Arg::relative, Path::Any, &RunPrepare<&TweenKit::PrepareScaleBy>, &BindStep<"StepScale">};
const TweenKindRow s_ScaleAdd{&Arg::resize, &Arg::additive, Path::Any, &RunPrepare<&TweenKit::PrepareScaleAdd>, &BindStep<"StepScale">};
const TweenKindRow s_RotateTo{&Arg::spin, &Arg::toValue, Path::Any, &RunPrepare<&TweenKit::PrepareRotateTo>, &BindStep<"StepRotateTo">};
// Both relative spins need the step that turns by differences, and so the fourth array entry that
// their Prepare methods ask for.
const TweenKindRow s_RotateAdd{&Arg::spin, &Arg::additive, Path::Any, &RunPrepare<&TweenKit::PrepareRotateAdd>,
                               &BindStep<"StepRotateRelative">};
const TweenKindRow s_RotateBy{&Arg::spin, &Arg::relative, Path::Any, &RunPrepare<&TweenKit::PrepareRotateBy>,
                              &BindStep<"StepRotateRelative">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    // The Step names match the text given to BindStep in the rows above, so a renamed step has to
    // change in both places.
    c.method(ORVEX_METHOD(Public, PrepareScaleTo)).method(ORVEX_METHOD(Public, PrepareScaleBy))
     .method(ORVEX_METHOD(Public, PrepareScaleAdd)).method(ORVEX_METHOD(Public, StepScale))
     .method(ORVEX_METHOD(Public, PrepareRotateTo)).method(ORVEX_METHOD(Public, StepRotateTo))
     .method(ORVEX_METHOD(Public, PrepareRotateAdd)).method(ORVEX_METHOD(Public, PrepareRotateBy))
     .method(ORVEX_METHOD(Public, StepRotateRelative));
}};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// The end of a to-target variant: a transform gives its value at this moment, a vector itself;
// anything else keeps the start.
Vector3 TweenKit::TargetValue(const ScriptRef<ScriptObject>& target, Vector3 start, Vector3 (Transform::*valueOf)()) {
    // The getter comes in as a member pointer, so the same lookup serves scales and angles.
    if (ScriptRef<Transform> transform = as_cast<Transform>(target)) return (transform.Get()->*valueOf)();
    // The exact class is compared before unboxing, so null or a boxed value of another type falls
    // through to the start.
    if (target && target->GetClass() == Orvex::Script::ClassOfType<Vector3>()) return Unbox<Vector3>(target);
    return start;
}

// Changes only the axes whose key is present. With SetAxis, (1, 2, 3) and just a y of 5 gives (1,
// 5, 3). The values are unboxed as float.
Vector3 TweenKit::ApplyAxes(Vector3 end, float (*rule)(float component, float value)) {
    if (args->Contains(Arg::axisX())) end.x = rule(end.x, Unbox<float>(args->get_Item(Arg::axisX())));
    if (args->Contains(Arg::axisY())) end.y = rule(end.y, Unbox<float>(args->get_Item(Arg::axisY())));
    if (args->Contains(Arg::axisZ())) end.z = rule(end.z, Unbox<float>(args->get_Item(Arg::axisZ())));
    return end;
}

// An amount wins outright: once it is present, the axis keys are not read. Callers pass two forms
// of one rule, so that both ways of writing the arguments mean the same. With neither, the end
// equals the start.
Vector3 TweenKit::EndByAmount(Vector3 start, Vector3 (*byVector)(Vector3, Vector3), float (*byAxis)(float, float)) {
    if (args->Contains(Arg::amount())) return byVector(start, Unbox<Vector3>(args->get_Item(Arg::amount())));
    return ApplyAxes(start, byAxis);
}

// The shake and kick amplitude: `amount`, else the axis values with 0 for a missing axis. An axis
// of no finite number would leave the object at no number for good, even at the end: it moves
// nothing.
Vector3 TweenKit::Amplitude() {
    // From zero, an amount comes back as given, while a lone y of 3 gives (0, 3, 0).
    Vector3 amplitude = EndByAmount(Vector3::get_zero(), &ORVEX_FILE_ID::Replaced, &ORVEX_FILE_ID::SetAxis);
    bool dropped = false;
    // Looping over addresses lets the loop correct amplitude in place.
    for (float* component : {&amplitude.x, &amplitude.y, &amplitude.z}) {
        if (std::isfinite(*component)) continue;
        *component = 0;
        dropped = true;
    }
    // One warning covers all dropped axes: (NaN, 2, infinity) becomes (0, 2, 0) and is reported
    // once.
    if (dropped) OrvexEngine::Debug::LogWarning("Tween Warning: an amplitude of no finite number moves nothing on its axis."_s);
    return amplitude;
}

// [0] start, [1] end, [2] current, and for the relative spins [3] the angles of the previous step.
void TweenKit::PrepareStartEnd(Vector3 start, Vector3 end, int32_t entries) {
    vec3Values = ScriptArrayOf<Vector3>::Create(entries);
    (*vec3Values)[0] = start;
    (*vec3Values)[1] = end;
    // The first relative step must turn only by what has been eased so far. From 90 eased to 92
    // that is 2 degrees; with a previous value of 0 it would be 92.
    if (entries > 3) (*vec3Values)[3] = start;
    // The distance is the length of the whole difference, so a change of (3, 4, 0) counts as 5.
    DurationFromSpeed((end - start).get_magnitude());
}

void TweenKit::PrepareScaleTo() {
    // The scale is read once, here, so the steps ease from this value whatever changes the scale
    // later.
    const Vector3 start = get_transform()->get_localScale();
    const Vector3 end = args->Contains(Arg::resize()) ? TargetValue(args->get_Item(Arg::resize()), start, &Transform::get_localScale)
                                                       : ApplyAxes(start, &ORVEX_FILE_ID::SetAxis);
    PrepareStartEnd(start, end, 3);
}
// Multiplies: a start of 2 with an amount of 3 ends at 6.
void TweenKit::PrepareScaleBy() {
    const Vector3 start = get_transform()->get_localScale();
    PrepareStartEnd(start, EndByAmount(start, &ORVEX_FILE_ID::Multiplied, &ORVEX_FILE_ID::MultiplyAxis), 3);
}
// Adds: a start of 2 with an amount of 3 ends at 5.
void TweenKit::PrepareScaleAdd() {
    const Vector3 start = get_transform()->get_localScale();
    PrepareStartEnd(start, EndByAmount(start, &ORVEX_FILE_ID::Added, &ORVEX_FILE_ID::AddAxis), 3);
}

void TweenKit::PrepareRotateTo() {
    const ScriptRef<Transform> transform = get_transform();
    // Read in the same space in which StepRotateTo writes; otherwise the first step would make the
    // object jump.
    const Vector3 start = useLocal ? transform->get_localEulerAngles() : transform->get_eulerAngles();
    Vector3 end = args->Contains(Arg::orientation())
                      ? TargetValue(args->get_Item(Arg::orientation()), start, &Transform::get_eulerAngles)
                      : ApplyAxes(start, &ORVEX_FILE_ID::SetAxis);
    // The shorter way round: one correction of 360 at most.
    end = Vector3(AngleLerp(start.x, end.x, 1), AngleLerp(start.y, end.y, 1), AngleLerp(start.z, end.z, 1));
    // From 350 to 10 the corrected end is 370, so the easing and the speed distance both cover 20
    // degrees, not 340.
    PrepareStartEnd(start, end, 3);
}
// The end gets no shorter-way correction: an added 270 degrees has to stay 270 and not become a
// turn of 90 the other way.
void TweenKit::PrepareRotateAdd() {
    const Vector3 start = get_transform()->get_eulerAngles();
    PrepareStartEnd(start, EndByAmount(start, &ORVEX_FILE_ID::Added, &ORVEX_FILE_ID::AddAxis), 4);
}
void TweenKit::PrepareRotateBy() {
    const Vector3 start = get_transform()->get_eulerAngles();
    PrepareStartEnd(start, EndByAmount(start, &ORVEX_FILE_ID::AddedTurns, &ORVEX_FILE_ID::AddTurnsAxis), 4);
}

void TweenKit::StepScale() {
    const ScriptRef<Transform> transform = get_transform();
    (*vec3Values)[2] = EaseEach((*vec3Values)[0], (*vec3Values)[1]);
    transform->set_localScale((*vec3Values)[2]);
    // Writes the stored end itself, so the final scale does not depend on where the ease curve
    // lands. The comparison is exact and relies on progress being set to 1 at the end.
    if (progress == 1) transform->set_localScale((*vec3Values)[1]);
}

void TweenKit::StepRotateTo() {
    const ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_eulerAngles();
    (*vec3Values)[2] = EaseEach((*vec3Values)[0], (*vec3Values)[1]);
    const auto show = [&](Vector3 angles) {
        if (useLocal) transform->set_localRotation(Quaternion::Euler(angles));
        else transform->set_rotation(Quaternion::Euler(angles));
    };
    show((*vec3Values)[2]);
    if (progress == 1) show((*vec3Values)[1]);
    // Read back as world angles even for a local spin, because HandOverRotation works in world
    // angles.
    stepEnd = transform->get_eulerAngles();
    HandOverRotation();
}

// Turns by the change since the previous step, so a relative spin of one turn really turns once.
void TweenKit::StepRotateRelative() {
    const ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_eulerAngles();
    (*vec3Values)[2] = EaseEach((*vec3Values)[0], (*vec3Values)[1]);
    // The differences add up to the last eased value minus the start. If the previous value is 200
    // and the current one 210, this step turns by 10. The previous entry may only be replaced
    // after the turn.
    transform->Rotate((*vec3Values)[2] - (*vec3Values)[3], coordSpace);
    (*vec3Values)[3] = (*vec3Values)[2];
    stepEnd = transform->get_eulerAngles();
    HandOverRotation();
}

// The physics engine makes the move or the turn in its own step. A body destroyed mid-tween
// leaves this step's move to the transform and the later steps to the frame update.
ScriptRef<OrvexEngine::Rigidbody> TweenKit::HandOverBody() {
    if (!drivesRigidbody) return nullptr;
    ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // A destroyed engine object can still be a non-null reference, so the engine's own test is
    // used here.
    if (!OrvexEngine::Object::op_Implicit(body)) {
        drivesRigidbody = false;
        return nullptr;
    }
    return body;
}
// Call it after the transform has been moved and both stepStart and stepEnd are set. It puts the
// transform back first, so the body itself covers the distance: for a step from 1 to 3, the
// transform returns to 1 and the body is told to move to 3. Without a body, the transform keeps
// its new position.
void TweenKit::HandOverPosition() {
    const ScriptRef<OrvexEngine::Rigidbody> body = HandOverBody();
    if (!body) return;
    get_transform()->set_position(stepStart);
    body->MovePosition(stepEnd);
}
void TweenKit::HandOverRotation() {
    const ScriptRef<OrvexEngine::Rigidbody> body = HandOverBody();
    if (!body) return;
    // Undoes the turn already shown on the transform, so the body still has it to make.
    get_transform()->set_eulerAngles(stepStart);
    body->MoveRotation(Quaternion::Euler(stepEnd));
}

}  // namespace Tween
