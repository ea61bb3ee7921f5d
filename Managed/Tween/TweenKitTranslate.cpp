// The translate tweens toward a place and by an amount, and the axis keys' replacement of
// components that the follow helpers share.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"

namespace Tween {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {

// Slots of vec3Values for the shift tween. kShiftEntries must stay last, since its value, 5, is
// the array length. The toward tween indexes its own three slots as 0, 1 and 2, in the same order
// as kStart, kEnd and kCurrent.
enum ShiftEntry { kStart, kEnd, kCurrent, kPrevious, kStartAngles, kShiftEntries };

}}  // namespace ::ORVEX_FILE_ID

void TweenKit::PrepareTranslateToward() {
    vec3Values = ScriptArrayOf<Vector3>::Create(3);
    ScriptRef<Transform> transform = get_transform();
    const Vector3 start = useLocal ? transform->get_localPosition() : transform->get_position();
    // The end begins as the start, so an axis without a key, or a place of a type not tested
    // below, adds no movement.
    Vector3 end = start;
    if (HasArg(args, Arg::place())) {
        ScriptRef<ScriptObject> place = ArgOf(args, Arg::place());
        if (IsExactly<Transform>(place)) end = script_cast<Transform>(place)->get_position();
        else if (IsExactly<Vector3>(place)) end = Unbox<Vector3>(place);
    } else {
        // Axis keys are absolute here: from (1, 2, 3) with just the y key at 10, the end is (1,
        // 10, 3).
        end = AxisOverrides(args, end);
    }
    (*vec3Values)[0] = start;
    (*vec3Values)[1] = end;
    if (ArgFlag(args, Arg::faceAlongPath())) SetArg(args, Arg::lookAt(), Box(end));
    // Needs the final end point, so it comes after all the choices above.
    DurationFromSpeed(Vector3::Distance(start, end));
}

void TweenKit::StepTranslateToward() {
    ScriptRef<Transform> transform = get_transform();
    // stepStart and stepEnd are both world positions even when the move is local, so
    // HandOverPosition finds the two in one space.
    stepStart = transform->get_position();
    Vector3 current = EaseEach((*vec3Values)[0], (*vec3Values)[1]);
    (*vec3Values)[2] = current;
    // At full progress the stored end replaces the eased value, so the object lands exactly on it
    // whatever the easing returned. Slot 2 still holds the eased value.
    if (progress == 1) current = (*vec3Values)[1];
    if (useLocal) transform->set_localPosition(current);
    else transform->set_position(current);
    stepEnd = transform->get_position();
    HandOverPosition();
}

void TweenKit::PrepareTranslateShift() {
    using namespace ORVEX_FILE_ID;
    vec3Values = ScriptArrayOf<Vector3>::Create(kShiftEntries);
    ScriptRef<Transform> transform = get_transform();
    (*vec3Values)[kStartAngles] = transform->get_eulerAngles();
    // Start and end serve as a running scale here: the step applies differences between eased
    // values and never writes these positions to the transform. kPrevious equals the start, so the
    // first difference counts from zero movement.
    const Vector3 start = transform->get_position();
    (*vec3Values)[kStart] = (*vec3Values)[kEnd] = (*vec3Values)[kPrevious] = start;
    Vector3 end = start;
    // A whole vector wins over the axis keys, which are then not read.
    if (HasArg(args, Arg::amount())) {
        end = start + ArgValue<Vector3>(args, Arg::amount());
    } else {
        // Axis keys are amounts here: start.x 4 with a key of 3 ends at 7, where AxisOverrides
        // would give 3.
        if (HasArg(args, Arg::axisX())) end.x = start.x + ArgFloat(args, Arg::axisX());
        if (HasArg(args, Arg::axisY())) end.y = start.y + ArgFloat(args, Arg::axisY());
        if (HasArg(args, Arg::axisZ())) end.z = start.z + ArgFloat(args, Arg::axisZ());
    }
    (*vec3Values)[kEnd] = end;
    if (ArgFlag(args, Arg::faceAlongPath())) SetArg(args, Arg::lookAt(), Box(end));
    DurationFromSpeed(Vector3::Distance(start, end));
}

void TweenKit::StepTranslateShift() {
    using namespace ORVEX_FILE_ID;
    ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_position();
    // While the object turns toward its look target, the move keeps the starting orientation's axes.
    const bool facing = HasArg(args, Arg::lookAt());
    const Vector3 turned = transform->get_eulerAngles();
    if (facing) transform->set_eulerAngles((*vec3Values)[kStartAngles]);
    const Vector3 current = EaseEach((*vec3Values)[kStart], (*vec3Values)[kEnd]);
    (*vec3Values)[kCurrent] = current;
    // Moves by what was gained since the last step: eased x values of 4 and then 7 give a second
    // move of 3. Because it adds to the present position, movement from elsewhere between steps is
    // kept.
    transform->Translate(current - (*vec3Values)[kPrevious], coordSpace);
    (*vec3Values)[kPrevious] = current;
    // Puts back the rotation the object had on entry, so the starting angles apply to the move
    // alone.
    if (facing) transform->set_eulerAngles(turned);
    stepEnd = transform->get_position();
    HandOverPosition();
}

// Works on its own copy of value; components without a key come back unchanged.
Vector3 TweenKit::AxisOverrides(const Args& table, Vector3 value) {
    if (HasArg(table, Arg::axisX())) value.x = ArgFloat(table, Arg::axisX());
    if (HasArg(table, Arg::axisY())) value.y = ArgFloat(table, Arg::axisY());
    if (HasArg(table, Arg::axisZ())) value.z = ArgFloat(table, Arg::axisZ());
    return value;
}


}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

// The step is bound by its name as text, which has to match the method registered in s_Members
// below.
const TweenKindRow s_TranslateTowardRow{&Arg::translate, &Arg::toValue, TweenKindRow::Path::Absent,
                                        &RunPrepare<&TweenKit::PrepareTranslateToward>, &BindStep<"StepTranslateToward">};
const TweenKindRow s_TranslateShiftRelativeRow{&Arg::translate, &Arg::relative, TweenKindRow::Path::Any,
                                               &RunPrepare<&TweenKit::PrepareTranslateShift>, &BindStep<"StepTranslateShift">};
// Additive shares the prepare and step of the relative row, so a change to either method affects
// both.
const TweenKindRow s_TranslateShiftAdditiveRow{&Arg::translate, &Arg::additive, TweenKindRow::Path::Any,
                                               &RunPrepare<&TweenKit::PrepareTranslateShift>, &BindStep<"StepTranslateShift">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, StepTranslateToward)).method(ORVEX_METHOD(Public, StepTranslateShift));
}};

}}  // namespace ::ORVEX_FILE_ID
