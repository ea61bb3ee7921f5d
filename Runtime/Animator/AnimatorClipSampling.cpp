// A script's clip sampling onto a game object: an Animator that takes the clip poses the object
// with the unwrapped time; otherwise the clip's legacy curves are written at the wrapped time.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ClipSampling.h"
#include "Runtime/Animator/Animator.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

void SampleAnimation(GameObject& gameObject, AnimationClip& clip, float time) {
    if (Component* animator = gameObject.QueryComponentDerived(kClassAnimator))
        if (static_cast<Animator*>(animator)->SampleClip(clip, time)) return;
    SampleAnimationClip(gameObject, clip, time);
}

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::SampleAnimation", void, (ScriptObject* self, ScriptObject* clip, float time)) {
    GameObject& gameObject = *ScriptingObjectToObjectOrThrow<GameObject>(self);
    SampleAnimation(gameObject, *ScriptingObjectToObjectOrThrow<AnimationClip>(clip), time);
}
