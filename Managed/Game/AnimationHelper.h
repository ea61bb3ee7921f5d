// Clip playing shared by the screens: a clip played by its name only where the animation has a
// state of that name.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; class AnimationClip; }

namespace Game {

class AnimationHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationHelper);
public:
    // Plays the clip's state when the animation, the clip and the state all exist; answers whether it did.
    static bool PlayIfPresent(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip);
};

}  // namespace Game
