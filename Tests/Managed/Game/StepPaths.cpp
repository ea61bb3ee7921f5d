/*
 * Builds what a step driver needs to play a path: an animated object for each clip, and steps that
 * refer to the clip by its name. Animator has to be given the same name that AddStep later stores
 * in the step, as that string is the only link between the two. The clips made are kept in a list
 * until the destructor, which also takes down the clip cache held in a static. The scene must
 * outlive the object, because it is held by reference.
 */
#include "Tests/Managed/Game/StepPaths.h"

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/AnimationStep.h"
#include "Managed/Game/AnimationStepRecord.h"
#include "Managed/Game/KindFourStep.h"
#include "Managed/Game/KindThreeStep.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace OrvexTest {

StepPaths::StepPaths(BehaviourScene& scene) : m_Scene(scene) {}

StepPaths::~StepPaths() {
    // Destroyed at once, as no further frame may come to carry out a delayed destruction. The
    // pointer is then cleared so that the next test does not find a cache whose object has gone.
    if (Game::AnimationClipCache::current) OrvexEngine::Object::DestroyImmediate(Game::AnimationClipCache::current->get_gameObject());
    Game::AnimationClipCache::current = nullptr;
    for (const ScriptRef<OrvexEngine::AnimationClip>& clip : m_Clips) OrvexEngine::Object::DestroyImmediate(clip);
}

ScriptRef<OrvexEngine::GameObject> StepPaths::Managed(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

ScriptRef<Game::SingleClipAnimator> StepPaths::Animator(const char* clipName, float length, OrvexEngine::Vector3 end,
                                                        bool loop, const char* objectName) {
    GameObject& pathObject = m_Scene.Make(objectName ? objectName : clipName);
    ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
    const ScriptRef<System::Type> transformType = OrvexEngine::TypeOfClass<OrvexEngine::Transform>();
    // The empty path means the animated object itself. Each curve runs from 0 at time 0 to the end
    // value at `length`: 3 over 0.24 s is 12.5 units a second. Only x and y get a curve, so
    // `end.z` has no effect.
    clip->SetCurve(""_s, transformType, "localPosition.x"_s, OrvexEngine::AnimationCurve::StraightLine(0, 0, length, end.x));
    clip->SetCurve(""_s, transformType, "localPosition.y"_s, OrvexEngine::AnimationCurve::StraightLine(0, 0, length, end.y));
    // Under its own name the animation keeps the clip itself, not a copy.
    clip->set_name(ScriptString::FromUtf8(clipName));
    m_Clips.push_back(clip);
    ScriptRef<OrvexEngine::Animation> animation = Managed(pathObject)->AddComponent<OrvexEngine::Animation>();
    animation->AddClip(clip, ScriptString::FromUtf8(clipName));
    animation->set_clip(clip);
    // Added after the animation has its clip, because the animator's clipState is used straight
    // away below when the clip is to loop.
    MonoBehaviour& animator = m_Scene.Add(pathObject, Game::SingleClipAnimator::StaticClass());
    ScriptRef<Game::SingleClipAnimator> made = ScriptRef<Game::SingleClipAnimator>::FromObject(animator.GetInstance());
    if (loop) made->clipState->set_wrapMode(OrvexEngine::WrapMode::Loop);
    return made;
}

ScriptRef<Game::AnimationStep> StepPaths::AddStep(const ScriptRef<OrvexEngine::GameObject>& holder, const char* stepName,
                                                 const char* clipName, int32_t repeatCount, int32_t kind) {
    ScriptRef<Game::AnimationStep> step;
    // The kind picks the component's class and is not written into the settings here. Any kind
    // other than intro or outro gives a plain AnimationStep.
    if (kind == Game::AnimationStepRecord::kIntroKind) step = holder->AddComponent<Game::KindThreeStep>();
    else if (kind == Game::AnimationStepRecord::kOutroKind) step = holder->AddComponent<Game::KindFourStep>();
    else step = holder->AddComponent<Game::AnimationStep>();
    step->settings->primaryName = ScriptString::FromUtf8(stepName);
    step->settings->secondaryName = ScriptString::FromUtf8(clipName);
    step->settings->repeatCount = repeatCount;
    return step;
}

}  // namespace OrvexTest
