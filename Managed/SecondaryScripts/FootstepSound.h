// Plays a step or landing sound for the surface the character last touched, from the surface sound
// table, with a little variation in pitch and volume.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/SecondaryScripts/FootstepKind.h"

namespace OrvexEngine { class AudioSource; class Collision; class PhysicMaterial; }

namespace SecondaryGame {

class FootstepSound final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FootstepSound);
public:
    ScriptRef<OrvexEngine::AudioSource> audioSource;
    ScriptRef<OrvexEngine::PhysicMaterial> surfaceMaterial;
    FootstepKind kind;

    virtual void rememberSurface(const ScriptRef<OrvexEngine::Collision>& collision);
    // Called by name, from an animation event for instance.
    virtual void playStep();

private:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision) { rememberSurface(collision); }
};

}  // namespace SecondaryGame
