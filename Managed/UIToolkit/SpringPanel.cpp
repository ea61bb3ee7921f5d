/*
 * Begin finds or adds the spring on an object and gives it a target. Update then moves the
 * transform step by step until what is left is within the threshold, snaps to the target and
 * disables the component. Start caches the transform and panels that Update works on, so it has to
 * run first.
 */
#include "Managed/UIToolkit/SpringPanel.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void SpringPanel::ctor() { strength = 10.0f; }

void SpringPanel::Start() {
    panel = GetComponent<UIPanel>();
    draggablePanel = GetComponent<UIDraggablePanel>();
    cachedTransform = get_transform();
}

void SpringPanel::Update() {
    const float delta = UpdateRealTimeDelta();
    const Vector3 before = cachedTransform->get_localPosition();
    // Half a percent of the distance still to go, so 200 units away gives 1. A spring that starts
    // on its target gets 0, which is why the arrival test below uses >=.
    if (threshold == 0.0f) threshold = (target - before).get_magnitude() * 0.005f;
    Vector3 after = UIMath::SpringLerp(before, target, strength, delta);
    bool finished = false;
    if (threshold >= (target - after).get_magnitude()) {
        after = target;
        set_enabled(false);
        finished = true;
    }
    cachedTransform->set_localPosition(after);
    if (IsAlive(panel)) {
        // Measured after the snap, so the last step shifts the clip range by the full amount too.
        // Moving +10 in x takes 10 off range.x.
        const Vector3 moved = after - before;
        OrvexEngine::Vector4 range = panel->get_clipRange();
        range.x -= moved.x;
        range.y -= moved.y;
        panel->set_clipRange(range);
    }
    if (IsAlive(draggablePanel)) draggablePanel->UpdateScrollbars(false);
    // Invoked last, with the component already off, so a callback that calls Begin here gets a new
    // threshold and a spring that stays enabled.
    if (finished && onFinished) onFinished->Invoke();
}

ScriptRef<SpringPanel> SpringPanel::Begin(const ScriptRef<OrvexEngine::GameObject>& go, Vector3 pos, float strength) {
    ScriptRef<SpringPanel> sp = go->GetComponent<SpringPanel>();
    if (!IsAlive(sp)) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    // A caller that wants a callback has to set it on the returned component, after this call.
    sp->onFinished = nullptr;
    if (!sp->get_enabled()) {
        sp->threshold = 0.0f;
        sp->set_enabled(true);
    }
    return sp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::SpringPanel, UIToolkit::kUIToolkitImage, "", "SpringPanel") {
    c.field(ORVEX_FIELD(Public, onFinished)).field(ORVEX_FIELD(Private, panel)).field(ORVEX_FIELD(Private, cachedTransform)).field(ORVEX_FIELD(Private, draggablePanel))
     .field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, strength)).field(ORVEX_FIELD(Private, threshold))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "pos", "strength"});
}
