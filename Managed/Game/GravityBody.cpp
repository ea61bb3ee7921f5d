/*
 * Gives a body its pull from an attractor in place of the engine's gravity, and keeps a count of
 * its ground contacts. Start prepares the rigid body once, each fixed step lets the attractor act
 * on it, and collision messages adjust the count after IsGround has checked the tag.
 */
#include "Managed/Game/GravityBody.h"

#include "Managed/Game/FauxGravityAttractor.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GravityBody::Start() { SetUpBody(); }
// The engine's messages only forward. The physics step and the ground handlers are virtual, so a
// derived class changes the behaviour there and leaves the message methods alone.
void GravityBody::FixedUpdate() { PhysicsStep(); }
void GravityBody::OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) { OnGroundEnter(collision); }
void GravityBody::OnCollisionExit(const ScriptRef<OrvexEngine::Collision>& collision) { OnGroundExit(collision); }

// Only the attractor moves and turns the body.
void GravityBody::SetUpBody() {
    ScriptRef<OrvexEngine::Rigidbody> rigidbody = get_rigidbody();
    rigidbody->WakeUp();
    rigidbody->set_useGravity(false);
    rigidbody->set_freezeRotation(true);
}

void GravityBody::PhysicsStep() {
    // With no attractor the step does nothing, and as SetUpBody turned the engine's gravity off,
    // the body then feels no pull.
    if (attractor) attractor->Attract(ScriptRef<GravityBody>(this));
}

void GravityBody::OnGroundEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    if (!IsGround(collision)) return;
    // A count and not a flag, because several ground colliders can touch at once: with two
    // touched, leaving one gives 1 and the body is still grounded.
    ++groundContacts;
    LogLine("GravityBody: touching the ground");
}

void GravityBody::OnGroundExit(const ScriptRef<OrvexEngine::Collision>& collision) {
    // The check for 0 keeps an exit that had no counted enter from making the count negative.
    if (!IsGround(collision) || groundContacts <= 0) return;
    --groundContacts;
    LogLine("GravityBody: left the ground");
}

int32_t GravityBody::GetGroundContacts() { return groundContacts; }

// A party destroyed while touching ends its touch with no collider: nothing tells what it was.
bool GravityBody::IsGround(const ScriptRef<OrvexEngine::Collision>& collision) {
    if (!IsLive(collision->get_collider())) return false;
    return ToUtf8(collision->get_gameObject()->get_tag()) == Names::kGroundTag;
}

}  // namespace Game

ORVEX_REGISTER(Game::GravityBody, Game::kGameImage, "", "GravityBody") {
    c.field(ORVEX_FIELD(Public, attractor)).field(ORVEX_FIELD(Protected, groundContacts))
     .method(ORVEX_METHOD(Public, PhysicsStep))
     .method(ORVEX_METHOD(Public, OnGroundExit), {"collision"}).method(ORVEX_METHOD(Public, OnGroundEnter), {"collision"})
     .method(ORVEX_METHOD(Public, GetGroundContacts))
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, FixedUpdate))
     .method(ORVEX_METHOD(Public, OnCollisionEnter), {"collision"})
     .method(ORVEX_METHOD(Public, OnCollisionExit), {"collision"});
}
