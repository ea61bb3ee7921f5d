// A behaviour on an object that carries exactly one legacy animation clip: it registers with the
// clip cache under the clip's name, keeps the clip playing when asked to, and samples the clip at
// a time to read where the animated object would be.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class AnimationState; class Transform; }

namespace Game {

class SingleClipAnimator : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SingleClipAnimator);
public:
    ScriptRef<OrvexEngine::AnimationState> clipState;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    bool sampleEndOnce;
    bool autoPlay;
    float clipLength;

    void ctor();
    virtual void Update();
    virtual void Awake();
    float get_ClipLength();
    float ClipLength();
    void Replay(bool rewind);
    // Poses the clip at `time` (its end once, when `sampleEndOnce` is set) and answers the world
    // position of the animator's own transform.
    static OrvexEngine::Vector3 SamplePosition(const ScriptRef<SingleClipAnimator>& animator, float time);
};

}  // namespace Game
