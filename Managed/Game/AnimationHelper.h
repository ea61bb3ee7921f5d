// Clip playing shared by the screens: a clip played by its name only where the animation has a
// state of that name, and a state played backwards from its end.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; class AnimationClip; }

namespace Game {

class AnimationHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationHelper);
public:
    // Plays the clip's state when the animation, the clip and the state all exist; answers whether it did.
    static bool PlayIfPresent(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip);
    // Speed -1 from the state's end, then play; nothing without the animation or the state.
    static void PlayReversed(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<ScriptString>& state);
};

}  // namespace Game
