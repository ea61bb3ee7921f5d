// The jitter kind: each step puts the object back at its start and adds a random offset whose
// bound shrinks linearly to nothing at the end.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;
using Path = TweenKindRow::Path;
// Shakes an object's position, scale or rotation around the value it had when the tween was
// prepared. Each Prepare method reads that value and passes it to PrepareShake, which stores it
// with the amplitude in vec3Values, so it must run before any step. The steps draw from
// ShakeOffset and build on the stored start rather than on the last result, so offsets do not pile
// up. Position and rotation steps finish with the rigidbody hand-over; the scale step writes only
// the transform.
const TweenKindRow s_ShakePosition{&Arg::jitter, &Arg::place, Path::Any, &RunPrepare<&TweenKit::PrepareShakePosition>,
                                   &BindStep<"StepShakePosition">};
const TweenKindRow s_ShakeScale{&Arg::jitter, &Arg::resize, Path::Any, &RunPrepare<&TweenKit::PrepareShakeScale>,
                                &BindStep<"StepShakeScale">};
const TweenKindRow s_ShakeRotation{&Arg::jitter, &Arg::orientation, Path::Any, &RunPrepare<&TweenKit::PrepareShakeRotation>,
                                   &BindStep<"StepShakeRotation">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, PrepareShakePosition)).method(ORVEX_METHOD(Public, StepShakePosition))
     .method(ORVEX_METHOD(Public, PrepareShakeScale)).method(ORVEX_METHOD(Public, StepShakeScale))
     .method(ORVEX_METHOD(Public, PrepareShakeRotation)).method(ORVEX_METHOD(Public, StepShakeRotation));
}};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// [0] start, [1] amplitude, [2] current offset.
void TweenKit::PrepareShake(Vector3 start) {
    // The amplitude is worked out once, here, and the steps read the stored copy.
    vec3Values = ScriptArrayOf<Vector3>::Create(3);
    (*vec3Values)[0] = start;
    (*vec3Values)[1] = Amplitude();
}

void TweenKit::PrepareShakePosition() {
    const ScriptRef<Transform> transform = get_transform();
    // StepShakePosition restores this value in the same space, so both have to follow useLocal.
    PrepareShake(useLocal ? transform->get_localPosition() : transform->get_position());
}
void TweenKit::PrepareShakeScale() { PrepareShake(get_transform()->get_localScale()); }
void TweenKit::PrepareShakeRotation() { PrepareShake(get_transform()->get_eulerAngles()); }

// Drawn in the order x, y, z within +-amplitude x (1 - progress).
Vector3 TweenKit::ShakeOffset() {
    const Vector3 amplitude = (*vec3Values)[1];
    // With an amplitude of 2 and progress 0.75, a quarter remains and the offset lies between -0.5
    // and 0.5. At progress 1 both bounds are 0.
    const float remaining = 1 - progress;
    // Separate statements fix the order of the draws; as constructor arguments they could be
    // evaluated in any order. An axis of zero amplitude still makes its call.
    const float x = OrvexEngine::Random::Range(-amplitude.x * remaining, amplitude.x * remaining);
    const float y = OrvexEngine::Random::Range(-amplitude.y * remaining, amplitude.y * remaining);
    const float z = OrvexEngine::Random::Range(-amplitude.z * remaining, amplitude.z * remaining);
    (*vec3Values)[2] = Vector3(x, y, z);
    return (*vec3Values)[2];
}

void TweenKit::StepShakePosition() {
    const ScriptRef<Transform> transform = get_transform();
    // World position even for a local shake, since the hand-over moves the body in world space. It
    // has to be read before the reset below.
    stepStart = transform->get_position();
    if (useLocal) {
        transform->set_localPosition((*vec3Values)[0]);
        const Vector3 offset = ShakeOffset();
        transform->set_localPosition(transform->get_localPosition() + offset);
    } else {
        transform->set_position((*vec3Values)[0]);
        const Vector3 offset = ShakeOffset();
        transform->set_position(transform->get_position() + offset);
    }
    // Taken after the offset is applied, so it includes any parent transform in a local shake.
    stepEnd = transform->get_position();
    HandOverPosition();
}

void TweenKit::StepShakeScale() {
    const ScriptRef<Transform> transform = get_transform();
    // Without this reset the offset would add to the previous step's. At progress 1 the offset is
    // zero, which leaves the start scale with no separate final write.
    transform->set_localScale((*vec3Values)[0]);
    const Vector3 offset = ShakeOffset();
    transform->set_localScale(transform->get_localScale() + offset);
}

void TweenKit::StepShakeRotation() {
    const ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_eulerAngles();
    // Rotate turns from the current angles, so the start has to be restored first.
    transform->set_eulerAngles((*vec3Values)[0]);
    transform->Rotate(ShakeOffset(), coordSpace);
    // Read back from the transform, because a turn applied in coordSpace need not equal the start
    // angles plus the offset.
    stepEnd = transform->get_eulerAngles();
    HandOverRotation();
}

}  // namespace Tween
