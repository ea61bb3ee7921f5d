/*
 * Emits red particles at the position of each registered transform. Register and Unregister edit
 * the tracked list; Update walks it once the interval has passed and drops entries that are no
 * longer live. The shared instance is found or created on demand, and Awake sets it as well.
 */
#include "Managed/Game/TrailEmitter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void TrailEmitter::ctor() {
    PendingRemovals = New<Transforms>();
    EmitInterval = 0.003f;
}

ScriptRef<TrailEmitter::Transforms> TrailEmitter::TrackedList() {
    // Created on first use, so Register, Unregister and Update can each be the first to need it.
    if (!Tracked) Tracked = New<Transforms>();
    return Tracked;
}

ScriptRef<TrailEmitter> TrailEmitter::get_Instance() {
    if (!IsLive(instance)) instance = FindOrCreate<TrailEmitter>(Name<Names::kTrailEmitterObject>());
    return instance;
}

void TrailEmitter::Awake() { instance = ScriptRef<TrailEmitter>(this); }

void TrailEmitter::Register(const ScriptRef<OrvexEngine::Transform>& target) {
    // Restarting the clock for the first target makes it wait a full interval before its first
    // particle.
    if (TrackedList()->get_Count() == 0) LastEmitTime = OrvexEngine::Time::get_time();
    Tracked->Add(target);
}

void TrailEmitter::Unregister(const ScriptRef<OrvexEngine::Transform>& target) { TrackedList()->Remove(target); }

void TrailEmitter::Update() {
    if (TrackedList()->get_Count() == 0) return;
    const float now = OrvexEngine::Time::get_time();
    // At most one round is emitted per update and missed intervals are not made up: at 0.02
    // seconds a frame, the default 0.003 gives one particle per target, not six.
    if (now - LastEmitTime <= EmitInterval) return;
    const ScriptRef<OrvexEngine::ParticleEmitter> emitter = get_particleEmitter();
    for (const ScriptRef<OrvexEngine::Transform>& target : *Tracked) {
        if (!IsLive(target)) {
            // Removal waits until the loop ends, since changing the list while walking it would
            // upset the iteration.
            PendingRemovals->Add(target);
            continue;
        }
        const OrvexEngine::Vector2 drift = OrvexEngine::Random::get_insideUnitCircle();
        const float energy = OrvexEngine::Random::Range(0.4f, 1.0f);
        const float spin = OrvexEngine::Random::Range(2.0f, 4.0f);
        if (IsLive(emitter))
            emitter->Emit(target->get_position(), Vector3(drift.x, drift.y, 0), 0.5f, energy, OrvexEngine::Color(1, 0, 0, 1), 0.0f, spin);
        LastEmitTime = now;
    }
    for (const ScriptRef<OrvexEngine::Transform>& gone : *PendingRemovals) Tracked->Remove(gone);
    PendingRemovals = New<Transforms>();
}

Vector3 TrailEmitter::RotatePointAroundPivot(Vector3 point, Vector3 pivot, OrvexEngine::Quaternion rotation) {
    // Turns the offset from the pivot, then adds the pivot back: (2, 0, 0) about (1, 0, 0) by 90
    // degrees around z gives the offset (0, 1, 0) and the result (1, 1, 0).
    const Vector3 turned = rotation * Vector3(point.x - pivot.x, point.y - pivot.y, point.z - pivot.z);
    return Vector3(turned.x + pivot.x, turned.y + pivot.y, turned.z + pivot.z);
}

}  // namespace Game

ORVEX_REGISTER(Game::TrailEmitter, Game::kGameImage, "", "TrailEmitter") {
    c.field(ORVEX_FIELD(Public, instance)).field(ORVEX_FIELD(Public, LastEmitTime)).field(ORVEX_FIELD(Public, Tracked))
     .field(ORVEX_FIELD(Public, PendingRemovals)).field(ORVEX_FIELD(Public, EmitInterval))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, get_Instance))
     .method(ORVEX_METHOD(Public, Register), {"target"}).method(ORVEX_METHOD(Public, Unregister), {"target"})
     .method(ORVEX_STATIC_METHOD(Public, RotatePointAroundPivot), {"point", "pivot", "rotation"})
     .method(ORVEX_STATIC_METHOD(Private, TrackedList)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Update));
}
