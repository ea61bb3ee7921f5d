/*
 * Adds hand-made particles to a particle system on a repeating timer. Start sets up the timer, and
 * each tick builds an array with one slightly displaced particle for each point and hands it to
 * the system. The target system has to be assigned before a tick that finds points.
 */
#include "Managed/Plugins/ParticlePointEmitter.h"

#include <string>

#include "Managed/OrvexEngine/Color32.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Particle = OrvexEngine::ParticleSystem::Particle;

// Half the width of the x and y scatter: a point at x = 2 gives a particle between 1.7 and 2.3.
constexpr float kSpread = 0.3f;

// The z offset is a range from -0.3 to -0.3, so it is always -0.3.
Particle ParticleAt(OrvexEngine::Vector3 point, float lifetime) {
    Particle particle{};
    point.x += OrvexEngine::Random::Range(-kSpread, kSpread);
    point.y += OrvexEngine::Random::Range(-kSpread, kSpread);
    point.z += OrvexEngine::Random::Range(-kSpread, -kSpread);
    particle.set_position(point);
    // Remaining and starting lifetime get the same value, so the particle starts with its whole
    // life ahead.
    particle.set_lifetime(lifetime);
    particle.set_startLifetime(lifetime);
    particle.set_rotation(0.0f);
    particle.set_angularVelocity(0.0f);
    particle.set_size(1.0f);
    particle.m_Color = OrvexEngine::Color32{255, 255, 255, 255};
    return particle;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Debug;

// The list exists from construction, so a tick with no points added sees a count of zero, not a
// null list.
void ParticlePointEmitter::ctor() { points = New<Points>(); }

// The method is found by its text name, so renaming EmitAtPoints means changing this string and
// the registration too. The first call has no delay.
void ParticlePointEmitter::Start() { InvokeRepeating(ScriptString::FromUtf8("EmitAtPoints"), 0.0f, 3.0f); }

void ParticlePointEmitter::StartEmission() { targetSystem->set_enableEmission(true); }

void ParticlePointEmitter::EmitAtPoints() {
    ORVEX_FRAME();
    // This test comes first, so an empty list never touches the target system.
    if (points->get_Count() == 0) {
        Debug::LogWarning(ScriptString::FromUtf8("ParticlePointEmitter: no points to emit at"));
        return;
    }
    const int32_t live = targetSystem->get_particleCount();
    Debug::Log(ScriptString::FromUtf8("ParticlePointEmitter: " + std::to_string(live) + " live particles"));
    const int32_t count = points->get_Count();
    // With 5 live particles and 3 points the array has 8 slots, and the points fill indices 5, 6
    // and 7.
    auto particles = ScriptArrayOf<ORVEX_FILE_ID::Particle>::Create(live + count);
    const float lifetime = targetSystem->get_startLifetime();
    for (int32_t i = 0; i < count; ++i) {
        (*particles)[live + i] = ORVEX_FILE_ID::ParticleAt(points->get_Item(i)->get_position(), lifetime);
        Debug::Log(ScriptString::FromUtf8("ParticlePointEmitter: particle " + std::to_string(i + 1)));
    }
    targetSystem->SetParticles(particles, particles->GetLength());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ParticlePointEmitter, Plugins::kPluginsImage, "", "ParticlePointEmitter") {
    c.field(ORVEX_FIELD(Public, targetSystem)).field(ORVEX_FIELD(Public, points))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, StartEmission)).method(ORVEX_METHOD(Public, EmitAtPoints));
}
