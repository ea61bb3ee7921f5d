/*
 * Moves, turns and scales an object from one transform to another, or from its own starting pose
 * when no start is given. Begin stores the two transforms, and Apply reads them at each step, so
 * ends that move during the tween are followed. Position and rotation are in world space, while
 * scale is local. On finishing, the object can be made a child of the end transform.
 */
#include "Managed/UIToolkit/TweenTransform.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void TweenTransform::ctor() { UITweener::ctor(); }

void TweenTransform::Apply(float value, bool isFinished) {
    // Without a living end there is nothing to blend toward, so the object stays where it is.
    if (!IsAlive(to)) return;
    // The pose is captured once, before the first write below; captured at every step, the start
    // would creep along with the object. It is taken even when from exists, and so is ready if
    // from is destroyed midway.
    if (!IsAlive(mTrans)) {
        mTrans = get_transform();
        mPos = mTrans->get_position();
        mRot = mTrans->get_rotation();
        mScale = mTrans->get_localScale();
    }
    const bool hasFrom = IsAlive(from);
    const Vector3 startPos = hasFrom ? from->get_position() : mPos;
    const Quaternion startRot = hasFrom ? from->get_rotation() : mRot;
    const Vector3 startScale = hasFrom ? from->get_localScale() : mScale;
    // From x 0 to x 10, a value of 0.25 gives 2.5. Position and scale can overshoot their ends.
    mTrans->set_position(startPos * (1.0f - value) + to->get_position() * value);
    mTrans->set_localScale(startScale * (1.0f - value) + to->get_localScale() * value);
    mTrans->set_rotation(Quaternion::Slerp(startRot, to->get_rotation(), value));
    // Comes last, so the world pose is written before the parent changes, and only on the
    // finishing step.
    if (isFinished && parentWhenFinished) mTrans->set_parent(to);
}

ScriptRef<TweenTransform> TweenTransform::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, const ScriptRef<Transform>& to) {
    // The null start makes Apply fall back on the captured pose.
    return Begin(go, duration, nullptr, to);
}

ScriptRef<TweenTransform> TweenTransform::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, const ScriptRef<Transform>& from,
                                                const ScriptRef<Transform>& to) {
    ScriptRef<TweenTransform> comp = UITweener::Begin<TweenTransform>(go, duration);
    comp->from = from;
    comp->to = to;
    // May apply the final pose, so both transforms have to be stored by now.
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

// Begin has two overloads, so each is registered with its full signature; the name alone would be
// ambiguous.
ORVEX_REGISTER(UIToolkit::TweenTransform, UIToolkit::kUIToolkitImage, "", "TweenTransform") {
    using Transform = OrvexEngine::Transform;
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Public, parentWhenFinished))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mPos)).field(ORVEX_FIELD(Private, mRot)).field(ORVEX_FIELD(Private, mScale))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Begin, ScriptRef<Self>(const ScriptRef<OrvexEngine::GameObject>&, float, const ScriptRef<Transform>&)),
             {"go", "duration", "to"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Begin, ScriptRef<Self>(const ScriptRef<OrvexEngine::GameObject>&, float, const ScriptRef<Transform>&,
                                                                  const ScriptRef<Transform>&)),
             {"go", "duration", "from", "to"});
}
