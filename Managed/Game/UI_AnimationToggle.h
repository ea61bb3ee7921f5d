// A widget with two clips that scene messages and markers play, and a refresh of its widgets.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AnimationClip; }

namespace Game {

class UI_AnimationToggle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_AnimationToggle);
public:
    ScriptRef<OrvexEngine::AnimationClip> firstClip;
    ScriptRef<OrvexEngine::AnimationClip> secondClip;

    void PlayFirst();
    void PlaySecond();
    void RefreshWidgets();
};

}  // namespace Game
