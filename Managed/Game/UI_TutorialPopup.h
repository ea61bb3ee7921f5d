// A tutorial step's pop-up: once it found its clip on its animation, showing plays the clip
// forward and hiding plays it back, on the real-time clock.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
namespace OrvexEngine { class Animation; }

namespace Game {

class UI_TutorialPopup final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_TutorialPopup);
public:
    ScriptRef<OrvexEngine::Animation> animation;
    ScriptRef<ScriptString> clipName;
    bool ready;

    // Whether the clip played.
    bool Show();
    bool Hide();

private:
    void Awake();
};

}  // namespace Game
