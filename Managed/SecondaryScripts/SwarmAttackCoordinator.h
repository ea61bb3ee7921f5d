// Commands a swarm of flyers from its trigger volume: while the player is inside, the members
// circle the player and charge, and one at a time the charged attacker closes in, fires and hands
// the turn on; when the player leaves they fly home and switch their motors off.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class AudioClip; class Collider; class Transform; }

namespace SecondaryGame {

class SteeringMotor;
class SwarmMember;

class SwarmAttackCoordinator final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SwarmAttackCoordinator);
public:
    ScriptRef<ScriptArrayOf<ScriptRef<SteeringMotor>>> members;
    ScriptRef<OrvexEngine::AudioClip> shotSound;
    ScriptRef<OrvexEngine::AudioClip> chargeSound;
    ScriptRef<System::List<ScriptRef<SwarmMember>>> entries;
    ScriptRef<OrvexEngine::Transform> player;
    float attackDistance;
    float approachMargin;
    float orbitRadius;
    float chargeTime;
    float chargeVisualStart;
    float speedFactor;
    float damage;
    float cooldown;
    bool playerInside;
    int32_t attackerIndex;
    float nextAttackTime;

    void ctor();
    virtual void Main() {}
    virtual void initialise();
    virtual void onPlayerEntered(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void onPlayerLeft(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void tick();
    virtual void returnHome();
    virtual void attack();
    virtual Generator fireLaser(ScriptRef<SwarmMember> member);

private:
    void Start() { initialise(); }
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onPlayerEntered(other); }
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other) { onPlayerLeft(other); }
    void Update() { tick(); }
    void OnDisable();
    void Charge(SwarmMember& member);
};

}  // namespace SecondaryGame
