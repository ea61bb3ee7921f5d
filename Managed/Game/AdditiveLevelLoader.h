// Adds a scene to the running one in the background, showing how far the load is, and goes once
// the scene is in.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace Game {

class AdditiveLevelLoader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AdditiveLevelLoader);
public:
    bool showButton;
    float width;
    float height;
    float progress;

    void ctor();
    void Begin();
    Enumerator LoadAdditive();
    // Kept for the scenes that call it; nothing to do.
    void Idle();

private:
    void Start();
    void OnGUI();
};

}  // namespace Game
