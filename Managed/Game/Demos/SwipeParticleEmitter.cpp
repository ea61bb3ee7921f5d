/*
 * Turns a swipe into one burst of particles. Start settles which emitter is used and stops its
 * continuous emission, Emit aims that emitter, sets its speed and fires it, and EmitOn is the way
 * in for callers that hold only a game object. Start has to run before Emit when `emitter` was
 * left unassigned, since Emit uses it unchecked.
 */
#include "Managed/Game/Demos/SwipeParticleEmitter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void SwipeParticleEmitter::ctor() {
    baseSpeed = 4;
    swipeVelocityScale = 0.001f;
}

void SwipeParticleEmitter::Start() {
    // An emitter assigned beforehand wins; the object's own is only the fallback.
    if (!Object::op_Implicit(emitter)) emitter = get_particleEmitter();
    emitter->set_emit(false);
}

void SwipeParticleEmitter::Emit(SwipeDirection direction, float velocity) {
    Vector3 towards = Vector3::get_left();
    if (direction == SwipeDirection::Up) towards = Vector3::get_up();
    else if (direction == SwipeDirection::Down) towards = Vector3::get_down();
    else if (direction == SwipeDirection::Right) towards = Vector3::get_right();
    // Aiming turns the emitter's forward axis towards the swipe, so the speed below needs to go
    // into local z alone.
    emitter->get_transform()->set_rotation(OrvexEngine::Quaternion::LookRotation(towards));
    Vector3 local = emitter->get_localVelocity();
    // With the constructor's values a swipe of 1000 pixels a second gives 4 * 0.001 * 1000 = 4.
    // Local x and y keep what the emitter had.
    local.z = baseSpeed * swipeVelocityScale * velocity;
    emitter->set_localVelocity(local);
    emitter->Emit();
}

void SwipeParticleEmitter::EmitOn(const ScriptRef<OrvexEngine::GameObject>& object, SwipeDirection direction, float velocity) {
    // A missing object, or one without this component, gives no burst and no error, so callers
    // needn't check first.
    if (!Object::op_Implicit(object)) return;
    ScriptRef<SwipeParticleEmitter> burst = object->GetComponent<SwipeParticleEmitter>();
    if (burst) burst->Emit(direction, velocity);
}

}  // namespace Game

ORVEX_REGISTER(Game::SwipeParticleEmitter, Game::kGameImage, "", "SwipeParticleEmitter") {
    c.field(ORVEX_FIELD(Public, emitter)).field(ORVEX_FIELD(Public, baseSpeed)).field(ORVEX_FIELD(Public, swipeVelocityScale))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, Emit), {"direction", "velocity"})
     .method(ORVEX_STATIC_METHOD(Public, EmitOn), {"gameObject", "direction", "velocity"});
}
