/*
 * Reacts to the first contact from the reaching layer by spending the collider, showing the hit
 * and raising Reached. Start fills the collider and animation references that the contact handler
 * and PlayOrVanish rely on.
 */
#include "Managed/Game/TutorialTarget.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialTarget::Start() {
    hitCollider = get_collider();
    // An animation assigned beforehand is kept; the object's own is only the fallback.
    if (!clipAnimation) clipAnimation = get_animation();
}

// A contact that still arrives once the collider is off finds the target spent: it reacts once.
void TutorialTarget::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (!other || other->get_gameObject()->get_layer() != kReachingLayer) return;
    if (hitCollider && !hitCollider->get_enabled()) return;
    // Switched off before the clip and the event, so a contact caused by a listener already finds
    // the target spent.
    if (hitCollider) hitCollider->set_enabled(false);
    LogLine("TutorialTarget: reached");
    PlayOrVanish();
    RaiseEvent(Reached);
}

void TutorialTarget::PlayOrVanish() {
    if (clipAnimation && clipSource) {
        const ScriptRef<ScriptString> clip = clipSource->get_name();
        // The source gives only its name, used as the clip's name. A target without that clip
        // would stay in place with nothing to show it was hit, so it is removed instead.
        if (clipAnimation->GetClip(clip)) {
            clipAnimation->Play(clip);
            return;
        }
    }
    Destroy(get_gameObject());
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialTarget, Game::kGameImage, "", "TutorialTarget") {
    c.field(ORVEX_FIELD(Public, hitCollider)).field(ORVEX_FIELD(Public, clipAnimation)).field(ORVEX_FIELD(Public, clipSource))
     .event(ORVEX_EVENT_OF(Public, Reached))
     .method(ORVEX_METHOD(Public, PlayOrVanish)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
