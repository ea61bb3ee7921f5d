// A rigid body that its planet pulls and turns every fixed step, counting the ground it touches.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace OrvexEngine { class Collision; }

namespace Game {

class FauxGravityAttractor;

class GravityBody : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GravityBody);
public:
    ScriptRef<FauxGravityAttractor> attractor;

    virtual void PhysicsStep();
    virtual void OnGroundExit(const ScriptRef<OrvexEngine::Collision>& collision);
    virtual void OnGroundEnter(const ScriptRef<OrvexEngine::Collision>& collision);
    int32_t GetGroundContacts();

    // The engine's messages: the pull runs in the fixed step, so it does not depend on the frame rate.
    void Start();
    void FixedUpdate();
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
    void OnCollisionExit(const ScriptRef<OrvexEngine::Collision>& collision);

protected:
    int32_t groundContacts;

private:
    void SetUpBody();
    static bool IsGround(const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace Game
