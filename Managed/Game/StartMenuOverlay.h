// A start overlay: its button replaces the running scene by the start menu, loaded in the
// background.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class StartMenuOverlay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(StartMenuOverlay);
public:
    bool showButton;
    float width;
    float height;

    void ctor();

private:
    void OnGUI();
};

}  // namespace Game
