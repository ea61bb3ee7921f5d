// The managed legacy particle emitter: its settings and emission forward to the engine's
// internal calls of the same names.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/ValueTypes.h"

namespace OrvexEngine {

// What Emit with explicit values hands the engine.
struct InternalEmitParticleArguments {
    Vector3 pos;
    Vector3 velocity;
    float size;
    float energy;
    Color color;
    float rotation;
    float angularVelocity;
};
static_assert(sizeof(InternalEmitParticleArguments) == 56);

class ParticleEmitter : public Component {
    ORVEX_SCRIPT_CLASS(ParticleEmitter);
public:
    void set_emit(bool value);
    void set_minSize(float value);
    void set_maxSize(float value);
    float get_maxEnergy();
    float get_minEmission();
    void set_minEmission(float value);
    float get_maxEmission();
    void set_maxEmission(float value);
    Vector3 get_localVelocity();
    void set_localVelocity(Vector3 value);
    int32_t get_particleCount();
    void set_enabled(bool value);
    // Emits a random count between the minimum and maximum emission, truncated toward zero.
    void Emit();
    // Emits count particles as the emitter's own emission would, from where it is now.
    void Emit(int32_t count);
    // Emits one particle with the given values.
    void Emit(Vector3 pos, Vector3 velocity, float size, float energy, Color color, float rotation,
              float angularVelocity);
};

}  // namespace OrvexEngine
