// The root of a ground enemy's rig: it patrols until it sees the player come into its trigger while
// armed, then attacks; the attack gives up through returnToPatrol. A waypoint path arms it inside
// its zone and disarms it outside.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AudioClip; class Behaviour; class Collider; class Transform; }

namespace SecondaryGame {

class EnemyAlertController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(EnemyAlertController);
public:
    ScriptRef<OrvexEngine::Behaviour> attackBehaviour;
    ScriptRef<OrvexEngine::AudioClip> alertSound;
    ScriptRef<OrvexEngine::Behaviour> patrolBehaviour;
    ScriptRef<OrvexEngine::Transform> selfTransform;
    ScriptRef<OrvexEngine::Transform> player;
    bool armed;

    void ctor();
    virtual void cacheReferences();
    virtual void beginPatrol();
    virtual void onTriggerEntered(const ScriptRef<OrvexEngine::Collider>& other);
    virtual void arm();
    virtual void disarm();
    virtual void alert();
    virtual void returnToPatrol();
    // One ray to the player, as long as the distance: only a hit on the player's own collider counts.
    virtual bool canSeePlayer();
    // The transform of the object with the player tag, or null; the rig's attacks take it too.
    static ScriptRef<OrvexEngine::Transform> FindPlayer();
    // The unit vector in the ground plane along this offset, zero straight above or below, where
    // the division by its length would give no number; `length` gets the ground distance.
    static OrvexEngine::Vector3 GroundDirection(OrvexEngine::Vector3 offset, float& length);

private:
    void Awake() { cacheReferences(); }
    void Start() { beginPatrol(); }
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { onTriggerEntered(other); }
};

}  // namespace SecondaryGame
