/*
 * Begin records where the object is now as the start, and Apply writes a weighted mix of both ends
 * to the transform. The position is relative to the parent throughout, so the end passed to Begin
 * must be too. The transform is fetched on first use and kept.
 */
#include "Managed/UIToolkit/TweenPosition.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenPosition::ctor() { UITweener::ctor(); }

TweenPosition::Vector3 TweenPosition::get_position() { return get_cachedTransform()->get_localPosition(); }

void TweenPosition::set_position(Vector3 value) { get_cachedTransform()->set_localPosition(value); }

// With x going from 0 to 100, a value of 1.1 gives 110.
void TweenPosition::Apply(float value, bool) { set_position(from * (1.0f - value) + to * value); }

ScriptRef<TweenPosition> TweenPosition::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Vector3 pos) {
    ScriptRef<TweenPosition> comp = UITweener::Begin<TweenPosition>(go, duration);
    // Read afresh on every call, so a tween begun in mid-flight goes on from where the object
    // stands.
    comp->from = comp->get_position();
    comp->to = pos;
    comp->JumpToEndWhenInstant();
    return comp;
}

ScriptRef<OrvexEngine::Transform> TweenPosition::get_cachedTransform() {
    if (!IsAlive(mTrans)) mTrans = get_transform();
    return mTrans;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenPosition, UIToolkit::kUIToolkitImage, "", "TweenPosition") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_position)).method(ORVEX_METHOD(Public, set_position), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "pos"});
}
