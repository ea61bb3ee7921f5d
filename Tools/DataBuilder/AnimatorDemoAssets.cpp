/*
 * Makes the clips, controllers and rigs that the animator demonstration plays.
 * MakeAnimatorDemoAssets makes the clips first, since the controllers refer to them, then the
 * controllers and the two rigs. A clip's samples lie frame by frame, the curves of a frame in the
 * order of its bindings or slots. Leaves name a clip by its place in the controller's clip list,
 * and transitions name a state by its place in its machine, so those lists must keep their order.
 * A recipe for a controller or rig runs twice, first to be measured and then in its owner's block,
 * so it must give the same tree both times.
 */
#include "Tools/DataBuilder/AnimatorDemoAssets.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/MuscleCurveSlots.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Tools/DataBuilder/AnimatorBlobBuild.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;
using namespace AnimatorBuild;

// 25 frames make 24 steps. The last frame stands at the cycle's end and repeats the first one's
// rotations, so the loop closes without a jump.
constexpr int kFramesPerClip = 25;
// The attribute decides how many curves a binding takes: four for a rotation, three for a
// position.
constexpr uint32_t kRotationAttribute = 2;
constexpr uint32_t kPositionAttribute = 1;
constexpr char kSpeed[] = "Speed";

// ---- Generic clips -------------------------------------------------------------------------

// A bone turning about z: `centre` plus `swing` times the sine of the clip's cycle, shifted by
// `phase` cycles (degrees).
struct Swing {
    const char* path;
    float centre;
    float swing;
    float phase;
};

// The quaternion of a turn about z. Dividing by 360 instead of 180 gives the half angle in
// radians: 90 degrees makes `half` pi/4 and the result {0, 0, 0.707, 0.707}.
float4 AboutZ(float degrees) {
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
}

// The path is kept as a hash alone, so it must be spelled exactly as in the bone table; a misspelt
// one would still give a binding, but of no bone.
GenericBinding TransformBinding(const char* path, uint32_t attribute) {
    GenericBinding binding;
    binding.path = Hash(path);
    binding.attribute = attribute;
    binding.classID = kClassTransform;
    return binding;
}

// Legs swinging against each other, the arms against the legs.
std::vector<Swing> Gait(float legs, float arms) {
    // Half a cycle of phase turns the sine's sign around. A quarter into the walk the left leg
    // stands at +20 degrees and the right arm at +15, the right leg at -20 and the left arm at
    // -15.
    return {{"Hips/LeftLeg", 0.0f, legs, 0.0f},
            {"Hips/RightLeg", 0.0f, legs, 0.5f},
            {"Hips/Spine/LeftArm", 0.0f, arms, 0.5f},
            {"Hips/Spine/RightArm", 0.0f, arms, 0.0f}};
}

// The arm layer's clips also hold the legs straight, which their mask keeps from the legs.
std::vector<Swing> ArmPose(float raised, float swing) {
    // A swing of 0 gives a curve that stays at its centre. The wave's arm moves 15 degrees about
    // 150, so between 135 and 165, and the resting arm stays at -40.
    return {{"Hips/LeftLeg", 0.0f, 0.0f, 0.0f}, {"Hips/RightLeg", 0.0f, 0.0f, 0.0f}, {kAnimatorDemoRightArm, raised, swing, 0.0f}};
}

// A looping clip of dense curves, one rotation per swing; with `travel` the hips walk that far
// along +x in a cycle and the motion curves after them carry the walk as root motion.
AnimationClip* MakeSwingClip(BuildObjects& objects, const char* name, float seconds, const std::vector<Swing>& swings, float travel = 0.0f) {
    auto* clip = objects.Make<AnimationClip>(kClassAnimationClip);
    // Null is passed up unlogged; MakeAnimatorDemoAssets checks all its clips together and logs
    // once.
    if (clip == nullptr) return nullptr;
    clip->SetName(name);
    clip->SetAnimationType(AnimationClip::kGeneric);
    auto muscle = std::make_unique<ClipMuscleConstant>();
    muscle->m_StopTime = seconds;
    muscle->m_LoopTime = true;
    DenseClip& dense = muscle->m_Clip.data.m_DenseClip;
    dense.m_FrameCount = kFramesPerClip;
    // Spreads the 24 steps over the whole clip, so that the last frame falls on the stop time: 24
    // samples a second for the one-second walk, 40 for the run's 0.6 seconds.
    dense.m_SampleRate = float(kFramesPerClip - 1) / seconds;
    auto& bindings = clip->GetBindingConstant().genericBindings;
    // Bindings claim curves in their own order, so the loop below has to write the rotations first
    // and the hips' position after them.
    for (const Swing& swing : swings) bindings.push_back(TransformBinding(swing.path, kRotationAttribute));
    const bool travels = travel != 0.0f;
    if (travels) bindings.push_back(TransformBinding("Hips", kPositionAttribute));
    for (int frame = 0; frame < kFramesPerClip; ++frame) {
        const float cycle = float(frame) / float(kFramesPerClip - 1);
        for (const Swing& swing : swings) {
            const float4 q = AboutZ(swing.centre + swing.swing * std::sin(2.0f * std::numbers::pi_v<float> * (cycle + swing.phase)));
            dense.m_SampleArray.insert(dense.m_SampleArray.end(), {q.x, q.y, q.z, q.w});
        }
        // Ten values: three for the hips' position binding, then a motion position and an identity
        // rotation, which have no binding and are reached through the index array. Both positions
        // carry the same x, which rises to 1.2 at the stride's last frame.
        if (travels)
            dense.m_SampleArray.insert(dense.m_SampleArray.end(), {travel * cycle, kAnimatorDemoHipsHeight, 0.0f,
                                                                   travel * cycle, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f});
    }
    // Counted from what was written: the stride has four rotations of four curves and the ten
    // above, so 26. The motion curves are the last kXformSlotCount of them, so nothing may be
    // appended after them.
    dense.m_CurveCount = uint32_t(dense.m_SampleArray.size() / kFramesPerClip);
    if (travels) {
        const int firstMotionCurve = int(dense.m_CurveCount) - kXformSlotCount;
        for (int slot = 0; slot < kXformSlotCount; ++slot) muscle->m_IndexArray.elements[size_t(slot)] = firstMotionCurve + slot;
        // Agrees with the motion curves' x in the last frame, where the cycle is 1.
        muscle->m_MotionStopX.t = {travel, 0.0f, 0.0f, 0.0f};
    }
    // Worked out before the move hands the constant away: the struct plus four bytes a sample,
    // which for the walk's 25 frames of 16 curves is 1600 bytes.
    const uint32_t size = uint32_t(sizeof(ClipMuscleConstant) + 4 * dense.m_SampleArray.size());
    clip->SetMuscleClip(std::move(muscle), size);
    return clip;
}

// ---- The humanoid ----------------------------------------------------------------------------

// A rig's bones below its root, each parent found by its path.
template <size_t N>
std::vector<Bone> RigBones(const AnimatorDemoBone (&rig)[N]) {
    std::vector<Bone> bones;
    for (const AnimatorDemoBone& bone : rig) {
        const std::string path = bone.path;
        const size_t slash = path.rfind('/');
        // Stays -1 for a path without a slash, and also when no earlier bone has the parent's
        // path. "Pelvis/LeftThigh/LeftShin" looks for "Pelvis/LeftThigh" and gets 1.
        int parent = -1;
        for (size_t i = 0; i < bones.size() && slash != std::string::npos; ++i)
            if (bones[i].path == path.substr(0, slash)) parent = int(i);
        bones.push_back({path, parent, {bone.position.x, bone.position.y, bone.position.z, 0.0f}, bone.human});
    }
    return bones;
}

// Built at the first call and kept. The rig recipes are lambdas that must capture nothing to
// become function pointers, so they reach their bones through functions like this one. Indices
// here count without a root node, the pelvis being 0.
const std::vector<Bone>& ClimberBones() {
    static const std::vector<Bone> bones = RigBones(kAnimatorDemoClimberBones);
    return bones;
}

// The generic figure's bones under its root node, the hips carrying the root motion.
const std::vector<Bone>& FigureRig() {
    static const std::vector<Bone> bones = UnderRoot(RigBones(kAnimatorDemoFigureBones));
    return bones;
}
// UnderRoot puts the root node at 0, which moves the hips from 0 to 1.
constexpr int kFigureHips = 1;

// The stance in the human's space, which the rig's scale sizes: the root (the body's centre of
// mass) over the feet, the left foot's goal on the step and the right one's on the floor, the
// left thigh lifted and both knees bent. Each goal's x axis points forward, and the placing takes
// the foot's length along it off again.
std::unique_ptr<ClipMuscleConstant> MakeStanceClip() {
    auto clip = std::make_unique<ClipMuscleConstant>();
    clip->m_LoopTime = true;
    clip->m_KeepOriginalPositionY = false;
    const float scale = kAnimatorDemoClimberHips;
    // Entry 3 of the climber's table is the left ankle, whose offset from its shin is 0.45 long.
    // Putting another bone in that place would change the goals.
    const float4 footLength = ClimberBones()[3].position;
    const float length = std::sqrt(footLength.x * footLength.x + footLength.y * footLength.y);
    const float4 root{0.0f, 0.95f, 0.0f, 0.0f};
    // A turn of -90 degrees about y, which takes the x axis to +z.
    const float4 goalQ{0.0f, -0.70710677f, 0.0f, 0.70710677f};
    // Two transforms of seven values, position before rotation: the motion, kept at the identity,
    // and the root at a height of 0.95.
    std::vector<float> frame = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, root.x, root.y, root.z, 0.0f, 0.0f, 0.0f, 1.0f};
    // Goals are divided by the scale and taken relative to the root. The left foot's height of
    // 0.38 becomes 0.38 / 1.1 - 0.95, about -0.605, and the right one's 0.08 about -0.877. Along z
    // the added length gives 0.45 / 1.1, about 0.409, for both.
    for (const Vector3f& foot : {kAnimatorDemoLeftFootAt, kAnimatorDemoRightFootAt})
        frame.insert(frame.end(), {foot.x / scale - root.x, foot.y / scale - root.y, (foot.z + length) / scale - root.z, goalQ.x, goalQ.y,
                                   goalQ.z, goalQ.w});
    // Taken before the muscles join the row: four transforms of seven values, so 28.
    const int kXformCurves = int(frame.size());
    // Left upper leg front-back, left knee, right knee.
    const int muscles[] = {18, 21, 29};
    frame.insert(frame.end(), {0.6f, 0.5f, 0.2f});
    DenseClip& dense = clip->m_Clip.data.m_DenseClip;
    // Two equal frames one second apart, so that the pose holds still however the clip is sampled
    // between them.
    dense.m_FrameCount = 2;
    dense.m_CurveCount = uint32_t(frame.size());
    dense.m_SampleRate = 1.0f;
    dense.m_SampleArray = frame;
    dense.m_SampleArray.insert(dense.m_SampleArray.end(), frame.begin(), frame.end());
    // Slot n reads curve n, so the row must list its transforms in the order of the slots.
    for (int slot = 0; slot < kXformCurves; ++slot) clip->m_IndexArray.elements[size_t(slot)] = slot;
    // Muscles are mapped one at a time: curve 28 drives muscle 18, curve 29 muscle 21 and curve 30
    // muscle 29. The values 0.6, 0.5 and 0.2 must stay in the order of `muscles`.
    for (int i = 0; i < 3; ++i) clip->m_IndexArray.elements[size_t(kMuscleSlot + muscles[i])] = kXformCurves + i;
    clip->m_StartX.t = root;
    return clip;
}

AnimationClip* MakeStance(BuildObjects& objects) {
    auto* clip = objects.Make<AnimationClip>(kClassAnimationClip);
    if (clip == nullptr) return nullptr;
    clip->SetName("Stance");
    clip->SetAnimationType(AnimationClip::kHumanoid);
    std::unique_ptr<ClipMuscleConstant> stance = MakeStanceClip();
    const uint32_t size = uint32_t(sizeof(ClipMuscleConstant) + 4 * stance->m_Clip.data.m_DenseClip.m_SampleArray.size());
    clip->SetMuscleClip(std::move(stance), size);
    return clip;
}

// ---- Controllers ----------------------------------------------------------------------------

StateConstant* State(const char* name, BlendTreeConstant* tree, std::vector<TransitionConstant*> transitions, bool ikOnFeet,
                     Allocator& allocator) {
    // A state here has exactly one blend tree, passed as an array of length 1. An empty transition
    // list gives a count of 0, as for Locomotion.
    return CreateStateConstant(transitions.data(), uint32_t(transitions.size()), 1.0f, ikOnFeet, false, 0.0f, &tree, 1, Hash(name),
                               Hash(std::string("Base Layer.") + name), 0, true, allocator);
}

// A transition's destination counts in the order of `states`: with {Wave, Rest}, 0 is Wave and 1
// is Rest.
StateMachineConstant* Machine(std::vector<StateConstant*> states, Allocator& allocator) {
    return CreateStateMachineConstant(states.data(), uint32_t(states.size()), 0, nullptr, 0, 1, allocator);
}

// `machine` is an index into the controller's list of machines. An empty `mask` leaves the
// skeleton mask unset; the human body mask is set in full either way.
LayerConstant* Layer(uint32_t machine, const std::vector<SkeletonMaskElement>& mask, Allocator& allocator) {
    LayerConstant* layer = CreateLayerConstant(machine, 0, allocator);
    layer->m_DefaultWeight = 1.0f;
    HumanPoseMaskSetAll(layer->m_BodyMask);
    if (!mask.empty()) {
        auto* skeletonMask = memory::Construct<SkeletonMask>(allocator);
        Fill(skeletonMask->m_Data, mask, allocator);
        layer->m_SkeletonMask.Set(skeletonMask);
    }
    return layer;
}

// Layers, their machines and the float parameters with their defaults.
ControllerConstant* Controller(std::vector<LayerConstant*> layers, std::vector<StateMachineConstant*> machines,
                               const std::vector<std::pair<const char*, float>>& floats, Allocator& allocator) {
    // The types alone shape the value array, so the IDs are filled in afterwards. Without
    // parameters, as in OneClipController, both loops do nothing.
    const std::vector<uint32_t> types(floats.size(), kFloatType);
    ValueArrayConstant* values = CreateValueArrayConstantFromTypes(types.data(), uint32_t(types.size()), allocator);
    for (size_t i = 0; i < floats.size(); ++i) values->m_ValueArray[uint32_t(i)].m_ID = Hash(floats[i].first);
    ValueArray* defaults = CreateValueArray(*values, allocator);
    // A default is stored at the index its value has among the floats, which is read back from the
    // value array rather than assumed to be `i`.
    for (size_t i = 0; i < floats.size(); ++i) defaults->m_FloatValues[values->m_ValueArray[uint32_t(i)].m_Index] = floats[i].second;
    return CreateControllerConstantFromParts(uint32_t(layers.size()), layers.data(), uint32_t(machines.size()), machines.data(), values,
                                            defaults, allocator);
}

// The base layer walks and runs by Speed; the arm layer waves and rests in turn, each handing
// over at its exit time.
ControllerConstant* StriderController(Allocator& allocator) {
    // Clip indices 0 to 3 count in the list that MakeAnimatorDemoAssets passes: walk, run, wave,
    // rest. The default Speed of 0.5 lies midway between the two thresholds.
    BlendTreeConstant* gait = Blend1dTree(Hash(kSpeed), {0.0f, 1.0f}, {ClipLeaf(Hash("Walk"), 0, allocator), ClipLeaf(Hash("Run"), 1, allocator)},
                                          allocator);
    // Each call makes a transition and a condition of its own, due at 0.8 of the clip and blending
    // for 0.2.
    const auto handOver = [&allocator](uint32_t to) {
        return Transition(to, kAnimatorDemoArmBlend, false,
                          {Condition(kConditionModeExitTime, 0, kAnimatorDemoArmExitTime, allocator)}, allocator);
    };
    StateMachineConstant* arms = Machine({State("Wave", SingleClipTree(Hash("Wave"), 2, allocator), {handOver(1)}, false, allocator),
                                          State("Rest", SingleClipTree(Hash("Rest"), 3, allocator), {handOver(0)}, false, allocator)},
                                         allocator);
    StateMachineConstant* base = Machine({State("Locomotion", gait, {}, false, allocator)}, allocator);
    // Layer 0 takes machine 0 and layer 1 machine 1, so `base` has to come before `arms` in the
    // list, although it is built after it.
    return Controller({Layer(0, {}, allocator), Layer(1, {SkeletonMaskElement{Hash(kAnimatorDemoRightArm), 1.0f}}, allocator)}, {base, arms},
                      {{kSpeed, kAnimatorDemoSpeed}}, allocator);
}

// One layer, one state playing the controller's only clip.
ControllerConstant* OneClipController(const char* state, const char* clip, bool ikOnFeet, Allocator& allocator) {
    return Controller({Layer(0, {}, allocator)}, {Machine({State(state, SingleClipTree(Hash(clip), 0, allocator), {}, ikOnFeet, allocator)}, allocator)},
                      {}, allocator);
}

// `build` is a plain function pointer, so a recipe can capture nothing; it must take its memory
// from the allocator it is given, which differs between its two runs.
AnimatorController* MakeController(BuildObjects& objects, const char* name, const std::vector<AnimationClip*>& clips,
                                   const std::vector<const char*>& names, ControllerConstant* (*build)(Allocator&)) {
    auto* controller = objects.Make<AnimatorController>(kClassAnimatorController);
    if (controller == nullptr) return nullptr;
    controller->SetName(name);
    uint32_t size = 0;
    controller->SetControllerConstant(BuildInOneBlock(controller->GetAllocator(), size, build), size);
    // Leads from a hash back to its text. Of two names with the same hash, emplace keeps the
    // first.
    NameTable tos;
    for (const char* entry : names) tos.emplace(Hash(entry), entry);
    controller->SetTOS(tos);
    // Keeps the order of `clips`, since the leaves hold indices into it.
    std::vector<PPtr<AnimationClip>> references;
    for (AnimationClip* clip : clips) references.emplace_back(clip);
    controller->SetAnimationClips(references);
    return controller;
}

// `rig` serves for the names alone, while the tree comes from `build`; the two must describe the
// same bones. The names are taken from the rig with its root node.
Avatar* MakeAvatar(BuildObjects& objects, const char* name, const std::vector<Bone>& rig, AvatarConstant* (*build)(Allocator&)) {
    auto* avatar = objects.Make<Avatar>(kClassAvatar);
    if (avatar == nullptr) return nullptr;
    avatar->SetName(name);
    uint32_t size = 0;
    avatar->SetAvatarConstant(BuildInOneBlock(avatar->GetAllocator(), size, build), size);
    NameTable tos;
    NameBones(rig, tos);
    avatar->SetTOS(tos);
    return avatar;
}

}}  // namespace ::ORVEX_FILE_ID

AnimatorDemoAssets MakeAnimatorDemoAssets(BuildObjects& objects, bool& ok) {
    using namespace ORVEX_FILE_ID;
    AnimatorDemoAssets assets;
    // False until the very end, so both early returns report failure. The assets returned then may
    // be partly filled, but `made` is empty.
    ok = false;
    AnimationClip* walk = MakeSwingClip(objects, "Walk", kAnimatorDemoWalkSeconds, Gait(kAnimatorDemoWalkSwing, 15.0f));
    AnimationClip* run = MakeSwingClip(objects, "Run", kAnimatorDemoRunSeconds, Gait(kAnimatorDemoRunSwing, 35.0f));
    AnimationClip* wave = MakeSwingClip(objects, "Wave", kAnimatorDemoArmSeconds, ArmPose(kAnimatorDemoWaveAngle, 15.0f));
    AnimationClip* rest = MakeSwingClip(objects, "Rest", kAnimatorDemoArmSeconds, ArmPose(kAnimatorDemoRestAngle, 0.0f));
    AnimationClip* stride = MakeSwingClip(objects, "Stride", kAnimatorDemoStrideSeconds, Gait(kAnimatorDemoWalkSwing, 15.0f), kAnimatorDemoStrideLength);
    AnimationClip* stance = MakeStance(objects);
    for (AnimationClip* clip : {walk, run, wave, rest, stride, stance})
        if (clip == nullptr) {
            ErrorString("The animator demonstration's clips could not be made");
            return assets;
        }
    // The event comes at 0.5 seconds of the wave, ahead of the hand-over at 0.8, so it is reached
    // before the arm starts to blend into its rest.
    AnimationEvent waved;
    waved.time = kAnimatorDemoWaveEventTime;
    waved.functionName = kAnimatorDemoWaveEvent;
    wave->GetEvents().push_back(waved);

    assets.strider = MakeController(objects, "Strider", {walk, run, wave, rest}, {kSpeed, "Locomotion", "Wave", "Rest"}, StriderController);
    assets.stride = MakeController(objects, "Stride", {stride}, {"Striding"},
                                   [](Allocator& allocator) { return OneClipController("Striding", "Stride", false, allocator); });
    // The two climbing controllers share one clip and, apart from their names, differ in the foot
    // IK flag alone.
    assets.climbWithIK = MakeController(objects, "ClimbWithIK", {stance}, {"Standing"},
                                        [](Allocator& allocator) { return OneClipController("Standing", "Stance", true, allocator); });
    assets.climbWithoutIK = MakeController(objects, "ClimbWithoutIK", {stance}, {"Standing"},
                                           [](Allocator& allocator) { return OneClipController("Standing", "Stance", false, allocator); });
    assets.strideRig = MakeAvatar(objects, "StrideRig", FigureRig(), [](Allocator& allocator) { return BuildGenericAvatar(FigureRig(), kFigureHips, allocator); });
    // BuildHumanoidAvatar takes the bones below the root, the pelvis first, so UnderRoot is
    // applied only to the rig used for the names.
    assets.climberRig = MakeAvatar(objects, "ClimberRig", UnderRoot(ClimberBones()),
                                   [](Allocator& allocator) { return BuildHumanoidAvatar(ClimberBones(), allocator, true); });
    if (assets.strider == nullptr || assets.stride == nullptr || assets.climbWithIK == nullptr || assets.climbWithoutIK == nullptr ||
        assets.strideRig == nullptr || assets.climberRig == nullptr) {
        ErrorString("The animator demonstration's controllers or rigs could not be made");
        return assets;
    }
    // Filled once nothing can be null any more, so a caller may append the list as it stands.
    assets.made = {walk, run, wave, rest, stride, stance, assets.strider, assets.stride, assets.climbWithIK, assets.climbWithoutIK,
                   assets.strideRig, assets.climberRig};
    ok = true;
    return assets;
}
