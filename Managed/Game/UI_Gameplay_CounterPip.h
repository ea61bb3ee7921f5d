// One pip of the counter row: collapsed until its intro clip plays, with lose and cycle clips.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AnimationClip; class GameObject; }

namespace Game {

class UI_Gameplay_CounterPip final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_CounterPip);
public:
    ScriptRef<OrvexEngine::GameObject> visual;
    ScriptRef<OrvexEngine::AnimationClip> introClip;
    ScriptRef<OrvexEngine::AnimationClip> loseClip;
    ScriptRef<OrvexEngine::AnimationClip> cycleClip;

    void Collapse();
    float Width();
    void PlayIntro();
    void PlayLose();
    void PlayCycle();
    void ScheduleCycle(float delay);
    void CancelCycle();
};

}  // namespace Game
