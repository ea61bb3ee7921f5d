/*
 * Reacts to a tracker's events on the Targetable beside it. Start saves the material's colour and
 * binds the handlers: detection enlarges and recolours the dummy, its loss undoes both, and a hit
 * goes to ApplyDummyHit. The `destroyed` flag is shared by all the handlers, and once it is set
 * none of them touches the object again. A Targetable and a renderer must be on the same object,
 * as Start uses both unchecked.
 */
#include "Managed/Game/Demos/TargetDummy.h"

#include "Managed/Game/Demos/DummyHits.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/Targetable.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::Targetable;
using OrvexEngine::Vector3;

void TargetDummy::ctor() { hitPoints = 100; }

void TargetDummy::Start() {
    // Saved before any handler is bound, because Highlight overwrites the material's colour and
    // RestoreColor has nothing else to go back to.
    savedColor = get_renderer()->get_material()->get_color();
    ScriptRef<Targetable> targetable = GetComponent<Targetable>();
    // Size and colour are separate handlers on the same event, and each has its counterpart on the
    // not-detected event. A new detection effect needs its undoing bound there too.
    targetable->add_onDetected(BindDelegate<Targetable::TrackerHandler>(this, "Enlarge"));
    targetable->add_onDetected(BindDelegate<Targetable::TrackerHandler>(this, "Highlight"));
    targetable->add_onNotDetected(BindDelegate<Targetable::TrackerHandler>(this, "ResetScale"));
    targetable->add_onNotDetected(BindDelegate<Targetable::TrackerHandler>(this, "RestoreColor"));
    targetable->add_onHitCollider(BindDelegate<Targetable::HitColliderHandler>(this, "OnHit"));
}

void TargetDummy::Enlarge(const ScriptRef<Plugins::TargetTracker>&) {
    if (!destroyed) get_transform()->set_localScale(Vector3(2, 2, 2));
}
void TargetDummy::Highlight(const ScriptRef<Plugins::TargetTracker>&) {
    if (!destroyed) get_renderer()->get_material()->set_color(OrvexEngine::Color::get_green());
}
void TargetDummy::ResetScale(const ScriptRef<Plugins::TargetTracker>&) {
    // The scale returns to a fixed 1, not to one saved at Start as the colour is, so a dummy
    // placed at another scale ends at 1 after its first detection.
    if (!destroyed) get_transform()->set_localScale(Vector3(1, 1, 1));
}
void TargetDummy::RestoreColor(const ScriptRef<Plugins::TargetTracker>&) {
    if (!destroyed) get_renderer()->get_material()->set_color(savedColor);
}

void TargetDummy::OnHit(const ScriptRef<Plugins::TargetKit::HitEffectList>& effects, Plugins::TargetKit::Target,
                        const ScriptRef<OrvexEngine::Collider>& collider) {
    // Hits that arrive after the dummy broke are dropped here, so they are neither logged nor
    // applied a second time.
    if (destroyed) return;
    OrvexEngine::Debug::Log(ScriptRef<ScriptObject>::FromObject(collider.Object()));
    // The result becomes the flag: false leaves the dummy reacting to further events, while true
    // silences every handler for good, since nothing here clears it.
    destroyed = ApplyDummyHit(*this, hitPoints, debrisPrefab, effects, collider);
}

}  // namespace Game

ORVEX_REGISTER(Game::TargetDummy, Game::kGameImage, "", "TargetDummy") {
    c.field(ORVEX_FIELD(Public, debrisPrefab)).field(ORVEX_FIELD(Public, hitPoints)).field(ORVEX_FIELD(Private, savedColor))
     .field(ORVEX_FIELD(Private, destroyed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, Enlarge), {"tracker"}).method(ORVEX_METHOD(Public, Highlight), {"tracker"})
     .method(ORVEX_METHOD(Public, ResetScale), {"tracker"}).method(ORVEX_METHOD(Public, RestoreColor), {"tracker"})
     .method(ORVEX_METHOD(Public, OnHit), {"effects", "target", "collider"});
}
