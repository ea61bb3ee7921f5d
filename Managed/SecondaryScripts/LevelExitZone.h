// Ends a level when the player walks in: control off, the player braked to a stop, all audio faded
// out, the screen faded to white by the camera, then the next level loaded in the background.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"

namespace OrvexEngine { class Collider; }

namespace SecondaryGame {

class LevelExitZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelExitZone);
public:
    ScriptRef<ScriptString> levelName;
    float fadeTime;

    void ctor();
    virtual void Main() {}
    // A fade time of 0 cuts to silence at once.
    virtual Generator fadeOutAudio();
    virtual Generator exitSequence(ScriptRef<OrvexEngine::Collider> other);

private:
    Generator OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { return exitSequence(other); }
};

}  // namespace SecondaryGame
