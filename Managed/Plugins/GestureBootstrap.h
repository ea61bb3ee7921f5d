// Puts the gesture object into the scene: a clone of the prefab for where the game runs, unless
// one is alive already, and then removes itself.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class TouchGestures;

class GestureBootstrap final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureBootstrap);
public:
    ScriptRef<TouchGestures> editorPrefab;
    ScriptRef<TouchGestures> devicePrefab;
    bool makePersistent;

    void Awake();

private:
    void ctor();
};

}  // namespace Plugins
