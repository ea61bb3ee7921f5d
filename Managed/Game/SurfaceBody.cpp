/*
 * Turns jump and launch requests into a velocity along the body's up axis, removes the sideways
 * part and then has the attractor pull the body. Jump and RequestLaunch only record a request;
 * nothing moves until DriveStep reads the flags, so it has to run on every physics step. Collision
 * callbacks sort contacts by tag: ground goes to the base class, obstacles change the front and
 * back counters, and the rest is raised as events. Those counters feed back into DriveStep, where
 * a blocked face doubles the pull.
 */
#include "Managed/Game/SurfaceBody.h"

#include <algorithm>
#include <string>

#include "Managed/Game/FauxGravityAttractor.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/VYRNObstacle.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kJumpSound = 24;
constexpr int32_t kLandSound = 25;
// These two numbers are compared with the obstacle's Face after a cast to int, so they must stay
// in step with that enumeration.
constexpr int32_t kBackFace = 3;
constexpr int32_t kFrontFace = 4;

bool HasTag(const ScriptRef<OrvexEngine::Collision>& collision, const char* tag) {
    return ToUtf8(collision->get_gameObject()->get_tag()) == tag;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector3;

void SurfaceBody::ctor() {
    HighJumpScale = 1.0f;
    LowJumpScale = 0.7f;
    JumpScale = 1.0f;
    // Starting with a launch pending makes the first DriveStep that finds a rigidbody replace its
    // velocity with up times LaunchSpeed.
    LaunchPending = true;
    InstantJump = true;
    RampDuration = 0.5f;
    GroundMask = 1024;
}

// The request and its sound need ground contact, but the scale is stored even in the air.
// DriveStep reads JumpScale on every ramp step, so a call during a ramp changes the strength of
// what is left of it.
void SurfaceBody::Jump(bool high) {
    if (groundContacts > 0) {
        JumpRequested = true;
        SoundManager::PlaySound(kJumpSound, nullptr);
    }
    JumpScale = high ? HighJumpScale : LowJumpScale;
}

// Sets only the flag: the speed comes from LaunchSpeed, which the caller has to fill in before the
// next DriveStep, because each launch resets it to zero.
void SurfaceBody::RequestLaunch() {
    if (groundContacts > 0) LaunchPending = true;
}

// Deliberately does nothing, so a call through the base type applies no pull; the pull comes from
// Attract at the end of DriveStep.
void SurfaceBody::PhysicsStep() {}

void SurfaceBody::DriveStep() {
    ScriptRef<OrvexEngine::Rigidbody> rigidbody = get_rigidbody();
    if (!rigidbody) return;
    const Vector3 up = get_transform()->get_up();
    // A launch wins over a jump asked for in the same step, because the request is cleared before
    // the jump branch below can see it. Flag and speed are used up here, so one request launches
    // once.
    if (LaunchPending) {
        JumpRequested = false;
        rigidbody->set_velocity(up * LaunchSpeed);
        LaunchSpeed = 0.0f;
        LaunchPending = false;
    }
    if (Ramping) {
        // t grows from 0 to 1 over RampDuration. With the default 0.5 seconds, a low jump at 0.25
        // seconds has t = 0.5 and moves at 0.7 * 0.5 = 0.35 of JumpSpeed. Once t passes 1 the
        // velocity is no longer written, and JumpRequested, held true during the ramp, is cleared
        // so that no second ramp starts.
        const float t = (OrvexEngine::Time::get_time() - RampStart) / RampDuration;
        if (t > 1.0f) {
            Ramping = false;
            JumpRequested = false;
        } else {
            rigidbody->set_velocity(up * (JumpSpeed * JumpScale * t));
            const Vector3 v = rigidbody->get_velocity();
            LogLine("SurfaceBody: ramp velocity " + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z));
        }
    } else if (JumpRequested) {
        // An instant jump gets its full speed in this step and keeps its direction in LaunchUp.
        // The other kind only notes the start time here; its first velocity is written by the next
        // step.
        if (InstantJump) {
            rigidbody->set_velocity(up * (JumpSpeed * JumpScale));
            JumpRequested = false;
            LaunchUp = up;
        } else {
            RampStart = OrvexEngine::Time::get_time();
            Ramping = true;
        }
    }
    // Runs after the jump code so that it filters whatever velocity was chosen above. The up
    // direction has no local x part, so a jump loses no speed to it.
    rigidbody->set_velocity(WithoutSideways(rigidbody->get_velocity()));
    if (!attractor) return;
    const ScriptRef<GravityBody> self(this);
    attractor->Attract(self);
    // A second pull in the same step while an obstacle face blocks the body ahead or behind.
    if (FrontBlocked >= 1 || BackBlocked >= 1) attractor->Attract(self);
}

// The body never slides sideways: its local x component is dropped.
Vector3 SurfaceBody::WithoutSideways(Vector3 velocity) {
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    Vector3 local = transform->InverseTransformDirection(velocity);
    local.x = 0.0f;
    return transform->TransformDirection(local);
}

// The landing sound plays for each ground collision that begins, not just for the first after a
// jump.
void SurfaceBody::OnGroundEnter(const ScriptRef<OrvexEngine::Collision>& collision) {
    if (HasTag(collision, Names::kGroundTag)) {
        GravityBody::OnGroundEnter(collision);
        SoundManager::PlaySound(kLandSound, nullptr);
    } else if (HasTag(collision, Names::kObstacleTag)) {
        CountFace(collision, 1);
    } else {
        RaiseEvent(TouchBegan, collision);
    }
}

void SurfaceBody::OnGroundExit(const ScriptRef<OrvexEngine::Collision>& collision) {
    if (HasTag(collision, Names::kGroundTag)) GravityBody::OnGroundExit(collision);
    else if (HasTag(collision, Names::kObstacleTag)) CountFace(collision, -1);
    else RaiseEvent(TouchEnded, collision);
}

// Takes step as +1 on enter and -1 on exit. Obstacles without the component and faces other than
// the two constants change nothing. The floor at zero absorbs an exit whose enter was never
// counted: 0 - 1 stays 0, so the next enter still gives 1.
void SurfaceBody::CountFace(const ScriptRef<OrvexEngine::Collision>& collision, int32_t step) {
    ScriptRef<VYRNObstacle> obstacle = collision->get_gameObject()->GetComponent<VYRNObstacle>();
    if (!obstacle) return;
    const int32_t face = static_cast<int32_t>(obstacle->Face);
    int32_t* counter = face == kBackFace ? &BackBlocked : face == kFrontFace ? &FrontBlocked : nullptr;
    if (counter) *counter = std::max(0, *counter + step);
}

// These four change the counters directly, without the floor CountFace applies, so each decrement
// has to be paired with an earlier increment.
void SurfaceBody::IncrementFrontBlocked() { ++FrontBlocked; }
void SurfaceBody::DecrementFrontBlocked() { --FrontBlocked; }
void SurfaceBody::IncrementBackBlocked() { ++BackBlocked; }
void SurfaceBody::DecrementBackBlocked() { --BackBlocked; }

}  // namespace Game

ORVEX_REGISTER(Game::SurfaceBody, Game::kGameImage, "", "SurfaceBody") {
    c.field(ORVEX_FIELD(Public, HighJumpScale)).field(ORVEX_FIELD(Public, LowJumpScale)).field(ORVEX_FIELD(Public, JumpScale))
     .field(ORVEX_FIELD(Public, LaunchPending)).field(ORVEX_FIELD(Public, LaunchSpeed)).field(ORVEX_FIELD(Public, Ramping))
     .field(ORVEX_FIELD(Public, LaunchUp)).field(ORVEX_FIELD(Public, InstantJump)).field(ORVEX_FIELD(Public, RampStart))
     .field(ORVEX_FIELD(Public, RampDuration)).field(ORVEX_FIELD(Public, GroundMask)).field(ORVEX_FIELD(Public, FrontBlocked))
     .field(ORVEX_FIELD(Public, BackBlocked)).field(ORVEX_FIELD(Public, InAir)).field(ORVEX_FIELD(Public, ContactTag))
     .field(ORVEX_FIELD(Public, CollisionPoint)).field(ORVEX_FIELD(Public, RotationReference))
     .field(ORVEX_FIELD(Public, JumpSpeed)).field(ORVEX_FIELD(Public, JumpRequested))
     .event(ORVEX_EVENT_OF(Public, TouchBegan)).event(ORVEX_EVENT_OF(Public, TouchEnded))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Jump), {"high"})
     .method(ORVEX_METHOD(Public, RequestLaunch)).method(ORVEX_METHOD(Public, DriveStep))
     .method(ORVEX_METHOD(Public, PhysicsStep))
     .method(ORVEX_METHOD(Public, OnGroundEnter), {"collision"}).method(ORVEX_METHOD(Public, OnGroundExit), {"collision"})
     .method(ORVEX_METHOD(Public, IncrementFrontBlocked)).method(ORVEX_METHOD(Public, DecrementFrontBlocked))
     .method(ORVEX_METHOD(Public, IncrementBackBlocked)).method(ORVEX_METHOD(Public, DecrementBackBlocked));
}
