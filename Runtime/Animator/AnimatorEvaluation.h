// One Animator's evaluation, step by step: the state machines, the layers mixed into one set of
// values, one root-motion record and (human rig) the human poses, each layer's states and leaves,
// and the root-motion integration. Every step reads and writes only the records it is handed;
// the constants are read-only, so Animators evaluate in parallel without locks.
#pragma once
#include <cstdint>

#include "Runtime/Animator/AnimatorMemory.h"
#include "Runtime/Animator/AnimatorSceneBindings.h"

namespace kinemar {

// The clip set, the controller and avatar, the defaults and the per-layer root flags.
using EvaluationBindings = ::ControllerBindings;

void ResetRootMotionRecord(RootMotionRecord& record);
// The share of the right foot in the next pivot: the faster foot moves, the more the pivot sits on
// the other one.
float FeetPivotWeight(float leftSpeed, float rightSpeed);

// Pipeline steps.
void StepStateMachines(const ControllerConstant* controller, const EvaluationInput& input, AvatarMemory& memory,
                       EvaluationScratch& scratch, const ClipSet* clips);
void MixControllerLayers(const EvaluationBindings& bindings, const EvaluationInput& input, EvaluationOutput& output,
                         AvatarMemory& memory, EvaluationScratch& scratch, ClipMemories& clipMemories);
void IntegrateRootMotion(const AvatarConstant& avatar, const EvaluationOutput& output, AvatarMemory& memory);

// Layer mixing.
void MixLayerMotion(const RootMotionRecord& layerMotion, uint32_t layerIndex, float weight, bool additive, RootMotionRecord& output,
                    bool generic, bool human, const HumanPoseMask& bodyMask);
void MixLayerHumanPose(const Human& human, const HumanPose& layerPose, const HumanPoseMask& bodyMask, uint32_t layerIndex,
                       float weight, bool additive, HumanPose& fullPose, HumanPose& basePose);

// One layer's states and leaves.
uint32_t EvaluateLayerStates(const EvaluationBindings& bindings, const EvaluationInput& input, uint32_t layerIndex,
                             AvatarMemory& memory, EvaluationScratch& scratch, EvaluationOutput* output, ClipMemories& clipMemories,
                             bool& valuesInOutput);
bool BlendLeafValues(const ValueArray& defaults, const ValueArrayMask& layerMask, ValueArray* const* slotValues,
                     const float* slotWeights, uint32_t count, ValueArray& layerValues, ValueArray* savedValues,
                     ValueArrayMask* savedMask, ValueArray* output, bool additive);
void BlendLeafMotion(RootMotionRecord* const* slotMotions, const float* slotWeights, uint32_t count, RootMotionRecord& layerMotion,
                     RootMotionRecord* savedMotion, bool generic, bool human, const HumanPoseMask& bodyMask);
void BlendLeafHumanPoses(HumanPose* const* slotPoses, const float* slotWeights, uint32_t count, HumanPose& layerPose,
                         HumanPose* savedPose);
void BlendRootMotionRecords(RootMotionRecord& destination, RootMotionRecord* const* records, const float* weights, uint32_t count,
                            bool generic, bool human, const HumanPoseMask& bodyMask);

// One state's leaves.
void SampleStateLeaves(const EvaluationBindings& bindings, const EvaluationInput& input, uint32_t layerIndex, bool additive,
                       float stateWeight, bool nextState, uint32_t& slotCount, EvaluationScratch& scratch,
                       EvaluationOutput* output, ClipMemories& clipMemories);
void FillValuesFromClip(const ValueArray& defaults, const ClipSetClip& clip, const ClipOutput& clipOutput, uint32_t objectTableEntrySize,
                        ValueArray& values, ValueArrayMask& leafMask);
void CopyClipStartStopValues(const ClipMuscleConstant& muscle, const ClipSetClip& clip, const ValueArrayMask& leafMask,
                             ValueArray& startValues, ValueArray& stopValues);

// The rig tests.
inline bool IsHumanRig(const AvatarConstant& avatar) { return avatar.IsHuman(); }
inline bool HasRootMotionBone(const AvatarConstant& avatar) { return avatar.m_RootMotionBoneIndex != -1; }

}  // namespace kinemar

namespace kinemar {

// Second-pass steps on a human rig.
void RetargetAndPlaceFeet(const AvatarConstant& avatar, EvaluationOutput& output, AvatarMemory& memory, EvaluationScratch& scratch,
                          const ControllerConstant* controller);
void PlaceFootGoal(bool left, const AvatarConstant& avatar, const AvatarMemory& memory, EvaluationOutput& output);
void SolveIKGoals(const AvatarConstant& avatar, EvaluationOutput& output, AvatarMemory& memory, EvaluationScratch& scratch,
                  const ControllerConstant* controller);
void ComposeAvatarSkeletonPose(const AvatarConstant& avatar, EvaluationOutput& output, const AvatarMemory& memory,
                               EvaluationScratch& scratch);
// The human's twist values spread over the limb bones; the scratch pose is overwritten.
void DistributeTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch);
void WriteBonesFromValues(const Skeleton& skeleton, const SkeletonPose& defaultPose, const ValueArray& values,
                          const SkeletonValueIndices* transformMap, SkeletonPose& pose, const int32_t* humanReverseIndex,
                          uint32_t firstNode);
void WriteValuesFromPose(const Skeleton& skeleton, const SkeletonPose& pose, const SkeletonValueIndices* transformMap,
                         ValueArray& values);

}  // namespace kinemar
