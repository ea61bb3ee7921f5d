// The battle controller in its least form over the player's vehicle: the scene's one instance,
// whose transform enemies aim at; its context object, the vehicle's rig that the camera rig rolls
// with; the turning that drives the vehicle; the won and finale effects and the event raised once
// they have played; and the two turn-cancel events, raised when a stun or a death stops the drive.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace OrvexEngine { class ParticleSystem; }

namespace Game {

class PlayerVehicle;

class BattleController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BattleController);
public:
    static inline ScriptRef<BattleController> instance;
    ORVEX_STATIC_EVENT(EffectsPlayed, System::Action<>);
    ORVEX_STATIC_EVENT(TurnCancelled, System::Action<>);
    ORVEX_STATIC_EVENT(TurnInterrupted, System::Action<>);

    ScriptRef<ScriptObject> context;
    bool battleStopped;
    // The scene's vehicle; the live one when not set.
    ScriptRef<PlayerVehicle> vehicle;
    ScriptRef<OrvexEngine::ParticleSystem> celebrationEffect;
    ScriptRef<OrvexEngine::ParticleSystem> finaleEffect;

    // Takes the vehicle's rig as the context object.
    void SetupModelAnimations();
    // The level was won: the celebration plays, the vehicle stops and the battle ends.
    void OnLevelWon();
    void OnLevelCompleteShown();
    void Forward(int32_t first, int32_t second);
    // Direction 1 turns backwards.
    void BeginTurn(float strength, int32_t direction);
    void EndTurn();
    void PlayRestPose();
    // The scene's vehicle: the set one, else the live one.
    ScriptRef<PlayerVehicle> Vehicle();

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    void OnVehicleStunned();
    void OnVehicleDied();
};

}  // namespace Game
