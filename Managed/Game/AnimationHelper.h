// Clip playing shared by the screens: a clip played by its name only where the animation has a
// state of that name, in game time or on real time through the toolkit's driver (for screens
// shown while the game is paused).
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; class AnimationClip; }
namespace UIToolkit { class ActiveAnimation; }

namespace Game {

class AnimationHelper final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AnimationHelper);
public:
    using ClipEnded = System::Action<ScriptRef<UIToolkit::ActiveAnimation>>;

    // Plays the clip's state when the animation, the clip and the state all exist; answers whether it did.
    static bool PlayIfPresent(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip);
    // The same, forward on real time; `ended` (may be null) is called once when the clip has played
    // out. Answers whether it played; a clip that did not play never ends.
    static bool PlayOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip,
                               const ScriptRef<ClipEnded>& ended);
    // Whether the real-time driver of the animation's object is still moving a clip.
    static bool IsPlayingOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation);
};

}  // namespace Game
