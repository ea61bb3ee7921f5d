// The base of the tweens: a factor from 0 to 1 over a duration, on real or game time, after an
// optional delay, once, looping or ping-ponging, shaped by an easing and a curve and handed to
// the subclass, which writes one property between its from and to values.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/AnimationOrTween.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class AnimationCurve; }

namespace UIToolkit {

class UITweener : public UIRealTimeBehaviour {
    ORVEX_SCRIPT_CLASS(UITweener);
public:
    enum class Easing : int32_t {
        Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5, ElasticIn = 6, ElasticOut = 7, ElasticInOut = 8
    };
    enum class LoopStyle : int32_t { Once = 0, Loop = 1, PingPong = 2 };
    using OnFinished = System::Action<ScriptRef<UITweener>>;

    ScriptRef<OnFinished> finishedCallback;
    ScriptRef<OrvexEngine::AnimationCurve> curve;
    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    ScriptRef<ScriptString> finishMessage;
    Easing easing;
    LoopStyle loopStyle;
    bool useRealTime;
    float startDelay;
    float duration;
    bool steepEasing;
    int32_t group;

    void ctor();
    // Writes the property for the shaped factor; finished only for a one-shot tween's last sample.
    virtual void Apply(float value, bool isFinished) = 0;

    // The factor change per second, recomputed (and made positive) when the duration changed.
    float get_amountPerDelta();
    float get_factor();
    PlayDirection get_direction();
    void Play(bool forward);
    void Reset();
    void Toggle();
    void Sample(float value, bool isFinished);

    void Start();
    void Update();
    void OnDisable();

    // Adds or reuses the tween on the object and restarts it, once, from factor 0.
    template <class T> static ScriptRef<T> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration) {
        ScriptRef<T> comp = go->GetComponent<T>();
        if (!IsAlive(comp)) comp = go->AddComponent<T>();
        comp->Restart(duration);
        return comp;
    }

protected:
    // What every kind's Begin does after reading the current value: a duration of 0 or less
    // jumps to the end at once and leaves the tween disabled, with no notice.
    void JumpToEndWhenInstant();

private:
    bool started;
    float startTime;
    float cachedDuration;
    float factorRate;
    float factor;

    void Restart(float newDuration);
    void Finish();
};

}  // namespace UIToolkit
