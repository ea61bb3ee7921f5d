// The battle's particle parts shared by its groups: a material of soft glow dots in each
// particle's own colour, and the trail emitter the weapons find by its name: a legacy emitter that
// sheds nothing of its own, whose particles age and die, with which the trail behaviour emits a
// red particle at each object it tracks. And one maker of the groups' particle systems from a
// small settings record.
#pragma once

#include "Runtime/Core/Math/ColorRGBA32.h"

class EllipsoidParticleEmitter;
class GameObject;
class Material;
class ParticleAnimator;
class ParticleRenderer;
class ParticleSystem;
class SceneBuild;
struct BattleAssets;

// How one of the battle's particle systems emits: a stream of `rate` particles a second and, when
// `burst` is above 0, that many at the start of each cycle, all shed from a sphere of `radius`.
// Its particles stay where they were shed.
struct ParticleSettings {
    float cycleSeconds;
    bool looping;
    bool playOnAwake;
    float lifetime;
    float speed;
    float size;
    float rate;
    int burst;
    float radius;
    ColorRGBA32 colour{255, 255, 255, 255};
};

// The three components of a legacy particle effect: the emitter, its animator and its renderer.
struct LegacyParticles {
    EllipsoidParticleEmitter* emitter = nullptr;
    ParticleAnimator* animator = nullptr;
    ParticleRenderer* renderer = nullptr;
};

// Adds them to `object` in that order; false when one cannot be added.
bool AddLegacyParticles(SceneBuild& scene, GameObject& object, LegacyParticles& parts);
// Placed in the scene's file; null, logged, when it cannot be made.
Material* AddParticleMaterial(SceneBuild& scene, const BattleAssets& assets, const char* name);
// Null, logged, when it cannot be made.
GameObject* AddTrailEmitter(SceneBuild& scene, const BattleAssets& assets);
// A particle system and its renderer drawn with `material`, on `object`; null, logged, when it
// cannot be made.
ParticleSystem* AddParticleSystem(SceneBuild& scene, GameObject& object, const ParticleSettings& settings, Material& material);
