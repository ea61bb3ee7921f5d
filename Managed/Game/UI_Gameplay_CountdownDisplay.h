// Plays one of four animations for each value of the pre-battle countdown.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Animation; }

namespace Game {

class UI_Gameplay_CountdownDisplay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_CountdownDisplay);
public:
    ScriptRef<OrvexEngine::Animation> animationFor3;
    ScriptRef<OrvexEngine::Animation> animationFor2;
    ScriptRef<OrvexEngine::Animation> animationFor1;
    ScriptRef<OrvexEngine::Animation> animationFor0;

    void OnCountdown(int32_t value);

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
