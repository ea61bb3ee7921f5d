/*
 * Begin takes the object's present scale as the start, and Apply writes a weighted mix of both
 * ends. When updateTable is set, Apply also finds a table among the parents, remembers it and
 * flags it for a new layout. The transform and table are looked up again only if the remembered
 * one is no longer alive.
 */
#include "Managed/UIToolkit/TweenScale.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITableLayout.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// Ends of one keep an unconfigured tween at normal size; zeros would shrink the object to nothing.
void TweenScale::ctor() {
    UITweener::ctor();
    from = Vector3(1, 1, 1);
    to = Vector3(1, 1, 1);
}

TweenScale::Vector3 TweenScale::get_scale() { return get_cachedTransform()->get_localScale(); }

void TweenScale::set_scale(Vector3 value) { get_cachedTransform()->set_localScale(value); }

// Without a table above, the request is dropped for good.
void TweenScale::Apply(float value, bool) {
    // Done before the table is considered, so the scale changes even when there is no table. From
    // 1 to 2, a value of 1.1 gives 2.1.
    set_scale(from * (1.0f - value) + to * value);
    if (!updateTable) return;
    if (!IsAlive(mTable)) {
        mTable = UITools::FindInParents<UITableLayout>(get_gameObject());
        if (!IsAlive(mTable)) {
            // Saves a search through the parents at every step; updateTable has to be set again
            // before another search is made.
            updateTable = false;
            return;
        }
    }
    // Only raises a flag; the layout itself is not done here.
    mTable->repositionNow = true;
}

ScriptRef<TweenScale> TweenScale::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Vector3 scale) {
    ScriptRef<TweenScale> comp = UITweener::Begin<TweenScale>(go, duration);
    comp->from = comp->get_scale();
    comp->to = scale;
    comp->JumpToEndWhenInstant();
    return comp;
}

ScriptRef<OrvexEngine::Transform> TweenScale::get_cachedTransform() {
    if (!IsAlive(mTrans)) mTrans = get_transform();
    return mTrans;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenScale, UIToolkit::kUIToolkitImage, "", "TweenScale") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Public, updateTable))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mTable))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_scale)).method(ORVEX_METHOD(Public, set_scale), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "scale"});
}
