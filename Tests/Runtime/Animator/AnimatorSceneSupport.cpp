/*
 * Sets up the scene the Animator tests share and gives them values to compare with. SetUp has to
 * run before a character is made without a controller of its own, because the default one comes
 * from the assets it builds. Characters are recorded in one list that TearDown destroys. Frame
 * plays Animators through the manager's update, while Sample evaluates a clip with no Animator
 * involved, so a test can check what was written to the scene against the curves themselves.
 */
#include "Tests/Runtime/Animator/AnimatorSceneSupport.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/HumanPoseFromClip.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

namespace OrvexTest {

void CharacterScene::SetUp() {
    assets = MakeAnimatorAssets(objects);
    ASSERT_FALSE(assets.All().empty());
    // The order of the bindings decides which curves each one takes: the hips position comes first
    // with curves 0 to 2, then the spine rotation with curves 3 to 6.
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
    // Runs after the loop so that the controller's clip bindings take in the two just added. A
    // test that replaces them later must clear the controller's clip bindings and notify its
    // users.
    assets.controller->FinishLoad(kAwakeFromRead);
    ASSERT_NE(assets.controller->GetClipBindings(), nullptr);
}

void CharacterScene::TearDown() {
    // A test that destroys a character itself has to take it out of this list first, or a dead
    // pointer is destroyed here.
    for (GameObject* gameObject : made) DestroyObjectHighLevel(gameObject);
    // Emptied so that a test may call TearDown and SetUp again midway and go on with fresh assets.
    made.clear();
}

Animator& CharacterScene::MakeCharacter(Avatar* avatar, const char* name, RuntimeAnimatorController* controller) {
    GameObject* character = CreateGameObjectWithHideFlags(name, true, 0, "Transform", nullptr);
    made.push_back(character);
    Transform* parent = character->GetTransformPtr();
    // Each bone becomes the parent of the next, giving the single chain Root/Hips/Spine/Head that
    // the bindings' hashed paths name.
    for (const char* bone : {"Root", "Hips", "Spine", "Head"}) {
        GameObject* child = CreateGameObjectWithHideFlags(bone, true, 0, "Transform", nullptr);
        child->GetTransformPtr()->SetParent(parent);
        parent = child->GetTransformPtr();
    }
    std::string error;
    auto* animator = static_cast<Animator*>(AddComponentByName(*character, "Animator", &error));
    EXPECT_NE(animator, nullptr) << error;
    animator->SetAvatar(avatar);
    animator->SetRuntimeAnimatorController(controller != nullptr ? controller : assets.controller);
    // Comes last, once the bones, avatar and controller are all in place for the Animator to bind
    // to.
    animator->FinishLoad(kAwakeFromRead);
    return *animator;
}

AnimatorHookRecorder& CharacterScene::MakeHookedCharacter(const char* name, Animator*& animator) {
    animator = &MakeCharacter(assets.humanoidAvatar, name);
    GameObject& gameObject = *animator->GetGameObjectPtr();
    std::string error;
    auto* hooks = static_cast<AnimatorHookRecorder*>(AddComponentByName(gameObject, "AnimatorHookRecorder", &error));
    EXPECT_NE(hooks, nullptr) << error;
    gameObject.RecomputeSupportedMessages();
    EXPECT_TRUE(animator->IsBound());
    return *hooks;
}

AnimationClip& CharacterScene::MakeRampClip(const std::vector<GenericBinding>& bindings, const std::vector<float>& first,
                                            const std::vector<float>& last) {
    auto& clip = *objects.Make<AnimationClip>(kClassAnimationClip);
    clip.SetName("Ramp");
    clip.SetAnimationType(AnimationClip::kGeneric);
    std::unique_ptr<ClipMuscleConstant> muscle = MakeRampMuscleClip(first, last);
    // Counts 4 bytes for each dense sample on top of the struct, so 10 samples add 40. It must be
    // computed before the move below empties the pointer.
    const uint32_t size = uint32_t(sizeof(ClipMuscleConstant) + 4 * muscle->m_Clip.data.m_DenseClip.m_SampleArray.size());
    clip.SetMuscleClip(std::move(muscle), size);
    clip.GetBindingConstant().genericBindings.assign(bindings.begin(), bindings.end());
    return clip;
}

AnimatorController& CharacterScene::MakeLayeredController(const std::vector<AnimationClip*>& clips,
                                                          const std::vector<float>& cycleOffsets) {
    using namespace kinemar;
    auto& controller = *objects.Make<AnimatorController>(kClassAnimatorController);
    controller.SetName("Layers");
    // The constants below are all built in the controller's own allocator, so nothing here frees
    // them.
    memory::ChainedAllocator& allocator = controller.GetAllocator();
    std::vector<LayerConstant*> layers;
    std::vector<StateMachineConstant*> machines;
    std::vector<PPtr<AnimationClip>> references;
    for (uint32_t i = 0; i < clips.size(); ++i) {
        BlendTreeConstant* tree = CreateSingleClipBlendTree(NameHash(clips[i]->GetName()), allocator);
        // Ties the leaf to entry i of the references handed to SetAnimationClips, so both must
        // keep the order of the clips.
        tree->m_NodeArray[0]->m_ClipIndex = i;
        // The offsets may be fewer than the clips: with three clips and {0.25}, layer 0 gets 0.25
        // and the other two 0.
        const float offset = i < cycleOffsets.size() ? cycleOffsets[i] : 0.0f;
        StateConstant* state = CreateStateConstant(nullptr, 0, 1.0f, true, false, offset, &tree, 1, NameHash("Play"),
                                                   NameHash("Layer.Play"), 0, true, allocator);
        machines.push_back(CreateStateMachineConstant(&state, 1, 0, nullptr, 0, 1, allocator));
        LayerConstant* layer = CreateLayerConstant(i, 0, allocator);
        layer->m_DefaultWeight = 1.0f;
        HumanPoseMaskSetAll(layer->m_BodyMask);
        layers.push_back(layer);
        references.emplace_back(clips[i]);
    }
    ValueArrayConstant* values = CreateValueArrayConstantFromTypes(nullptr, 0, allocator);
    controller.SetControllerConstant(CreateControllerConstantFromParts(uint32_t(layers.size()), layers.data(), uint32_t(machines.size()),
                                                                       machines.data(), values, CreateValueArray(*values, allocator),
                                                                       allocator),
                                     0);
    controller.SetAnimationClips(references);
    return controller;
}

Transform& CharacterScene::Bone(Animator& animator, const char* path) {
    // The path starts below the character, as in "Root/Hips", and must exist, since the result is
    // dereferenced unchecked.
    return *animator.GetGameObjectPtr()->GetTransformPtr()->FindByPath(path);
}

void CharacterScene::Frame(std::vector<Animator*> animators, float deltaTime) {
    std::vector<ObjectDestroyWatch> watches;
    // Watches are taken before the first pass, while every Animator is still alive; afterwards a
    // pointer alone could not tell whether its object is gone.
    for (Animator* animator : animators) watches.emplace_back(*animator);
    UpdateAnimators(animators.data(), animators.size(), deltaTime, true, false, deltaTime);
    // The manager's list loses a character that a first-pass hook destroyed before the second pass.
    std::vector<Animator*> live;
    // Watch i belongs to Animator i. If the first of two is destroyed, the second pass gets only
    // the other.
    for (size_t i = 0; i < animators.size(); ++i)
        if (!watches[i].Gone()) live.push_back(animators[i]);
    UpdateAnimators(live.data(), live.size(), deltaTime, false, true, deltaTime);
}

std::vector<float> CharacterScene::Sample(const AnimationClip& clip, float time) {
    const ClipMuscleConstant& muscle = *clip.GetMuscleClip();
    kinemar::memory::KinemarAllocator allocator(kMemTempAlloc);
    const uint32_t count = kinemar::GetClipCurveCount(muscle);
    kinemar::ClipMemory* memory = kinemar::CreateClipMemory(muscle.m_Clip.data, count, allocator);
    kinemar::ClipOutput* output = kinemar::CreateClipOutput(count, allocator);
    // The time is used as given, with no state speed or cycle offset applied.
    kinemar::EvaluateClip(muscle.m_Clip.data, time, *memory, *output);
    // Copied out because the output is destroyed just below.
    std::vector<float> values(output->m_Values, output->m_Values + count);
    kinemar::DestroyClipOutput(output, allocator);
    kinemar::DestroyClipMemory(memory, allocator);
    return values;
}

}  // namespace OrvexTest
