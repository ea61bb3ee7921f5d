/*
 * Doubles the object's size and paints it green while a tracker that detected it also lists it
 * among its targets. Start keeps the original colour and binds the handlers to the Targetable on
 * the same object. Detection starts a WatchTracker coroutine, and losing detection stops the
 * coroutines and restores the look. Hits take a separate path that can set `destroyed`, the flag
 * that also ends the watch loop.
 */
#include "Managed/Game/Demos/PollingTargetDummy.h"

#include "Managed/Game/Demos/DummyHits.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::Targetable;
using OrvexEngine::Vector3;

void PollingTargetDummy::ctor() { hitPoints = 100; }

void PollingTargetDummy::Start() {
    // Read before the handlers are bound, since a watch tints the material and ResetLook needs the
    // untinted colour.
    savedColor = get_renderer()->get_material()->get_color();
    ScriptRef<Targetable> targetable = GetComponent<Targetable>();
    targetable->add_onDetected(BindDelegate<Targetable::TrackerHandler>(this, "OnDetected"));
    targetable->add_onNotDetected(BindDelegate<Targetable::TrackerHandler>(this, "OnNotDetected"));
    targetable->add_onHitCollider(BindDelegate<Targetable::HitColliderHandler>(this, "OnHit"));
}

void PollingTargetDummy::OnDetected(const ScriptRef<Plugins::TargetTracker>& tracker) {
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(WatchTracker(tracker).TakeObject()));
}

void PollingTargetDummy::OnNotDetected(const ScriptRef<Plugins::TargetTracker>&) {
    // Stopped first, so that no watch is left to put the green look back after the reset.
    StopAllCoroutines();
    ResetLook();
}

// The scale goes back to 1 on each axis, not to a saved value, so this expects a dummy whose own
// local scale is 1.
void PollingTargetDummy::ResetLook() {
    get_transform()->set_localScale(Vector3(1, 1, 1));
    get_renderer()->get_material()->set_color(savedColor);
}

Enumerator PollingTargetDummy::WatchTracker(ScriptRef<Plugins::TargetTracker> tracker) {
    while (!destroyed) {
        const Plugins::TargetKit::Target self(get_transform(), tracker);
        if (tracker->get_targets()->Contains(self)) {
            get_transform()->set_localScale(Vector3(2, 2, 2));
            get_renderer()->get_material()->set_color(OrvexEngine::Color::get_green());
        } else {
            ResetLook();
        }
        // The empty reference is yielded to wait for the next frame; without a yield the loop
        // would hold up the frame it started in.
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

void PollingTargetDummy::OnHit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target,
                               const ScriptRef<OrvexEngine::Collider>& collider) {
    // Once the flag is set, later hits no longer reach ApplyDummyHit.
    if (!destroyed) destroyed = ApplyDummyHit(*this, hitPoints, debrisPrefab, effects, collider);
}

}  // namespace Game

ORVEX_REGISTER(Game::PollingTargetDummy, Game::kGameImage, "", "PollingTargetDummy") {
    c.field(ORVEX_FIELD(Public, debrisPrefab)).field(ORVEX_FIELD(Public, hitPoints)).field(ORVEX_FIELD(Private, savedColor))
     .field(ORVEX_FIELD(Private, destroyed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, OnDetected), {"tracker"}).method(ORVEX_METHOD(Public, OnNotDetected), {"tracker"})
     .method(ORVEX_METHOD(Public, OnHit), {"effects", "target", "collider"})
     .method(ORVEX_METHOD(Private, WatchTracker), {"tracker"});
}
