// An enemy bomb: thrown up in an arc round the planet, it falls back, and where it lands it burns
// for a while before it goes back to the enemy pool with its fire.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine {
class Collider;
class ParticleSystem;
class Transform;
}

namespace Game {

class EnemyShotB final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyShotB);
public:
    ScriptRef<OrvexEngine::Transform> Model;
    ScriptRef<OrvexEngine::Transform> ExplosionPrefab;
    ScriptRef<OrvexEngine::ParticleSystem> Particles;
    float RadialAcceleration;
    float AngularSpeed;
    float RadialSpeed;
    OrvexEngine::Vector3 Up;
    float Angle;
    float Height;
    bool Active;
    float FuseTime;
    OrvexEngine::Quaternion OrbitRotation;

    void ctor();
    void Launch(bool mirrored, float angle);

protected:
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);

private:
    void Start();
    void Update();
    Enumerator BurnRoutine(ScriptRef<OrvexEngine::Transform> blast);
};

}  // namespace Game
