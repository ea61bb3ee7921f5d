// The scene's registry of single-clip animators by clip name: callers fetch an animator by the
// name of its clip, and the animation stops again once its last holder has let it go.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class SingleClipAnimator;

class AnimationClipCache final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationClipCache);
public:
    using Str = ScriptRef<ScriptString>;
    using Animators = System::Dictionary<Str, ScriptRef<SingleClipAnimator>>;
    using UseCounts = System::Dictionary<Str, int32_t>;

    static inline ScriptRef<AnimationClipCache> current;
    ScriptRef<System::ArrayList> extraList;
    ScriptRef<Animators> animators;
    ScriptRef<UseCounts> useCounts;

    // The scene's cache, made on a new object when there is none.
    static ScriptRef<AnimationClipCache> Instance();
    void Register(const ScriptRef<SingleClipAnimator>& animator);
    // The animator of that clip (none, logged, when no animator registered it); counts the use.
    ScriptRef<SingleClipAnimator> Acquire(const Str& clipName);
    void Release(const Str& clipName);

private:
    void Awake();
};

}  // namespace Game
