// Plays one of two clips on its object's animation, on request of a panel or a scene message.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AnimationClip; }

namespace Game {

class AnimationClipTrigger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationClipTrigger);
public:
    ScriptRef<OrvexEngine::AnimationClip> firstClip;
    ScriptRef<OrvexEngine::AnimationClip> secondClip;

    // Only when the animation has a state of that clip's name.
    void PlayFirst();
    // A missing state is the engine's to report.
    void PlaySecond();
};

}  // namespace Game
