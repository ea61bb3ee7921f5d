// The batch update of 200 generic Animators (one layer, a 1-D tree of two clips, 30 bones) against
// a loop that samples the same clips with the clip sampler, blends them with the same weights and
// writes the same transforms, both on one thread; batch_to_sampling is the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Bench/Support/PairedRatio.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/Animator.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorManager.h"
#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

constexpr int kAnimators = 200;
constexpr int kBones = 30;
// Frames 0 to 30 inclusive: 30 intervals at 30 samples per second span exactly the one-second stop
// time.
constexpr int kFrames = 31;
constexpr float kDt = 1.0f / 30.0f;

// Names the bones both for the clips' path hashes and for the child objects in Scene. The two have
// to agree, since the hash is what ties a curve to its bone.
std::string BoneName(int bone) { return "Bone" + std::to_string(bone); }

// Builds a looping one-second clip. The variant shifts the motion by three frames, so the two
// clips differ and blending them does real work.
AnimationClip* MakeClip(int variant) {
    auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
    clip->SetAnimationType(AnimationClip::kGeneric);
    auto muscle = std::make_unique<ClipMuscleConstant>();
    muscle->m_StopTime = 1.0f;
    muscle->m_LoopTime = true;
    DenseClip& dense = muscle->m_Clip.data.m_DenseClip;
    // Seven values per bone, three for position and four for rotation, make 210 curves.
    dense.m_CurveCount = kBones * 7;
    dense.m_FrameCount = kFrames;
    dense.m_SampleRate = float(kFrames - 1);
    // Samples are laid out frame by frame, then bone by bone: the first value of a bone is at
    // frame * 210 + bone * 7. Swapping the loops would break that layout.
    for (int frame = 0; frame < kFrames; ++frame)
        for (int bone = 0; bone < kBones; ++bone) {
            const float a = 0.1f * float(frame + variant * 3 + bone);
            // Position x, y, z, then rotation x, y, z, w. The rotation is a turn by angle a around
            // the y axis, and sin and cos of the same half angle keep it at unit length.
            dense.m_SampleArray.insert(dense.m_SampleArray.end(),
                                       {std::sin(a), std::cos(a), 0.1f * float(bone), 0.0f, std::sin(a * 0.5f), 0.0f, std::cos(a * 0.5f)});
        }
    clip->SetMuscleClip(std::move(muscle), sizeof(ClipMuscleConstant));
    auto& bindings = clip->GetBindingConstant().genericBindings;
    for (int bone = 0; bone < kBones; ++bone)
        for (uint32_t attribute : {1u, 2u}) {
            GenericBinding binding;
            binding.path = NameHash(BoneName(bone));
            binding.attribute = attribute;
            binding.classID = kClassTransform;
            bindings.push_back(binding);
        }
    return clip;
}

// Builds a single layer with one state whose blend tree has a root and two clip leaves. All parts
// come from the allocator passed in, and nothing is freed here.
ControllerConstant* BuildController(memory::Allocator& allocator) {
    BlendTreeNodeConstant* root = CreateBlendTreeNodeConstant(allocator);
    root->m_BlendType = kBlend1d;
    // Has to be the same hash as the parameter ID set further down, because that is how the tree
    // and its parameter are matched.
    root->m_BlendEventID = NameHash("Speed");
    auto* children = memory::ConstructArray<uint32_t>(allocator, 2);
    // These are positions in the node array filled below, where the root is 0 and the leaves are 1
    // and 2.
    children[0] = 1;
    children[1] = 2;
    root->m_ChildIndices.Set(children, 2);
    auto* thresholds = memory::Construct<Blend1dDataConstant>(allocator);
    auto* values = memory::ConstructArray<float>(allocator, 2);
    // With thresholds 0 and 1 and Speed at 0.5, each clip gets weight 0.5. Sampling has those
    // weights written in, so changing a threshold or the default means changing it too.
    values[0] = 0.0f;
    values[1] = 1.0f;
    thresholds->m_ChildThresholdArray.Set(values, 2);
    root->m_Blend1dData.Set(thresholds);
    BlendTreeNodeConstant* nodes[3] = {root, CreateBlendTreeNodeConstant(allocator), CreateBlendTreeNodeConstant(allocator)};
    for (uint32_t leaf = 0; leaf < 2; ++leaf) {
        nodes[leaf + 1]->m_ClipID = NameHash("Clip" + std::to_string(leaf));
        // Counts in the order in which Scene hands the clips to SetAnimationClips.
        nodes[leaf + 1]->m_ClipIndex = leaf;
        nodes[leaf + 1]->m_Duration = 1.0f;
    }
    auto* tree = memory::Construct<BlendTreeConstant>(allocator);
    auto* slots = memory::ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(allocator, 3);
    for (int i = 0; i < 3; ++i) slots[i].Set(nodes[i]);
    tree->m_NodeArray.Set(slots, 3);
    StateConstant* state = CreateStateConstant(nullptr, 0, 1.0f, false, false, 0.0f, &tree, 1, NameHash("Move"), NameHash("Base.Move"), 0,
                                               true, allocator);
    StateMachineConstant* machine = CreateStateMachineConstant(&state, 1, 0, nullptr, 0, 1, allocator);
    LayerConstant* layer = CreateLayerConstant(0, 0, allocator);
    const uint32_t type = kFloatType;
    ValueArrayConstant* parameters = CreateValueArrayConstantFromTypes(&type, 1, allocator);
    parameters->m_ValueArray[0].m_ID = NameHash("Speed");
    ValueArray* defaults = CreateValueArray(*parameters, allocator);
    // Nothing here sets Speed afterwards, so this default decides the blend for the whole run.
    defaults->m_FloatValues[0] = 0.5f;
    return CreateControllerConstantFromParts(1, &layer, 1, &machine, parameters, defaults, allocator);
}

// Owns both sides of the comparison. Batch and Sampling write to the same bone transforms, and
// each call advances its own side by one step of kDt.
struct Scene {
    Scene() {
        clips = {MakeClip(0), MakeClip(1)};
        controller = static_cast<AnimatorController*>(Object::Produce(kClassAnimatorController, 0, kMemAnimation, kCreateDefault));
        // The constant is built in the controller's own allocator and set, along with the clips,
        // before FinishLoad.
        controller->SetControllerConstant(BuildController(controller->GetAllocator()), 0);
        controller->SetAnimationClips({clips[0], clips[1]});
        controller->FinishLoad(kAwakeFromRead);
        for (int i = 0; i < kAnimators; ++i) {
            GameObject* character = CreateGameObjectWithHideFlags("Character", true, 0, "Transform", nullptr);
            for (int bone = 0; bone < kBones; ++bone) {
                GameObject* child = CreateGameObjectWithHideFlags(BoneName(bone).c_str(), true, 0, "Transform", nullptr);
                // Bones are parented in index order, which is what lets Sampling find bone n with
                // GetChild(n).
                child->GetTransformPtr()->SetParent(character->GetTransformPtr());
            }
            std::string error;
            auto* animator = static_cast<Animator*>(AddComponentByName(*character, "Animator", &error));
            // By now all the bones are in the hierarchy, so the curves have transforms to be
            // matched with.
            animator->SetRuntimeAnimatorController(controller);
            animator->FinishLoad(kAwakeFromRead);
            animators.push_back(animator);
            characters.push_back(character);
        }
        for (AnimationClip* clip : clips) {
            const Clip& curves = clip->GetMuscleClip()->m_Clip.data;
            // One memory and one output per clip, not per character: Sampling handles the
            // characters one after another and uses up the output before the next evaluation.
            memories.push_back(CreateClipMemory(curves, kBones * 7, allocator));
            outputs.push_back(CreateClipOutput(kBones * 7, allocator));
        }
    }
    // Tears down users before what they use: the characters with their animators, then the
    // controller, then the clips.
    ~Scene() {
        for (GameObject* character : characters) DestroyObjectHighLevel(character);
        for (size_t i = 0; i < clips.size(); ++i) {
            DestroyClipMemory(memories[i], allocator);
            DestroyClipOutput(outputs[i], allocator);
        }
        DestroyObjectHighLevel(controller);
        for (AnimationClip* clip : clips) DestroyObjectHighLevel(clip);
    }

    // The update takes two calls with the two flags swapped, and both fall within the timed span.
    double Batch() {
        const auto start = std::chrono::steady_clock::now();
        UpdateAnimators(animators.data(), animators.size(), kDt, true, false, kDt);
        UpdateAnimators(animators.data(), animators.size(), kDt, false, true, kDt);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The same work by hand: both clips sampled per character, blended half and half, written.
    double Sampling() {
        const auto start = std::chrono::steady_clock::now();
        // Wraps at the one-second clip length: 0.99 s plus a step becomes about 0.023 s. It moves
        // once per frame, so all the characters show the same moment.
        time = std::fmod(time + kDt, 1.0f);
        for (GameObject* character : characters) {
            // The result is the same for each character, but evaluating inside the loop is
            // deliberate work: done once outside, the reference would sample for one character
            // instead of 200.
            for (size_t c = 0; c < clips.size(); ++c) EvaluateClip(clips[c]->GetMuscleClip()->m_Clip.data, time, *memories[c], *outputs[c]);
            Transform& root = *character->GetTransformPtr();
            const float* a = outputs[0]->m_Values;
            const float* b = outputs[1]->m_Values;
            for (int bone = 0; bone < kBones; ++bone) {
                const float* x = a + bone * 7;
                const float* y = b + bone * 7;
                Transform& t = *root.GetChild(bone);
                t.SetLocalPositionSilently(Vector3f(0.5f * (x[0] + y[0]), 0.5f * (x[1] + y[1]), 0.5f * (x[2] + y[2])));
                float q[4] = {0.5f * (x[3] + y[3]), 0.5f * (x[4] + y[4]), 0.5f * (x[5] + y[5]), 0.5f * (x[6] + y[6])};
                // The average of two different unit quaternions is shorter than 1. At a sample
                // frame the clips are 0.3 rad apart, which gives a length of about 0.997, so it is
                // scaled back before use.
                const float n = 1.0f / std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
                t.SetLocalRotationSilently(Quaternionf(q[0] * n, q[1] * n, q[2] * n, q[3] * n));
                // Sent once per bone, after both silent writes.
                t.SendTransformChanged(3);
            }
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    memory::KinemarAllocator allocator{kMemAnimation};
    std::vector<AnimationClip*> clips;
    AnimatorController* controller = nullptr;
    std::vector<Animator*> animators;
    std::vector<GameObject*> characters;
    std::vector<ClipMemory*> memories;
    std::vector<ClipOutput*> outputs;
    float time = 0.0f;
};

void AnimatorBatch(benchmark::State& state) {
    ThreadInitializeMemory();
    // Static, so that the object model starts once even if the benchmark function is entered
    // several times. The comma expression only supplies a value to initialize with.
    static const bool started = (OrvexTest::StartObjectModel(), true);
    (void)started;
    OrvexBench::PairedRatio ratio;
    {
        // The inner block destroys the scene before the results are reported, outside the timed
        // spans.
        Scene scene;
        // Ten unrecorded rounds, so first-use costs stay out of the ratio. Both sides take part
        // and therefore remain in step.
        for (int i = 0; i < 10; ++i) {
            scene.Batch();
            scene.Sampling();
        }
        for (auto _ : state) {
            const double batch = scene.Batch();
            ratio.Add(batch, scene.Sampling());
        }
    }
    ratio.Report(state, "batch_to_sampling");
    // Total batch seconds divided by iterations and by 200 animators, in microseconds.
    state.counters["us_per_animator"] = 1e6 * ratio.MeasuredSeconds() / double(state.iterations()) / double(kAnimators);
}

}}  // namespace ::ORVEX_FILE_ID

// The fixed count, with the ten warm-up rounds, makes 210 steps of 1/30 s, so each clip loops
// seven times.
BENCHMARK(ORVEX_FILE_ID::AnimatorBatch)->Iterations(200)->Unit(benchmark::kMillisecond);
