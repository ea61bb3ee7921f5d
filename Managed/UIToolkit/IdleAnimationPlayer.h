// Plays the idle clip of the animation in its object or below, and now and then cross-fades in
// one of the break clips whose names begin with the idle name, never the same twice in a row.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Animation; class AnimationState; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class IdleAnimationPlayer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(IdleAnimationPlayer);
private:
    using States = System::List<ScriptRef<OrvexEngine::AnimationState>>;

    ScriptRef<OrvexEngine::Animation> mAnim;
    ScriptRef<OrvexEngine::AnimationState> mIdle;
    ScriptRef<States> mBreaks;
    float mNextBreak;
    int32_t mLastIndex;

    void ctor() {}
    void Start();
    void Update();
};

}  // namespace UIToolkit
