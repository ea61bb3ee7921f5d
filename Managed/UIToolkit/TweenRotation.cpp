/*
 * The ends are kept as angles, and Apply turns both into quaternions at each step before blending
 * them. Begin fills the angles from the object's present rotation and the one it is given.
 * Rotations are relative to the parent, and the transform is fetched on first use.
 */
#include "Managed/UIToolkit/TweenRotation.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenRotation::ctor() { UITweener::ctor(); }

TweenRotation::Quaternion TweenRotation::get_rotation() { return get_cachedTransform()->get_localRotation(); }

void TweenRotation::set_rotation(Quaternion value) { get_cachedTransform()->set_localRotation(value); }

// A quaternion holds an orientation and not a number of turns: 0 and 360 degrees about one axis
// are the same end, so such a tween shows no full spin.
void TweenRotation::Apply(float value, bool) { set_rotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), value)); }

ScriptRef<TweenRotation> TweenRotation::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Quaternion rot) {
    ScriptRef<TweenRotation> comp = UITweener::Begin<TweenRotation>(go, duration);
    comp->from = comp->get_rotation().get_eulerAngles();
    comp->to = rot.get_eulerAngles();
    // Both angle sets must be stored first, as a jump to the end reads them.
    comp->JumpToEndWhenInstant();
    return comp;
}

ScriptRef<OrvexEngine::Transform> TweenRotation::get_cachedTransform() {
    if (!IsAlive(mTrans)) mTrans = get_transform();
    return mTrans;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenRotation, UIToolkit::kUIToolkitImage, "", "TweenRotation") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_rotation)).method(ORVEX_METHOD(Public, set_rotation), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "rot"});
}
