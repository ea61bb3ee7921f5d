// Plays the legacy clips of an animation component by sampling them itself on the real-time
// clock, forward or in reverse, so that they keep playing while the game is paused; reports the
// end once per play and can deactivate its object then.
#pragma once
#include "Managed/UIToolkit/AnimationOrTween.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Animation; class AnimationState; class GameObject; }

namespace UIToolkit {

class ActiveAnimation final : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(ActiveAnimation);
public:
    using OnFinished = System::Action<ScriptRef<ActiveAnimation>>;
    using Animation = OrvexEngine::Animation;

    ScriptRef<OnFinished> finishedCallback;
    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    ScriptRef<ScriptString> finishMessage;

    bool get_isPlaying();
    // Rewinds every clip state to the start of the last direction.
    void Reset();
    void Play(const ScriptRef<ScriptString>& clipName, PlayDirection playDirection);
    void Update();

    // Null when the object is inactive and may stay so; otherwise the driver, playing.
    static ScriptRef<ActiveAnimation> Play(const ScriptRef<Animation>& anim, const ScriptRef<ScriptString>& clipName,
                                           PlayDirection playDirection, AnimationEnableMode enableBeforePlay,
                                           AnimationDisableMode disableCondition);
    static ScriptRef<ActiveAnimation> Play(const ScriptRef<Animation>& anim, const ScriptRef<ScriptString>& clipName,
                                           PlayDirection playDirection);
    static ScriptRef<ActiveAnimation> Play(const ScriptRef<Animation>& anim, PlayDirection playDirection);

private:
    ScriptRef<Animation> mAnim;
    PlayDirection mLastDirection;
    PlayDirection mDisableDirection;
    bool mNotify;

    ScriptRef<OrvexEngine::AnimationState> StateAt(int32_t index);
};

}  // namespace UIToolkit
