// The impulse kind: an elastic kick along the punch curve, zero at both ends of a pass. Position
// and rotation kicks apply their change since the previous step, so they add to other motion.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;
using Path = TweenKindRow::Path;
const TweenKindRow s_PunchPosition{&Arg::impulse, &Arg::place, Path::Any, &RunPrepare<&TweenKit::PreparePunchPosition>,
                                   &BindStep<"StepPunchPosition">};
const TweenKindRow s_PunchRotation{&Arg::impulse, &Arg::orientation, Path::Any, &RunPrepare<&TweenKit::PreparePunchRotation>,
                                   &BindStep<"StepPunchRotation">};
const TweenKindRow s_PunchScale{&Arg::impulse, &Arg::resize, Path::Any, &RunPrepare<&TweenKit::PreparePunchScale>,
                                &BindStep<"StepPunchScale">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, PreparePunchPosition)).method(ORVEX_METHOD(Public, StepPunchPosition))
     .method(ORVEX_METHOD(Public, PreparePunchRotation)).method(ORVEX_METHOD(Public, StepPunchRotation))
     .method(ORVEX_METHOD(Public, PreparePunchScale)).method(ORVEX_METHOD(Public, StepPunchScale));
}};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// [0] start, [1] amplitude, [2] current offset, [3] previous offset, and for a position kick
// [4] the world angles at the start.
void TweenKit::PreparePunchPosition() {
    const ScriptRef<Transform> transform = get_transform();
    vec3Values = ScriptArrayOf<Vector3>::Create(5);
    (*vec3Values)[0] = transform->get_position();
    (*vec3Values)[1] = Amplitude();
    (*vec3Values)[4] = transform->get_eulerAngles();
}
void TweenKit::PreparePunchRotation() {
    vec3Values = ScriptArrayOf<Vector3>::Create(4);
    (*vec3Values)[0] = get_transform()->get_eulerAngles();
    (*vec3Values)[1] = Amplitude();
}
void TweenKit::PreparePunchScale() {
    vec3Values = ScriptArrayOf<Vector3>::Create(3);
    (*vec3Values)[0] = get_transform()->get_localScale();
    (*vec3Values)[1] = Amplitude();
}

// A zero amplitude leaves its component of the offset untouched.
void TweenKit::PunchOffsets() {
    const Vector3 amplitude = (*vec3Values)[1];
    Vector3& offset = (*vec3Values)[2];
    const auto kick = [&](float a, float& component) {
        if (a > 0) component = PunchCurve(a, progress);
        else if (a < 0) component = -PunchCurve(-a, progress);
    };
    kick(amplitude.x, offset.x);
    kick(amplitude.y, offset.y);
    kick(amplitude.z, offset.z);
}

void TweenKit::StepPunchPosition() {
    const ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_position();
    // Facing a look target turns the object; the kick still moves along its start axes.
    const bool facing = args->Contains(Arg::lookAt());
    Vector3 facingAngles{};
    if (facing) {
        facingAngles = transform->get_eulerAngles();
        transform->set_eulerAngles((*vec3Values)[4]);
    }
    PunchOffsets();
    transform->Translate((*vec3Values)[2] - (*vec3Values)[3], coordSpace);
    (*vec3Values)[3] = (*vec3Values)[2];
    if (facing) transform->set_eulerAngles(facingAngles);
    stepEnd = transform->get_position();
    HandOverPosition();
}

void TweenKit::StepPunchRotation() {
    const ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_eulerAngles();
    PunchOffsets();
    transform->Rotate((*vec3Values)[2] - (*vec3Values)[3], coordSpace);
    (*vec3Values)[3] = (*vec3Values)[2];
    stepEnd = transform->get_eulerAngles();
    HandOverRotation();
}

void TweenKit::StepPunchScale() {
    PunchOffsets();
    get_transform()->set_localScale((*vec3Values)[0] + (*vec3Values)[2]);
}

}  // namespace Tween
