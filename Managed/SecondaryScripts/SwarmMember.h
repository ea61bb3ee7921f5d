// What the swarm coordinator keeps of one member: its parts, its charge and where it started.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class AudioSource; class LineRenderer; class Material; class ParticleEmitter; class Transform; }

namespace SecondaryGame {

class SteeringMotor;

class SwarmMember final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SwarmMember);
public:
    ScriptRef<OrvexEngine::Transform> transform;
    ScriptRef<SteeringMotor> motor;
    ScriptRef<OrvexEngine::AudioSource> audio;
    ScriptRef<OrvexEngine::Material> glowMaterial;
    ScriptRef<OrvexEngine::ParticleEmitter> chargeParticles;
    ScriptRef<OrvexEngine::LineRenderer> beam;
    float charge;
    bool chargeSoundPlayed;
    OrvexEngine::Vector3 homePosition;
    OrvexEngine::Quaternion homeRotation;
};

}  // namespace SecondaryGame
