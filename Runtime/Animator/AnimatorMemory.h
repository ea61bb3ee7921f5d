// An Animator's per-instance records: the memory kept from frame to frame (rooted at the
// AvatarMemory, linked by offsets so the tree copies as a block) and the input, output and
// scratch records of one evaluation step. All are created once per binding, sized for the worst
// case, so that evaluation never allocates; every destroy operation accepts null.
#pragma once
#include <cstdint>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Animator/ClipSet.h"
#include "Runtime/Animator/ControllerConstant.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Animator/MuscleClipSampling.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"

namespace kinemar {

struct alignas(16) RootMotionRecord {
    xform m_DX;
    xform m_MotionX;
    xform m_MotionStartX;
    xform m_MotionStopX;
    xform m_PrevRootX;
    xform m_PrevLeftFootX;
    xform m_PrevRightFootX;
    xform m_TargetX;
    float m_GravityWeight = 0.0f;
};

// The pose an interrupted transition of one layer blends from.
struct BlendingState {
    OffsetPtr<ValueArray> m_DynamicValuesBlending;
    OffsetPtr<ValueArrayMask> m_DynamicValuesBlendingMask;
    OffsetPtr<RootMotionRecord> m_MotionBlending;
    OffsetPtr<HumanPose> m_HumanPoseBlending;
    float m_BlendFactor = 0.0f;
};

struct ControllerMemory {
    uint32_t m_StateMachineCount = 0;
    OffsetPtr<OffsetPtr<StateMachineMemory>> m_StateMachineMemory;
    uint32_t m_LayerCount = 0;
    OffsetPtr<BlendingState> m_InteruptedTransitionsBlendingStateArray;
    OffsetPtr<float> m_LayerWeights;
    OffsetPtr<ValueArray> m_Values;
};

struct alignas(16) AvatarMemory {
    OffsetPtr<ControllerMemory> m_ControllerMemory;
    xform m_AvatarX;
    xform m_LeftFootX;
    xform m_RightFootX;
    float4 m_Pivot;
    float m_PivotWeight = 0.5f;
    bool m_FirstEval = true;
    bool m_SkeletonPoseOutputReady = false;
};

struct EvaluationInput {
    GotoStateRequest* m_GotoStates = nullptr;  // one per controller layer
    uint32_t m_LayerCount = 0;
    float m_DeltaTime = 0.0f;
};

struct EvaluationOutput {
    ValueArray* m_Values = nullptr;
    SkeletonPose* m_AvatarSkeletonPose = nullptr;
    RootMotionRecord* m_RootMotion = nullptr;
    HumanPose* m_BaseHumanPose = nullptr;  // layer 0 and the layers whose body mask holds the root
    HumanPose* m_FullHumanPose = nullptr;
};

// One clip sampled for a played leaf: its events fire between the two clip times.
struct PlayedClipRecord {
    int32_t m_ClipIndex = -1;
    int32_t m_LayerIndex = -1;
    float m_Weight = 0.0f;
    float m_PreviousClipTime = 0.0f;
    float m_ClipTime = 0.0f;
    bool m_Reverse = false;
};

// Slot k holds the k-th leaf sampled for the current layer.
struct LeafSlots {
    uint32_t m_Count = 0;
    ValueArray** m_Values = nullptr;  // the evaluating thread's scratch, set for each evaluation
    float* m_Weights = nullptr;
    RootMotionRecord** m_Motions = nullptr;  // with root motion
    HumanPose** m_Poses = nullptr;           // human rig
};

struct ControllerScratch {
    StateMachineWorkspace** m_StateMachineWorkspaces = nullptr;
    StateMachineOutput** m_StateMachineResults = nullptr;
    uint32_t m_StateMachineCount = 0;
    float* m_MotionSetTimingWeights = nullptr;  // as long as the largest motion-set count
    LeafSlots* m_LeafSlots = nullptr;
    ValueArray* m_LayerValues = nullptr;
    RootMotionRecord* m_LayerMotion = nullptr;
    HumanPose* m_LayerPose = nullptr;
    uint32_t m_PlayedClipCount = 0;
    uint32_t m_PlayedClipCapacity = 0;  // layers x leaf slots
    PlayedClipRecord* m_PlayedClips = nullptr;
    ValueArray* m_StartValues = nullptr;
    ValueArray* m_StopValues = nullptr;
    // The evaluating thread's scratch, set for each evaluation.
    ValueArrayMask* m_LeafMask = nullptr;
    ValueArrayMask* m_LayerMask = nullptr;
    ValueArrayMask* m_OutputMask = nullptr;  // set: no layer has written the value yet
    bool* m_ConsumedTriggers = nullptr;      // one per bool or trigger parameter
    bool m_IKPassNow = false;
    bool m_WriteBackNeeded = false;
    bool m_TransformChangesMarked = false;  // the write-back job marked its transforms changed
    bool m_Evaluated = false;               // a first pass filled the evaluation output
};

struct alignas(16) EvaluationScratch {
    SkeletonPose* m_HumanLocalPose = nullptr;
    SkeletonPose* m_HumanGlobalPose = nullptr;
    SkeletonPose* m_HumanIKPose = nullptr;
    SkeletonPose* m_RootMotionLocalPose = nullptr;
    SkeletonPose* m_RootMotionGlobalPose = nullptr;
    HumanPose* m_AdditiveReferencePose = nullptr;
    ControllerScratch* m_ControllerScratch = nullptr;
    float m_LeftFootSpeed = 0.0f;
    float m_RightFootSpeed = 0.0f;
    bool m_FeetIKRequested = false;
};

// Per clip of the controller its sampling memory (null for a slot without a clip), and the
// largest curve count: a leaf samples into its thread's scratch output of that length.
struct ClipMemories {
    uint32_t m_Count = 0;
    ClipMemory** m_Memories = nullptr;
    uint32_t m_OutputCount = 0;
};

// The small constructors; each returns null, initialising nothing, when the allocator does.
EvaluationInput* ConstructEvaluationInput(memory::Allocator& allocator, size_t alignment);
AvatarMemory* ConstructAvatarMemory(memory::Allocator& allocator, size_t alignment);
LayerConstant* ConstructLayerConstant(memory::Allocator& allocator, size_t alignment);
PlayedClipRecord* ConstructPlayedClipRecords(memory::Allocator& allocator, uint32_t count, size_t alignment);
RootMotionRecord& ConstructRootMotionRecord(RootMotionRecord& record);

void DeallocateRecord(void* record, memory::Allocator& allocator);

AvatarConstant* CreateDefaultAvatarConstant(memory::Allocator& allocator);
void DestroyDefaultAvatarConstant(AvatarConstant* avatar, memory::Allocator& allocator);

AvatarMemory* CreateAvatarMemory(memory::Allocator& allocator);
EvaluationInput* CreateEvaluationInput(memory::Allocator& allocator);
// The per-layer jump records, zeroed; made on the controller side.
void CreateEvaluationInputLayers(EvaluationInput& input, uint32_t layerCount, memory::Allocator& allocator);
void DestroyEvaluationInput(EvaluationInput* input, memory::Allocator& allocator);

EvaluationScratch* CreateEvaluationScratch(const AvatarConstant& avatar, memory::Allocator& allocator);
void DestroyEvaluationScratch(EvaluationScratch* scratch, memory::Allocator& allocator);
EvaluationOutput* CreateEvaluationOutput(const AvatarConstant& avatar, bool hasTransformHierarchy, memory::Allocator& allocator);
void DestroyEvaluationOutput(EvaluationOutput* output, memory::Allocator& allocator);

ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant& avatar,
                                         const ValueArrayConstant& animatedValues, memory::Allocator& allocator);
void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator);

// Twice the largest simultaneous-leaf count of any blend tree of the controller's layers; 2
// without leaves.
uint32_t GetLeafSlotCount(const ControllerConstant& controller);
// How many leaves of a tree one evaluation can weigh at once.
uint32_t GetSimultaneousLeafCount(const BlendTreeConstant& tree);

ControllerScratch* CreateControllerScratch(const ControllerConstant& controller, const AvatarConstant& avatar,
                                           uint32_t slotCount, const ValueArrayConstant& animatedValues,
                                           memory::Allocator& allocator);
void DestroyControllerScratch(ControllerScratch* scratch, memory::Allocator& allocator);

LeafSlots* CreateLeafSlots(uint32_t count, bool hasRootMotion, bool hasHuman, memory::Allocator& allocator);
void DestroyLeafSlots(LeafSlots* slots, memory::Allocator& allocator);

// With the flag, each clip's curve count is the one given per slot (what constant-clip
// optimisation kept); otherwise the clip's total.
// A refused clip's line is held in `refusals` as CreateClipMemory holds it.
ClipMemories* CreateClipMemories(const ClipSet& clips, const uint32_t* storedCurveCounts, memory::Allocator& allocator,
                                 std::vector<std::string>* refusals = nullptr);
void DestroyClipMemories(ClipMemories* memories, memory::Allocator& allocator);

// A controller assembled at run time from existing layers and state machines (null entries stay
// null), its leaves numbered layer after layer; it owns only its two pointer arrays.
ControllerConstant* CreateControllerConstantFromParts(uint32_t layerCount, LayerConstant* const* layers,
                                                      uint32_t stateMachineCount, StateMachineConstant* const* machines,
                                                      ValueArrayConstant* values, ValueArray* defaultValues,
                                                      memory::Allocator& allocator);
void DestroyControllerConstantFromParts(ControllerConstant* controller, memory::Allocator& allocator);
LayerConstant* CreateLayerConstant(uint32_t stateMachineIndex, uint32_t motionSetIndex, memory::Allocator& allocator);

}  // namespace kinemar
