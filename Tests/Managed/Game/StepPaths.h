// Step paths for the tests: path animators whose one clip moves their object in a straight line
// from the origin, registered with the clip cache under the clip's name, and steps that play
// them. Everything it made goes with it, the clip cache included.
#pragma once
#include <cstdint>
#include <vector>

#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class GameObject;
namespace Game { class AnimationStep; class SingleClipAnimator; }
namespace OrvexEngine { class AnimationClip; class GameObject; }

namespace OrvexTest {

class BehaviourScene;

class StepPaths {
public:
    explicit StepPaths(BehaviourScene& scene);
    ~StepPaths();
    StepPaths(const StepPaths&) = delete;
    StepPaths& operator=(const StepPaths&) = delete;

    // An animator on an object named after the clip (or `objectName`), moving it from the origin
    // to `end` over `length` seconds; a looping clip starts over past its end, any other stays there.
    ScriptRef<Game::SingleClipAnimator> Animator(const char* clipName, float length, OrvexEngine::Vector3 end,
                                                 bool loop = false, const char* objectName = nullptr);
    // A step of `kind` (0 chain, 3 intro, 4 outro) on `holder` playing `clipName`.
    static ScriptRef<Game::AnimationStep> AddStep(const ScriptRef<OrvexEngine::GameObject>& holder, const char* stepName,
                                                  const char* clipName, int32_t repeatCount = 0, int32_t kind = 0);
    static ScriptRef<OrvexEngine::GameObject> Managed(GameObject& gameObject);

private:
    BehaviourScene& m_Scene;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> m_Clips;
};

}  // namespace OrvexTest
