#include "Tools/DataBuilder/AnimatorAssets.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Animator/HumanBodyTables.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Tools/DataBuilder/AnimatorBlobBuild.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;
using namespace AnimatorBuild;
namespace Names = AnimatorAssetNames;

// ---- Skeletons ---------------------------------------------------------------------------

const std::vector<Bone>& GenericBones() {
    static const std::vector<Bone> bones = {
        {"", -1, {}},
        {"Root", 0, {}},
        {"Root/Hips", 1, {0.0f, 1.0f, 0.0f, 0.0f}},
        {"Root/Hips/Spine", 2, {0.0f, 0.3f, 0.0f, 0.0f}},
        {"Root/Hips/Spine/Head", 3, {0.0f, 0.5f, 0.0f, 0.0f}},
    };
    return bones;
}
constexpr int kGenericRootMotionBone = 2;

AvatarConstant* BuildGenericRig(Allocator& allocator) { return BuildGenericAvatar(GenericBones(), kGenericRootMotionBone, allocator); }

// The humanoid's bones below the root that both its skeletons start with.
const std::vector<Bone>& HumanBones() {
    static const std::vector<Bone> bones = {
        {"Hips", -1, {0.0f, 1.0f, 0.0f, 0.0f}, 0},
        {"Hips/LeftUpperLeg", 0, {-0.1f, -0.05f, 0.0f, 0.0f}, 1},
        {"Hips/LeftUpperLeg/LeftLowerLeg", 1, {0.0f, -0.45f, 0.0f, 0.0f}, 3},
        {"Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot", 2, {0.0f, -0.45f, 0.0f, 0.0f}, 5},
        {"Hips/RightUpperLeg", 0, {0.1f, -0.05f, 0.0f, 0.0f}, 2},
        {"Hips/RightUpperLeg/RightLowerLeg", 4, {0.0f, -0.45f, 0.0f, 0.0f}, 4},
        {"Hips/RightUpperLeg/RightLowerLeg/RightFoot", 5, {0.0f, -0.45f, 0.0f, 0.0f}, 6},
        {"Hips/Spine", 0, {0.0f, 0.15f, 0.0f, 0.0f}, 7},
        {"Hips/Spine/Chest", 7, {0.0f, 0.2f, 0.0f, 0.0f}, 8},
        {"Hips/Spine/Chest/Neck", 8, {0.0f, 0.25f, 0.0f, 0.0f}, 9},
        {"Hips/Spine/Chest/Neck/Head", 9, {0.0f, 0.1f, 0.0f, 0.0f}, 10},
        {"Hips/Spine/Chest/LeftUpperArm", 8, {-0.2f, 0.2f, 0.0f, 0.0f}, 13},
        {"Hips/Spine/Chest/LeftUpperArm/LeftLowerArm", 11, {-0.28f, 0.0f, 0.0f, 0.0f}, 15},
        {"Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand", 12, {-0.25f, 0.0f, 0.0f, 0.0f}, 17},
        {"Hips/Spine/Chest/RightUpperArm", 8, {0.2f, 0.2f, 0.0f, 0.0f}, 14},
        {"Hips/Spine/Chest/RightUpperArm/RightLowerArm", 14, {0.28f, 0.0f, 0.0f, 0.0f}, 16},
        {"Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand", 15, {0.25f, 0.0f, 0.0f, 0.0f}, 18},
    };
    return bones;
}

AvatarConstant* BuildHumanoidRig(Allocator& allocator) { return BuildHumanoidAvatar(HumanBones(), allocator); }

// ---- Muscle clips ------------------------------------------------------------------------

uint32_t FloatWord(float value) {
    uint32_t word;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

// Two streamed curves keyed twice and closed, three dense curves of ten frames, two constants.
std::unique_ptr<ClipMuscleConstant> MakeMuscleClip(const std::string& name, float length, float amount) {
    auto clip = std::make_unique<ClipMuscleConstant>();
    clip->m_StartTime = 0.0f;
    clip->m_StopTime = length;
    clip->m_LoopTime = true;
    Clip& curves = clip->m_Clip.data;
    std::vector<uint32_t>& stream = curves.m_StreamedClip.data;
    curves.m_StreamedClip.curveCount = 2;
    const float half = length * 0.5f;
    for (float time : {0.0f, half}) {
        stream.push_back(FloatWord(time));
        stream.push_back(2);
        for (uint32_t curve = 0; curve < 2; ++curve) {
            const float slope = (time == 0.0f ? amount : -amount) / half;
            stream.insert(stream.end(), {curve, FloatWord(0.0f), FloatWord(0.0f), FloatWord(slope * float(curve + 1)),
                                         FloatWord(time == 0.0f ? 0.0f : amount * float(curve + 1))});
        }
    }
    stream.push_back(FloatWord(std::numeric_limits<float>::infinity()));
    stream.push_back(0);
    DenseClip& dense = curves.m_DenseClip;
    dense.m_FrameCount = 10;
    dense.m_CurveCount = 3;
    dense.m_SampleRate = float(dense.m_FrameCount - 1) / length;
    for (int frame = 0; frame < dense.m_FrameCount; ++frame)
        for (uint32_t curve = 0; curve < dense.m_CurveCount; ++curve)
            dense.m_SampleArray.push_back(amount * std::sin(float(frame) * 0.7f + float(curve)));
    curves.m_ConstantClip.data = {amount, -amount};
    for (uint32_t i = 0; i < 7; ++i) {
        ValueConstant value;
        value.m_ID = Hash(name + ".curve" + std::to_string(i));
        value.m_Type = kFloatType;
        value.m_Index = i;
        curves.m_Binding.data.m_ValueArray.push_back(value);
    }
    return clip;
}

// A humanoid walking forward at one unit a second: the root at hip height, the motion under it,
// the feet stepping in turn (each goal's x axis forward, so the foot's length along it is taken
// off again when the goal is placed) and the knees bent.
std::unique_ptr<ClipMuscleConstant> MakeHumanWalkClip() {
    auto clip = std::make_unique<ClipMuscleConstant>();
    clip->m_StartTime = 0.0f;
    clip->m_StopTime = 1.0f;
    clip->m_LoopTime = true;
    clip->m_KeepOriginalPositionY = false;
    const float4 footLength = HumanBones()[3].position;
    const float length = std::sqrt(footLength.x * footLength.x + footLength.y * footLength.y);
    const float4 goalQ{0.0f, -0.70710677f, 0.0f, 0.70710677f};
    constexpr int kFrames = 31;
    constexpr int kXformCurves = 28;
    const int kneeMuscles[] = {21, 29};
    DenseClip& dense = clip->m_Clip.data.m_DenseClip;
    dense.m_FrameCount = kFrames;
    dense.m_CurveCount = kXformCurves + 2;
    dense.m_SampleRate = float(kFrames - 1);
    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = float(frame) / float(kFrames - 1);
        const float phase = 6.2831855f * t;
        const float step = std::sin(phase);
        const float4 root{0.0f, 1.0f, t, 0.0f};
        const float4 feet[2] = {{-0.1f, 0.1f + 0.04f * std::max(0.0f, step), t + 0.12f * step, 0.0f},
                                {0.1f, 0.1f + 0.04f * std::max(0.0f, -step), t - 0.12f * step, 0.0f}};
        const float values[] = {0.0f, 0.0f, t, 0.0f, 0.0f, 0.0f, 1.0f, root.x, root.y, root.z, 0.0f, 0.0f, 0.0f, 1.0f};
        dense.m_SampleArray.insert(dense.m_SampleArray.end(), std::begin(values), std::end(values));
        for (const float4& foot : feet) {
            const float4 goal{foot.x - root.x, foot.y - root.y, foot.z - root.z, 0.0f};
            dense.m_SampleArray.insert(dense.m_SampleArray.end(), {goal.x, goal.y, goal.z + length, goalQ.x, goalQ.y, goalQ.z, goalQ.w});
        }
        dense.m_SampleArray.insert(dense.m_SampleArray.end(), {0.4f, 0.4f});
    }
    for (int slot = 0; slot < kXformCurves; ++slot) clip->m_IndexArray.elements[size_t(slot)] = slot;
    for (int i = 0; i < 2; ++i) clip->m_IndexArray.elements[size_t(42 + kneeMuscles[i])] = kXformCurves + i;
    clip->m_StartX.t = {0.0f, 1.0f, 0.0f, 0.0f};
    clip->m_MotionStopX.t = {0.0f, 0.0f, 1.0f, 0.0f};
    return clip;
}

// ---- The controller ----------------------------------------------------------------------

struct Parameter {
    const char* name;
    uint32_t type;
};
constexpr Parameter kParameters[] = {{Names::kSpeed, kFloatType},
                                     {Names::kDirection, kFloatType},
                                     {Names::kJump, kTriggerType},
                                     {Names::kGrounded, kBoolType},
                                     {Names::kMode, kInt32Type}};

uint32_t ClipID(int clip) { return Hash(Names::kClips[clip]); }

BlendTreeNodeConstant* Leaf(int clip, Allocator& allocator) { return ClipLeaf(ClipID(clip), uint32_t(clip), allocator); }

// A 2-D blend over Speed and Direction.
BlendTreeNodeConstant* BlendNode(uint32_t type, size_t children, Allocator& allocator) {
    BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
    node->m_BlendType = type;
    node->m_BlendEventID = Hash(Names::kSpeed);
    node->m_BlendEventYID = Hash(Names::kDirection);
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < children; ++i) indices.push_back(uint32_t(i + 1));
    Fill(node->m_ChildIndices, indices, allocator);
    return node;
}

BlendTreeConstant* LocomotionTree(Allocator& allocator) {
    return Blend1dTree(Hash(Names::kSpeed), {0.0f, 1.0f, 2.0f}, {Leaf(0, allocator), Leaf(1, allocator), Leaf(2, allocator)}, allocator);
}

float Angle(const Vector2Pair& from, const Vector2Pair& to) {
    if ((from.x == 0.0f && from.y == 0.0f) || (to.x == 0.0f && to.y == 0.0f)) return 0.0f;
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
}

// Positions, magnitudes, the pair arrays indexed [i + j * n] and every other child as neighbour.
Blend2dDataConstant* TwoDimensionalData(uint32_t type, const std::vector<Vector2Pair>& positions, Allocator& allocator) {
    auto* data = memory::Construct<Blend2dDataConstant>(allocator);
    const size_t n = positions.size();
    std::vector<float> magnitudes;
    for (const Vector2Pair& p : positions) magnitudes.push_back(std::sqrt(p.x * p.x + p.y * p.y));
    std::vector<Vector2Pair> pairVectors(n * n);
    std::vector<float> pairFactors(n * n, 0.0f);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            Vector2Pair& v = pairVectors[i + j * n];
            float& f = pairFactors[i + j * n];
            if (type == kBlend2dFreeformCartesian) {
                v = {positions[j].x - positions[i].x, positions[j].y - positions[i].y};
                f = 1.0f / (v.x * v.x + v.y * v.y);
            } else {
                const float average = (magnitudes[i] + magnitudes[j]) * 0.5f;
                f = average > 0.0f ? 1.0f / average : 0.0f;
                v = {Angle(positions[i], positions[j]), (magnitudes[j] - magnitudes[i]) * f};
            }
        }
    Fill(data->m_ChildPositionArray, positions, allocator);
    Fill(data->m_ChildMagnitudeArray, magnitudes, allocator);
    Fill(data->m_ChildPairVectorArray, pairVectors, allocator);
    Fill(data->m_ChildPairAvgMagInvArray, pairFactors, allocator);
    auto* lists = memory::ConstructArray<MotionNeighborList>(allocator, n);
    for (size_t i = 0; i < n; ++i) {
        std::vector<uint32_t> neighbours;
        for (size_t j = 0; j < n; ++j)
            if (j != i) neighbours.push_back(uint32_t(j));
        Fill(lists[i].m_NeighborArray, neighbours, allocator);
    }
    data->m_ChildNeighborListArray.Set(lists, uint32_t(n));
    return data;
}

// The centre (idle) and the four strafes, or the four strafes alone.
BlendTreeConstant* StrafeTree(uint32_t type, bool withCentre, Allocator& allocator) {
    std::vector<Vector2Pair> positions = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {-1.0f, 0.0f}};
    std::vector<int> clips = {4, 5, 6, 7};
    if (withCentre) {
        positions.insert(positions.begin(), Vector2Pair{0.0f, 0.0f});
        clips.insert(clips.begin(), 0);
    }
    BlendTreeNodeConstant* root = BlendNode(type, positions.size(), allocator);
    root->m_Blend2dData.Set(TwoDimensionalData(type, positions, allocator));
    std::vector<BlendTreeNodeConstant*> nodes = {root};
    for (int clip : clips) nodes.push_back(Leaf(clip, allocator));
    return NodeTree(nodes, allocator);
}

BlendTreeConstant* ClipTree(int clip, Allocator& allocator) { return SingleClipTree(ClipID(clip), uint32_t(clip), allocator); }

enum StateIndex : uint32_t { kIdle, kLocomotion, kStrafe, kJumping, kStateCount };
constexpr uint32_t kMotionSets = 2;
constexpr char kBaseLayer[] = "Base Layer";

std::string StatePath(uint32_t state) { return std::string(kBaseLayer) + "." + Names::kStates[state]; }

StateMachineConstant* BuildStateMachine(Allocator& allocator) {
    using C = ConditionMode;
    std::vector<std::vector<TransitionConstant*>> transitions(kStateCount);
    transitions[kIdle] = {Transition(kLocomotion, 0.25f, false, {Condition(C::kConditionModeGreater, Hash(Names::kSpeed), 0.1f, allocator)}, allocator)};
    transitions[kLocomotion] = {
        Transition(kIdle, 0.25f, false, {Condition(C::kConditionModeLess, Hash(Names::kSpeed), 0.1f, allocator)}, allocator),
        Transition(kStrafe, 0.2f, false, {Condition(C::kConditionModeEquals, Hash(Names::kMode), 1.0f, allocator)}, allocator),
        Transition(kJumping, 0.1f, true, {Condition(C::kConditionModeIfNot, Hash(Names::kGrounded), 0.0f, allocator)}, allocator)};
    transitions[kStrafe] = {
        Transition(kLocomotion, 0.2f, false, {Condition(C::kConditionModeNotEqual, Hash(Names::kMode), 1.0f, allocator)}, allocator)};
    transitions[kJumping] = {Transition(kIdle, 0.1f, true,
                                        {Condition(C::kConditionModeExitTime, 0, 0.9f, allocator),
                                         Condition(C::kConditionModeIf, Hash(Names::kGrounded), 0.0f, allocator)},
                                        allocator)};
    TransitionConstant* anyState = Transition(kJumping, 0.1f, true, {Condition(C::kConditionModeIf, Hash(Names::kJump), 0.0f, allocator)}, allocator);
    // Motion set 0 plays the base layer, motion set 1 the synced upper-body layer.
    std::vector<std::vector<BlendTreeConstant*>> trees = {
        {ClipTree(0, allocator), nullptr},
        {LocomotionTree(allocator), StrafeTree(kBlend2dFreeformCartesian, false, allocator)},
        {StrafeTree(kBlend2dFreeformDirectional, true, allocator), StrafeTree(kBlend2dSimpleDirectional, true, allocator)},
        {ClipTree(3, allocator), nullptr},
    };
    std::vector<StateConstant*> states;
    for (uint32_t s = 0; s < kStateCount; ++s) {
        const uint32_t tag = s == kJumping ? Hash("Air") : Hash("Ground");
        states.push_back(CreateStateConstant(transitions[s].data(), uint32_t(transitions[s].size()), 1.0f, true, false, 0.0f,
                                             trees[s].data(), kMotionSets, Hash(Names::kStates[s]), Hash(StatePath(s)), tag,
                                             s != kJumping, allocator));
    }
    // Each motion set's leaves follow the previous ones, layer by layer and state by state.
    uint32_t offset = 0;
    for (uint32_t motionSet = 0; motionSet < kMotionSets; ++motionSet)
        for (StateConstant* state : states) {
            state->m_LeafInfoArray[motionSet].m_IndexOffset = offset;
            offset += state->m_LeafInfoArray[motionSet].m_IDArray.m_Count;
        }
    return CreateStateMachineConstant(states.data(), kStateCount, kIdle, &anyState, 1, kMotionSets, allocator);
}

LayerConstant* Layer(uint32_t motionSet, float weight, Allocator& allocator) {
    auto* layer = memory::Construct<LayerConstant>(allocator);
    layer->m_StateMachineIndex = 0;
    layer->m_StateMachineMotionSetIndex = motionSet;
    HumanPoseMaskSetAll(layer->m_BodyMask);
    layer->m_Binding = motionSet;
    layer->m_DefaultWeight = weight;
    return layer;
}

ControllerConstant* BuildController(Allocator& allocator) {
    auto* controller = memory::Construct<ControllerConstant>(allocator);
    LayerConstant* base = Layer(0, 1.0f, allocator);
    LayerConstant* upper = Layer(1, 0.5f, allocator);
    // The upper body alone: no leg muscles, and a mask that weighs the spine.
    for (int muscle = 18; muscle <= 33; ++muscle) upper->m_BodyMask.Set(MaskMuscleBit(muscle), false);
    auto* mask = memory::Construct<SkeletonMask>(allocator);
    Fill(mask->m_Data, {SkeletonMaskElement{Hash("Hips/Spine"), 1.0f}, SkeletonMaskElement{Hash("Hips"), 0.0f}}, allocator);
    upper->m_SkeletonMask.Set(mask);
    upper->m_SyncedLayerAffectsTiming = true;
    FillRecords(controller->m_LayerArray, {base, upper}, allocator);
    FillRecords(controller->m_StateMachineArray, {BuildStateMachine(allocator)}, allocator);
    std::vector<uint32_t> types;
    for (const Parameter& parameter : kParameters) types.push_back(parameter.type);
    ValueArrayConstant* values = CreateValueArrayConstantFromTypes(types.data(), uint32_t(types.size()), allocator);
    for (size_t i = 0; i < types.size(); ++i) values->m_ValueArray[uint32_t(i)].m_ID = Hash(kParameters[i].name);
    controller->m_Values.Set(values);
    ValueArray* defaults = CreateValueArray(*values, allocator);
    // Grounded starts true.
    defaults->m_BoolValues[values->m_ValueArray[3].m_Index] = true;
    controller->m_DefaultValues.Set(defaults);
    return controller;
}

NameTable ControllerNames() {
    NameTable tos;
    for (const Parameter& parameter : kParameters) tos.emplace(Hash(parameter.name), parameter.name);
    for (uint32_t s = 0; s < kStateCount; ++s) {
        tos.emplace(Hash(Names::kStates[s]), Names::kStates[s]);
        tos.emplace(Hash(StatePath(s)), StatePath(s));
    }
    for (const char* clip : Names::kClips) tos.emplace(Hash(clip), clip);
    tos.emplace(Hash(kBaseLayer), kBaseLayer);
    return tos;
}

void FillGenericAvatar(Avatar& avatar) {
    uint32_t size = 0;
    avatar.SetName("GenericRig");
    AvatarConstant* generic = BuildInOneBlock(avatar.GetAllocator(), size, BuildGenericRig);
    avatar.SetAvatarConstant(generic, size);
    NameTable names;
    NameBones(GenericBones(), names);
    avatar.SetTOS(names);
}

// ---- The generic walk ----------------------------------------------------------------------

constexpr char kGenericWalk[] = "GenericWalk";
constexpr char kGenericWalkState[] = "Walk";
constexpr char kGenericWalkLayer[] = "Walk Layer";

// Two frames a second apart: the hips (bound to the rig), then the motion's position and rotation.
std::unique_ptr<ClipMuscleConstant> MakeGenericWalkClip(float speed) {
    std::unique_ptr<ClipMuscleConstant> clip = MakeRampMuscleClip({0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f},
                                                                  {0.0f, 1.0f, speed, 0.0f, 0.0f, speed, 0.0f, 0.0f, 0.0f, 1.0f});
    // Gravity weighs fully on the root motion.
    clip->m_LoopBlendPositionY = true;
    clip->m_MotionStopX.t = float4{0.0f, 0.0f, speed, 0.0f};
    constexpr int kHipsCurves = 3;
    for (int slot = 0; slot < 7; ++slot) clip->m_IndexArray.elements[size_t(slot)] = kHipsCurves + slot;
    return clip;
}

ControllerConstant* BuildGenericWalkController(Allocator& allocator) {
    BlendTreeConstant* tree = CreateSingleClipBlendTree(Hash(kGenericWalk), allocator);
    tree->m_NodeArray[0]->m_ClipIndex = 0;
    const std::string path = std::string(kGenericWalkLayer) + "." + kGenericWalkState;
    StateConstant* state = CreateStateConstant(nullptr, 0, 1.0f, true, false, 0.0f, &tree, 1, Hash(kGenericWalkState), Hash(path), 0,
                                               true, allocator);
    StateMachineConstant* machine = CreateStateMachineConstant(&state, 1, 0, nullptr, 0, 1, allocator);
    LayerConstant* layer = CreateLayerConstant(0, 0, allocator);
    layer->m_DefaultWeight = 1.0f;
    HumanPoseMaskSetAll(layer->m_BodyMask);
    ValueArrayConstant* values = CreateValueArrayConstantFromTypes(nullptr, 0, allocator);
    return CreateControllerConstantFromParts(1, &layer, 1, &machine, values, CreateValueArray(*values, allocator), allocator);
}

}}  // namespace ::ORVEX_FILE_ID

std::unique_ptr<ClipMuscleConstant> MakeRampMuscleClip(const std::vector<float>& first, const std::vector<float>& last) {
    auto clip = std::make_unique<ClipMuscleConstant>();
    clip->m_StopTime = 1.0f;
    clip->m_LoopTime = true;
    kinemar::DenseClip& dense = clip->m_Clip.data.m_DenseClip;
    dense.m_CurveCount = uint32_t(first.size());
    dense.m_FrameCount = 2;
    dense.m_SampleRate = 1.0f;
    dense.m_SampleArray = first;
    dense.m_SampleArray.insert(dense.m_SampleArray.end(), last.begin(), last.end());
    for (size_t k = 0; k < first.size(); ++k) clip->m_ValueArrayDelta.push_back({first[k], last[k]});
    return clip;
}

std::vector<Object*> GenericWalkAssets::All() const {
    if (avatar == nullptr || walk == nullptr || controller == nullptr) return {};
    return {avatar, walk, controller};
}

GenericWalkAssets MakeGenericWalkAssets(BuildObjects& objects, float speed) {
    using namespace ORVEX_FILE_ID;
    GenericWalkAssets assets;
    assets.avatar = objects.Make<Avatar>(kClassAvatar);
    assets.walk = objects.Make<AnimationClip>(kClassAnimationClip);
    assets.controller = objects.Make<AnimatorController>(kClassAnimatorController);
    if (assets.All().empty()) return assets;
    FillGenericAvatar(*assets.avatar);

    assets.walk->SetName(kGenericWalk);
    assets.walk->SetAnimationType(AnimationClip::kGeneric);
    std::unique_ptr<ClipMuscleConstant> walk = MakeGenericWalkClip(speed);
    const uint32_t walkSize = uint32_t(sizeof(ClipMuscleConstant) + 4 * walk->m_Clip.data.m_DenseClip.m_SampleArray.size());
    assets.walk->SetMuscleClip(std::move(walk), walkSize);
    GenericBinding hips;
    hips.path = Hash(GenericBones()[kGenericRootMotionBone].path);
    hips.attribute = 1;  // the local position
    hips.classID = kClassTransform;
    assets.walk->GetBindingConstant().genericBindings.push_back(hips);

    uint32_t size = 0;
    assets.controller->SetName(kGenericWalk);
    ControllerConstant* controller = BuildInOneBlock(assets.controller->GetAllocator(), size, BuildGenericWalkController);
    assets.controller->SetControllerConstant(controller, size);
    const std::string path = std::string(kGenericWalkLayer) + "." + kGenericWalkState;
    assets.controller->SetTOS({{Hash(kGenericWalk), kGenericWalk}, {Hash(kGenericWalkState), kGenericWalkState}, {Hash(path), path},
                               {Hash(kGenericWalkLayer), kGenericWalkLayer}});
    assets.controller->SetAnimationClips({PPtr<AnimationClip>(assets.walk)});
    return assets;
}

std::vector<Object*> AnimatorAssets::All() const {
    if (genericAvatar == nullptr || humanoidAvatar == nullptr || controller == nullptr) return {};
    std::vector<Object*> all = {genericAvatar, humanoidAvatar};
    for (AnimationClip* clip : clips) {
        if (clip == nullptr) return {};
        all.push_back(clip);
    }
    if (humanWalk == nullptr) return {};
    all.push_back(humanWalk);
    all.push_back(controller);
    return all;
}

AnimatorAssets MakeAnimatorAssets(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    AnimatorAssets assets;
    assets.genericAvatar = objects.Make<Avatar>(kClassAvatar);
    assets.humanoidAvatar = objects.Make<Avatar>(kClassAvatar);
    assets.controller = objects.Make<AnimatorController>(kClassAnimatorController);
    if (assets.genericAvatar == nullptr || assets.humanoidAvatar == nullptr || assets.controller == nullptr) return assets;

    uint32_t size = 0;
    FillGenericAvatar(*assets.genericAvatar);

    assets.humanoidAvatar->SetName("Humanoid");
    AvatarConstant* humanoid = BuildInOneBlock(assets.humanoidAvatar->GetAllocator(), size, BuildHumanoidRig);
    assets.humanoidAvatar->SetAvatarConstant(humanoid, size);
    NameTable humanNames;
    NameBones(UnderRoot(HumanBones()), humanNames);
    assets.humanoidAvatar->SetTOS(humanNames);

    std::vector<PPtr<AnimationClip>> clipReferences;
    const float lengths[] = {2.0f, 1.0f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < int(std::size(Names::kClips)); ++i) {
        auto* clip = objects.Make<AnimationClip>(kClassAnimationClip);
        if (clip == nullptr) return assets;
        clip->SetName(Names::kClips[i]);
        clip->SetAnimationType(AnimationClip::kGeneric);
        std::unique_ptr<ClipMuscleConstant> muscle = MakeMuscleClip(Names::kClips[i], lengths[i], 0.1f * float(i + 1));
        const uint32_t muscleSize = uint32_t(sizeof(ClipMuscleConstant) + 4 * (muscle->m_Clip.data.m_StreamedClip.data.size() +
                                                                               muscle->m_Clip.data.m_DenseClip.m_SampleArray.size()));
        clip->SetMuscleClip(std::move(muscle), muscleSize);
        assets.clips.push_back(clip);
        clipReferences.emplace_back(clip);
    }

    assets.humanWalk = objects.Make<AnimationClip>(kClassAnimationClip);
    if (assets.humanWalk == nullptr) return assets;
    assets.humanWalk->SetName("HumanWalk");
    assets.humanWalk->SetAnimationType(AnimationClip::kHumanoid);
    std::unique_ptr<ClipMuscleConstant> walk = MakeHumanWalkClip();
    const uint32_t walkSize = uint32_t(sizeof(ClipMuscleConstant) + 4 * walk->m_Clip.data.m_DenseClip.m_SampleArray.size());
    assets.humanWalk->SetMuscleClip(std::move(walk), walkSize);

    assets.controller->SetName("Character");
    ControllerConstant* controller = BuildInOneBlock(assets.controller->GetAllocator(), size, BuildController);
    assets.controller->SetControllerConstant(controller, size);
    assets.controller->SetTOS(ControllerNames());
    assets.controller->SetAnimationClips(clipReferences);
    return assets;
}
