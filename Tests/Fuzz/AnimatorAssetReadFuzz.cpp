// Reads arbitrary bytes into an avatar or an animator controller (the first byte picks which) with
// the binary read transfer, finishes loading as the loader does, and uses what was accepted: the
// avatar's poses through its skeletons, the controller's state machines for a few frames with the
// parameters it describes; then writes it back and frees it.
#include <algorithm>

#include "Runtime/Animator/AnimatorController.h"
#include "Runtime/Animator/Avatar.h"
#include "Runtime/Animator/SkeletonPoseBuffers.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Converts one skeleton's pose in both directions: local to global for the whole pose, then again
// along the chain calls. Both scratch poses come from the given allocator and are freed here; the
// caller's pose is only read.
void UsePoses(const Skeleton& skeleton, const SkeletonPose& pose, memory::Allocator& allocator) {
    SkeletonPose* global = NewPose(skeleton, allocator);
    LocalToGlobal(skeleton, pose, *global);
    // With no nodes the index below would be -1, so the chain calls are skipped; with 5 nodes it
    // is 4, the last valid index.
    if (skeleton.GetNodeCount() != 0) {
        const int last = int(skeleton.GetNodeCount()) - 1;
        LocalToGlobalChain(skeleton, pose, *global, last, -1);
        SkeletonPose* local = NewPose(skeleton, allocator);
        // Takes the global pose filled above as its source, so it has to come after those calls.
        GlobalToLocalChain(skeleton, *global, *local, last, 0);
        FreePose(local, allocator);
    }
    FreePose(global, allocator);
}

void UseAvatar(Avatar& avatar, memory::Allocator& allocator) {
    const AvatarConstant* tree = avatar.GetAvatarConstant();
    if (tree == nullptr) return;
    avatar.IsHuman();
    // The call dereferences both the skeleton and its pose, so a null in either skips the pair.
    // The human skeleton below is tested on its own and can still run.
    if (!tree->m_AvatarSkeleton.IsNull() && !tree->m_DefaultPose.IsNull()) UsePoses(*tree->m_AvatarSkeleton, *tree->m_DefaultPose, allocator);
    const Human* human = tree->m_Human.Get();
    if (human != nullptr && !human->m_Skeleton.IsNull() && !human->m_SkeletonPose.IsNull())
        UsePoses(*human->m_Skeleton, *human->m_SkeletonPose, allocator);
}

// Finds the largest weighted leaf count among the blend trees of all the machine's states, used to
// size its buffers. Trees with 3, 7 and 2 leaves give 7; a machine without blend trees gives the
// starting value, 1.
uint32_t LeafCapacity(const StateMachineConstant& machine) {
    uint32_t capacity = 1;
    for (const OffsetPtr<StateConstant>& state : machine.m_StateConstantArray)
        for (const OffsetPtr<BlendTreeConstant>& tree : state->m_BlendTreeConstantArray)
            capacity = std::max(capacity, CountMaxWeightedLeaves(*tree));
    return capacity;
}

void UseController(AnimatorController& controller, memory::Allocator& allocator) {
    const ControllerConstant* tree = controller.GetControllerConstant();
    if (tree == nullptr || tree->m_Values.IsNull()) return;
    ValueArray* parameters = CreateValueArray(*tree->m_Values, allocator);
    // The defaults go in first; the loops below then overwrite only floats and bools, so any other
    // kind of value keeps its default.
    CopyValueArray(*tree->m_DefaultValues, *parameters);
    for (float& value : parameters->m_FloatValues) value = 0.7f;
    for (bool& value : parameters->m_BoolValues) value = true;
    // One flag per bool parameter, and at least one element when there are none. All the machines
    // share the array, so it is freed only after the loop.
    bool* consumed = memory::ConstructArray<bool>(allocator, std::max(1u, parameters->m_BoolValues.m_Count), 1);
    for (const OffsetPtr<StateMachineConstant>& pointer : tree->m_StateMachineArray) {
        const StateMachineConstant& machine = *pointer;
        const uint32_t capacity = LeafCapacity(machine);
        StateMachineMemory* memory = CreateStateMachineMemory(machine, allocator);
        StateMachineWorkspace* workspace = CreateStateMachineWorkspace(machine, capacity, allocator);
        workspace->m_Values = tree->m_Values.Get();
        workspace->m_TriggerConsumed = consumed;
        StateMachineOutput* output = CreateStateMachineOutput(machine, capacity, allocator);
        float* timing = memory::ConstructArray<float>(allocator, std::max(1u, machine.m_MotionSetCount));
        std::fill_n(timing, std::max(1u, machine.m_MotionSetCount), 1.0f);
        // Made anew for each machine but kept, like its memory, across the four frames, so a later
        // frame starts from what the earlier ones left.
        GotoStateRequest request;
        const StateMachineInput input{0.3f, parameters, timing, &request};
        for (int frame = 0; frame < 4; ++frame) EvaluateStateMachine(machine, input, *output, *memory, *workspace, nullptr);
        DestroyStateMachineOutput(output, allocator);
        DestroyStateMachineWorkspace(workspace, allocator);
        DestroyStateMachineMemory(memory, allocator);
        memory::Free(allocator, timing);
    }
    memory::Free(allocator, consumed);
    DestroyValueArray(parameters, allocator);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    // The choosing byte is not stripped: it is also the first byte the object reads. The casts
    // below depend on this same flag.
    const bool controller = (data[0] & 1) != 0;
    Object* object = OrvexFuzz::ReadFreshObject(controller ? kClassAnimatorController : kClassAvatar, kMemAnimation, data, size);
    kinemar::memory::KinemarAllocator allocator(kMemAnimation);
    if (controller)
        ORVEX_FILE_ID::UseController(*static_cast<AnimatorController*>(object), allocator);
    else
        ORVEX_FILE_ID::UseAvatar(*static_cast<Avatar*>(object), allocator);
    dynamic_array<uint8_t> written(kMemTempAlloc);
    WriteObjectToBuffer(*object, written, 0);
    Object::DestroySingleObject(object);
    return 0;
}
