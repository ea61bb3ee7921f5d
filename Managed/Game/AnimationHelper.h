// Clip playing shared by the screens shown while the game is paused: a clip played by its name
// only where the animation has a state of that name, on real time through the toolkit's driver.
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

    // Plays the clip's state forward when the animation, the clip and the state all exist; `ended`
    // (may be null) is called once when the clip has played out. Answers whether it played; a clip
    // that did not play never ends.
    static bool PlayOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationClip>& clip,
                               const ScriptRef<ClipEnded>& ended);
    // The animation's default clip, forward.
    static void PlayDefaultOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation);
    // The named state backwards from its end, when it exists.
    static void PlayBackwardOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<ScriptString>& clipName);
    // Whether the real-time driver of the animation's object is still moving a clip.
    static bool IsPlayingOnRealTime(const ScriptRef<OrvexEngine::Animation>& animation);
};

}  // namespace Game
