// The relocatable constant tree of an animator controller: layers, state machines with their
// states, transitions and conditions, blend trees, and the parameters with their defaults.
#pragma once
#include <cstdint>

#include "Runtime/Animator/BlobTransfer.h"
#include "Runtime/Animator/HumanBodyTables.h"

namespace kinemar {

// Describes how each record of the controller goes through a stream: a record names its fields
// once in a templated Transfer, and reading, writing and the type tree all run that one list. The
// order of the calls is therefore the stream layout, and moving a line changes the format. Nested
// records and arrays take their storage from the transfer's allocator, so a TransferAllocatorScope
// must be alive while a tree is read. Records refer to each other by number: a layer picks a state
// machine and a motion set, and a state maps each motion set to a blend tree.
struct SkeletonMaskElement {
    uint32_t m_PathHash = 0;
    float m_Weight = 0.0f;
    static const char* GetTypeString() { return "SkeletonMaskElement"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_PathHash, "m_PathHash");
        transfer.Transfer(m_Weight, "m_Weight");
    }
};

struct SkeletonMask {
    // Elements lie in the array by value, so the stream holds a count and then a hash and a weight
    // for each.
    BlobArray<SkeletonMaskElement> m_Data;
    static const char* GetTypeString() { return "SkeletonMask"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_Data, "m_Data");
    }
};

// MixControllerLayers compares a layer's index with this before using it; as an index it would lie
// far outside the machine array.
constexpr uint32_t kNoStateMachine = 0xFFFFFFFFu;

// Two layers may name the same state machine with different motion sets. They then share one state
// machine memory, and each takes its weight from its own motion set.
struct LayerConstant {
    uint32_t m_StateMachineIndex = 0;
    // At or past the machine's motion set count, a layer after the first is mixed with weight 0
    // instead of reading past the weight array.
    uint32_t m_StateMachineMotionSetIndex = 0;
    HumanPoseMask m_BodyMask;
    // Null only until the first transfer, which constructs an empty mask here before going into
    // it. Test the mask's element count, not the pointer, to learn whether there is a mask.
    OffsetPtr<SkeletonMask> m_SkeletonMask;
    uint32_t m_Binding = 0;
    // Layer mixing compares this with 1 for additive; every other value overrides.
    int32_t m_LayerBlendingMode = 0;
    // Mixing does not read this field: it takes the current weight from the controller memory's
    // m_LayerWeights.
    float m_DefaultWeight = 0.0f;
    bool m_IKPass = true;
    bool m_SyncedLayerAffectsTiming = false;
    static const char* GetTypeString() { return "LayerConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_StateMachineIndex, "m_StateMachineIndex");
        transfer.Transfer(m_StateMachineMotionSetIndex, "m_StateMachineMotionSetIndex");
        transfer.Transfer(m_BodyMask, "m_BodyMask");
        transfer.Transfer(m_SkeletonMask, "m_SkeletonMask");
        transfer.Transfer(m_Binding, "m_Binding");
        // The cast is part of the name handed to the transfer. Tidying the string would rename the
        // field in the type tree, though the member itself stays the same.
        transfer.Transfer(m_LayerBlendingMode, "(int&)m_LayerBlendingMode");
        transfer.Transfer(m_DefaultWeight, "m_DefaultWeight");
        transfer.Transfer(m_IKPass, "m_IKPass");
        transfer.Transfer(m_SyncedLayerAffectsTiming, "m_SyncedLayerAffectsTiming");
        // The bools above can end the record off the stream's alignment. Reading and writing both
        // pad here, and dropping the call would shift everything that follows.
        transfer.Align();
    }
};

// These numbers are stored in the stream through m_ConditionMode, so they cannot be renumbered.
// They start at 1, which leaves 0 as no mode.
enum ConditionMode : uint32_t {
    kConditionModeIf = 1,
    kConditionModeIfNot = 2,
    kConditionModeGreater = 3,
    kConditionModeLess = 4,
    kConditionModeExitTime = 5,
    kConditionModeEquals = 6,
    kConditionModeNotEqual = 7,
};

struct ConditionConstant {
    // Held as a plain integer, so a value outside ConditionMode is read without complaint and has
    // to be handled where the mode is used.
    uint32_t m_ConditionMode = kConditionModeIf;
    uint32_t m_EventID = 0;
    float m_EventThreshold = 0.0f;
    // Stored for every mode, as is the threshold, so a condition has the same size in the stream
    // whatever it tests.
    float m_ExitTime = 0.0f;
    static const char* GetTypeString() { return "ConditionConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ConditionMode, "m_ConditionMode");
        transfer.Transfer(m_EventID, "m_EventID");
        transfer.Transfer(m_EventThreshold, "m_EventThreshold");
        transfer.Transfer(m_ExitTime, "m_ExitTime");
    }
};

struct TransitionConstant {
    // The pointers exist in memory only. In the stream a count of 2 is followed by the two
    // conditions inline, four 4-byte fields each, so 32 bytes come before m_DestinationState.
    BlobArray<OffsetPtr<ConditionConstant>> m_ConditionConstantArray;
    uint32_t m_DestinationState = 0;
    uint32_t m_ID = 0;
    uint32_t m_UserID = 0;
    float m_TransitionDuration = 0.0f;
    float m_TransitionOffset = 0.0f;
    bool m_Atomic = true;
    bool m_CanTransitionToSelf = false;
    static const char* GetTypeString() { return "TransitionConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ConditionConstantArray, "m_ConditionConstantArray");
        transfer.Transfer(m_DestinationState, "m_DestinationState");
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_UserID, "m_UserID");
        transfer.Transfer(m_TransitionDuration, "m_TransitionDuration");
        transfer.Transfer(m_TransitionOffset, "m_TransitionOffset");
        transfer.Transfer(m_Atomic, "m_Atomic");
        transfer.Transfer(m_CanTransitionToSelf, "m_CanTransitionToSelf");
        transfer.Align();
    }
};

struct Vector2Pair {
    float x = 0.0f, y = 0.0f;
    // The type tree shows this name and not the struct's, so renaming the struct leaves the format
    // alone while changing the string does not.
    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

// Wraps an array in a record so that BlobArray can hold one list per child, each with its own
// length.
struct MotionNeighborList {
    BlobArray<uint32_t> m_NeighborArray;
    static const char* GetTypeString() { return "MotionNeighborList"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_NeighborArray, "m_NeighborArray");
    }
};

// The one-dimensional data; the type tree names it as the two-dimensional one.
struct Blend1dDataConstant {
    // Holds its own count, separate from the node's m_ChildIndices; GetThresholdWeights receives
    // this record without the node and so has just this count to go by.
    BlobArray<float> m_ChildThresholdArray;
    static const char* GetTypeString() { return "Blend2dDataConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ChildThresholdArray, "m_ChildThresholdArray");
    }
};

// Serves all three two-dimensional methods, which take the same record. The two gradient methods
// also need neighbor and point workspace; the sector method works from this data alone.
struct Blend2dDataConstant {
    BlobArray<Vector2Pair> m_ChildPositionArray;
    BlobArray<float> m_ChildMagnitudeArray;
    BlobArray<Vector2Pair> m_ChildPairVectorArray;
    BlobArray<float> m_ChildPairAvgMagInvArray;
    BlobArray<MotionNeighborList> m_ChildNeighborListArray;
    static const char* GetTypeString() { return "Blend2dDataConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ChildPositionArray, "m_ChildPositionArray");
        transfer.Transfer(m_ChildMagnitudeArray, "m_ChildMagnitudeArray");
        transfer.Transfer(m_ChildPairVectorArray, "m_ChildPairVectorArray");
        transfer.Transfer(m_ChildPairAvgMagInvArray, "m_ChildPairAvgMagInvArray");
        transfer.Transfer(m_ChildNeighborListArray, "m_ChildNeighborListArray");
    }
};

// All bits set means no ID, for clips and parameters alike, so 0 is an ordinary ID. BlendTreeLeaf
// starts with the same value.
constexpr uint32_t kNoID = 0xFFFFFFFFu;

// Stored as m_BlendType, so the numbers belong to the format. Only kBlend1d goes with
// m_Blend1dData; the other three go with m_Blend2dData.
enum BlendType : uint32_t {
    kBlend1d = 0,
    kBlend2dSimpleDirectional = 1,
    kBlend2dFreeformDirectional = 2,
    kBlend2dFreeformCartesian = 3,
};

struct BlendTreeNodeConstant {
    uint32_t m_BlendType = kBlend1d;
    uint32_t m_BlendEventID = kNoID;
    uint32_t m_BlendEventYID = kNoID;
    // Children are numbers and not pointers, which keeps a tree flat in the single node array of
    // BlendTreeConstant.
    BlobArray<uint32_t> m_ChildIndices;
    // Both data records are present after any transfer, because an empty pointer gets a default
    // record first. Choose between them by m_BlendType; a null test does not tell the kinds apart.
    OffsetPtr<Blend1dDataConstant> m_Blend1dData;
    OffsetPtr<Blend2dDataConstant> m_Blend2dData;
    uint32_t m_ClipID = kNoID;
    uint32_t m_ClipIndex = kNoID;
    float m_Duration = 0.0f;
    float m_CycleOffset = 0.0f;
    bool m_Mirror = false;
    // Only the clip ID decides. A node with ID 0 is a leaf, and neither an empty child list nor
    // m_ClipIndex makes one.
    bool IsLeaf() const { return m_ClipID != kNoID; }
    static const char* GetTypeString() { return "BlendTreeNodeConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        // Gives the node's layout a version number and comes ahead of the fields it applies to. No
        // other record in this header sets one.
        transfer.SetVersion(2);
        transfer.Transfer(m_BlendType, "m_BlendType");
        transfer.Transfer(m_BlendEventID, "m_BlendEventID");
        transfer.Transfer(m_BlendEventYID, "m_BlendEventYID");
        transfer.Transfer(m_ChildIndices, "m_ChildIndices");
        transfer.Transfer(m_Blend1dData, "m_Blend1dData");
        transfer.Transfer(m_Blend2dData, "m_Blend2dData");
        transfer.Transfer(m_ClipID, "m_ClipID");
        transfer.Transfer(m_ClipIndex, "m_ClipIndex");
        transfer.Transfer(m_Duration, "m_Duration");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_Mirror, "m_Mirror");
        transfer.Align();
    }
};

struct BlendTreeConstant {
    // May be empty: CountMaxWeightedLeaves answers 0 for a tree without nodes.
    BlobArray<OffsetPtr<BlendTreeNodeConstant>> m_NodeArray;
    static const char* GetTypeString() { return "BlendTreeConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_NodeArray, "m_NodeArray");
    }
};

struct LeafInfoConstant {
    BlobArray<uint32_t> m_IDArray;
    // First leaf slot of this list in ClipSet::m_Clips. With an offset of 5 and three IDs, the
    // leaves use slots 5, 6 and 7.
    uint32_t m_IndexOffset = 0;
    static const char* GetTypeString() { return "LeafInfoConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_IDArray, "m_IDArray");
        transfer.Transfer(m_IndexOffset, "m_IndexOffset");
    }
};

// One blend-tree index and one leaf list per motion set. Each array keeps its own count in
// memory (the stream stores one with each); a state whose two counts differ is refused after
// reading, where one shared count would have taken the second.
struct StateConstant {
    BlobArray<OffsetPtr<TransitionConstant>> m_TransitionConstantArray;
    // Going through an index frees the trees in m_BlendTreeConstantArray from matching the motion
    // sets in number or order.
    BlobArray<int32_t> m_BlendTreeConstantIndexArray;
    BlobArray<LeafInfoConstant> m_LeafInfoArray;
    BlobArray<OffsetPtr<BlendTreeConstant>> m_BlendTreeConstantArray;
    uint32_t m_NameID = 0;
    uint32_t m_PathID = 0;
    uint32_t m_TagID = 0;
    float m_Speed = 1.0f;
    float m_CycleOffset = 0.0f;
    bool m_IKOnFeet = true;
    bool m_Loop = false;
    bool m_Mirror = false;
    // Valid for m_LeafInfoArray as well, but only because a state with differing counts is refused
    // after reading.
    uint32_t GetMotionSetCount() const { return m_BlendTreeConstantIndexArray.m_Count; }
    static const char* GetTypeString() { return "StateConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_TransitionConstantArray, "m_TransitionConstantArray");
        transfer.Transfer(m_BlendTreeConstantIndexArray, "m_BlendTreeConstantIndexArray");
        transfer.Transfer(m_LeafInfoArray, "m_LeafInfoArray");
        transfer.Transfer(m_BlendTreeConstantArray, "m_BlendTreeConstantArray");
        transfer.Transfer(m_NameID, "m_NameID");
        transfer.Transfer(m_PathID, "m_PathID");
        transfer.Transfer(m_TagID, "m_TagID");
        transfer.Transfer(m_Speed, "m_Speed");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_IKOnFeet, "m_IKOnFeet");
        transfer.Transfer(m_Loop, "m_Loop");
        transfer.Transfer(m_Mirror, "m_Mirror");
        transfer.Align();
    }
};

struct StateMachineConstant {
    BlobArray<OffsetPtr<StateConstant>> m_StateConstantArray;
    // Same record as a state's own transitions, held once for the machine instead of repeated in
    // each state.
    BlobArray<OffsetPtr<TransitionConstant>> m_AnyStateTransitionConstantArray;
    uint32_t m_DefaultState = 0;
    uint32_t m_MotionSetCount = 0;
    static const char* GetTypeString() { return "StateMachineConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_StateConstantArray, "m_StateConstantArray");
        transfer.Transfer(m_AnyStateTransitionConstantArray, "m_AnyStateTransitionConstantArray");
        transfer.Transfer(m_DefaultState, "m_DefaultState");
        transfer.Transfer(m_MotionSetCount, "m_MotionSetCount");
    }
};

// Stored numbers, gaps included, so closing the gaps would change the meaning of existing data.
// kLastType bounds the range and is no kind of value; CopyAnimatedParameter ignores it like any
// unknown type.
enum ValueType : uint32_t {
    kFloatType = 1,
    kInt32Type = 3,
    kBoolType = 4,
    kPositionType = 6,
    kQuaternionType = 7,
    kScaleType = 8,
    kTriggerType = 9,
    kLastType = 10,
};

// The parameters' (or any values') description: per value its name ID, kind and index among the
// values of its kind.
struct ValueArrayConstant {
    // For a float, a bool and another float the indices are 0, 0 and 1, so the third value is
    // found at m_FloatValues[1] and not at position 2.
    BlobArray<ValueConstant> m_ValueArray;
    static const char* GetTypeString() { return "ValueArrayConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_ValueArray, "m_ValueArray");
    }
};

// Values by kind. Booleans and triggers share the boolean array.
struct ValueArray {
    // Since two kinds share this array, their indices must be counted together: a bool followed by
    // a trigger takes entries 0 and 1.
    BlobArray<bool> m_BoolValues;
    BlobArray<int32_t> m_IntValues;
    BlobArray<float> m_FloatValues;
    BlobArray<float4> m_PositionValues;
    BlobArray<float4> m_QuaternionValues;
    BlobArray<float4> m_ScaleValues;
    static const char* GetTypeString() { return "ValueArray"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_BoolValues, "m_BoolValues");
        // Bools are stored unpadded, so five of them would leave the count of the next array off
        // its alignment. The array's own transfer does not pad.
        transfer.Align();
        transfer.Transfer(m_IntValues, "m_IntValues");
        transfer.Transfer(m_FloatValues, "m_FloatValues");
        transfer.Transfer(m_PositionValues, "m_PositionValues");
        transfer.Transfer(m_QuaternionValues, "m_QuaternionValues");
        transfer.Transfer(m_ScaleValues, "m_ScaleValues");
    }
};

struct ControllerConstant {
    BlobArray<OffsetPtr<LayerConstant>> m_LayerArray;
    BlobArray<OffsetPtr<StateMachineConstant>> m_StateMachineArray;
    OffsetPtr<ValueArrayConstant> m_Values;
    // Read together with m_Values: a description's kind picks the array here and its m_Index the
    // entry.
    OffsetPtr<ValueArray> m_DefaultValues;
    static const char* GetTypeString() { return "ControllerConstant"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(m_LayerArray, "m_LayerArray");
        transfer.Transfer(m_StateMachineArray, "m_StateMachineArray");
        transfer.Transfer(m_Values, "m_Values");
        transfer.Transfer(m_DefaultValues, "m_DefaultValues");
    }
};

}  // namespace kinemar
