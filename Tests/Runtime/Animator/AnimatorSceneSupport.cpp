#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"

namespace OrvexTest {

void CharacterScene::SetUp() {
    assets = MakeAnimatorAssets(objects);
    ASSERT_FALSE(assets.All().empty());
    for (AnimationClip* clip : assets.clips) {
        auto& bindings = clip->GetBindingConstant().genericBindings;
        GenericBinding hips, spine;
        hips.path = kinemar::NameHash("Root/Hips");
        hips.attribute = 1;
        hips.classID = kClassTransform;
        spine.path = kinemar::NameHash("Root/Hips/Spine");
        spine.attribute = 2;
        spine.classID = kClassTransform;
        bindings.push_back(hips);
        bindings.push_back(spine);
    }
    assets.controller->FinishLoad(kAwakeFromRead);
    ASSERT_NE(assets.controller->GetClipBindings(), nullptr);
}

void CharacterScene::TearDown() {
    for (GameObject* gameObject : made) DestroyObjectHighLevel(gameObject);
    made.clear();
}

Animator& CharacterScene::MakeCharacter(Avatar* avatar, const char* name) {
    GameObject* character = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
    made.push_back(character);
    Transform* parent = character->GetTransformPtr();
    for (const char* bone : {"Root", "Hips", "Spine", "Head"}) {
        GameObject* child = CreateGameObjectWithHideFlags(bone, true, 0, "Transform", nullptr);
        child->GetTransformPtr()->SetParent(parent);
        parent = child->GetTransformPtr();
    }
    std::string error;
    auto* animator = static_cast<Animator*>(AddComponentByName(*character, "Animator", &error));
    EXPECT_NE(animator, nullptr) << error;
    animator->SetAvatar(avatar);
    animator->SetRuntimeAnimatorController(assets.controller);
    animator->FinishLoad(kAwakeFromRead);
    return *animator;
}

Transform& CharacterScene::Bone(Animator& animator, const char* path) {
    return *animator.GetGameObjectPtr()->GetTransformPtr()->FindByPath(path);
}

void CharacterScene::Frame(std::vector<Animator*> animators, float deltaTime) {
    UpdateAnimators(animators.data(), animators.size(), deltaTime, true, false, deltaTime);
    UpdateAnimators(animators.data(), animators.size(), deltaTime, false, true, deltaTime);
}

std::vector<float> CharacterScene::Sample(const AnimationClip& clip, float time) {
    const ClipMuscleConstant& muscle = *clip.GetMuscleClip();
    kinemar::memory::KinemarAllocator allocator(kMemTempAlloc);
    const uint32_t count = kinemar::GetClipCurveCount(muscle);
    kinemar::ClipMemory* memory = kinemar::CreateClipMemory(muscle.m_Clip.data, count, allocator);
    kinemar::ClipOutput* output = kinemar::CreateClipOutput(count, allocator);
    kinemar::EvaluateClip(muscle.m_Clip.data, time, *memory, *output);
    std::vector<float> values(output->m_Values, output->m_Values + count);
    kinemar::DestroyClipOutput(output, allocator);
    kinemar::DestroyClipMemory(memory, allocator);
    return values;
}

}  // namespace OrvexTest
