// An enemy shell: launched at an angle round the planet, it circles the centre while its height
// falls by a speed that grows each frame, and blows up on the player or the ground.
#pragma once
#include "Managed/Game/Hazard.h"
#include "Managed/OrvexEngine/Quaternion.h"

#include <cstdint>

namespace OrvexEngine {
class Collider;
class Transform;
}

namespace Game {

class EnemyProjectile : public Hazard {
    ORVEX_SCRIPT_CLASS(EnemyProjectile);
public:
    ScriptRef<OrvexEngine::Transform> ExplosionPrefab;
    float RadialAcceleration;
    float AngularSpeed0;
    float RadialSpeed0;
    float AngularSpeed;
    float RadialSpeed;
    float Angle;
    float Height;
    int32_t ImpactSoundIndex;
    OrvexEngine::Quaternion OrbitRotation;
    bool Exploded;

    void ctor();
    virtual ScriptRef<OrvexEngine::Transform> SpawnExplosion(const ScriptRef<OrvexEngine::Transform>& hit);
    virtual void Explode(const ScriptRef<OrvexEngine::Transform>& hit);
    virtual void PlayImpactSound();
    virtual void Move();
    virtual void MoveStep();
    virtual void Tick();
    virtual void Launch(float angle);

protected:
    // The trigger-enter message.
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    // The pool hands the shell out again: it may blow up once more.
    void OnSpawned();
    void Update();
};

}  // namespace Game
