// Laying the animator's constant trees out in code: arrays and records in one allocator, a tree
// sized by a read of it and built again in its owner's one block, rigs from lists of bones (a
// generic one with a root-motion bone, a humanoid one whose human skeleton carries axes and
// limits), and the blend-tree and transition records the sample controllers are made of.
#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Animator/ControllerConstant.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace kinemar {
struct BlendTreeConstant;
struct BlendTreeNodeConstant;
}  // namespace kinemar

namespace AnimatorBuild {

using kinemar::memory::Allocator;
using NameTable = std::map<uint32_t, std::string>;

inline uint32_t Hash(const std::string& name) { return kinemar::NameHash(name); }

template <class T>
void Fill(kinemar::BlobArray<T>& array, const std::vector<T>& values, Allocator& allocator) {
    T* elements = kinemar::memory::ConstructArray<T>(allocator, values.size(), SerializeTraits<kinemar::BlobArray<T>>::Alignment());
    std::copy(values.begin(), values.end(), elements);
    array.Set(elements, uint32_t(values.size()));
}

template <class T>
void FillRecords(kinemar::BlobArray<kinemar::OffsetPtr<T>>& array, const std::vector<T*>& records, Allocator& allocator) {
    auto* slots = kinemar::memory::ConstructArray<kinemar::OffsetPtr<T>>(allocator, records.size());
    for (size_t i = 0; i < records.size(); ++i) slots[i].Set(records[i]);
    array.Set(slots, uint32_t(records.size()));
}

// The bytes a read of the tree takes from its owner: the tree written (which completes any empty
// record) and read back, both into scratch buffers.
template <class Tree>
uint32_t ReadSize(Tree& tree, Allocator& scratch) {
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    {
        MemoryCacheWriter writer(bytes);
        BinaryWriteTransfer transfer;
        transfer.GetCursor().Init(writer);
        kinemar::TransferAllocatorScope scope(transfer, scratch);
        tree.Transfer(transfer);
        transfer.GetCursor().FinishWriting();
    }
    const size_t vectors = bytes.size() * 4 / sizeof(kinemar::float4) + 64;
    std::unique_ptr<kinemar::float4[]> buffer(new kinemar::float4[vectors]);
    kinemar::memory::InPlaceAllocator reading(buffer.get(), vectors * sizeof(kinemar::float4));
    MemoryCacheReader reader(bytes);
    BinaryReadTransfer transfer;
    transfer.GetCursor().Init(reader, 0, bytes.size());
    kinemar::TransferAllocatorScope scope(transfer, reading);
    kinemar::memory::Construct<Tree>(reading)->Transfer(transfer);
    // A chained block serves an allocation only with room for its largest alignment's padding.
    constexpr uint32_t kAlignmentRoom = 15;
    return uint32_t(reading.GetUsed()) + kAlignmentRoom;
}

// A tree laid out by its recipe into the owner's one block, sized for what a read of it takes.
template <class Build>
auto* BuildInOneBlock(kinemar::memory::ChainedAllocator& owner, uint32_t& size, Build build) {
    kinemar::memory::ChainedAllocator scratch(owner.GetBlockSize());
    size = ReadSize(*build(scratch), scratch);
    owner.Reserve(size);
    return build(owner);
}

// ---- Rigs ---------------------------------------------------------------------------------

struct Bone {
    std::string path;
    int parent;
    kinemar::float4 position;
    int human = -1;  // the human bone it is, -1 for none
};

kinemar::xform At(const kinemar::float4& position);
kinemar::Skeleton* MakeSkeleton(const std::vector<Bone>& bones, Allocator& allocator,
                                const std::vector<kinemar::Axes>* axes = nullptr);
kinemar::SkeletonPose* MakePose(const std::vector<Bone>& bones, Allocator& allocator);
void NameBones(const std::vector<Bone>& bones, NameTable& tos);
// The rig's bones below an unnamed root node, their parents moved along.
std::vector<Bone> UnderRoot(const std::vector<Bone>& bones);
// A generic rig (a human without a skeleton) whose root motion rides bone `rootMotionBone` of
// `bones`, which start with the root node.
kinemar::AvatarConstant* BuildGenericAvatar(const std::vector<Bone>& bones, int rootMotionBone, Allocator& allocator);
// A humanoid rig from its bones below the root, the first of them the hips, which give the
// human's scale by their height; a grip handle rides the right hand. With `axesAlongBones` each
// bone's muscle axes run along it, as the limb IK's twist steps take them to.
kinemar::AvatarConstant* BuildHumanoidAvatar(const std::vector<Bone>& belowRoot, Allocator& allocator, bool axesAlongBones = false);

// ---- Controller records ---------------------------------------------------------------------

// A leaf playing the clip of `clipID` at `clipIndex` of the controller's list.
kinemar::BlendTreeNodeConstant* ClipLeaf(uint32_t clipID, uint32_t clipIndex, Allocator& allocator);
kinemar::BlendTreeConstant* NodeTree(const std::vector<kinemar::BlendTreeNodeConstant*>& nodes, Allocator& allocator);
// A 1-D blend by the parameter of `parameterID` over one leaf per threshold.
kinemar::BlendTreeConstant* Blend1dTree(uint32_t parameterID, const std::vector<float>& thresholds,
                                        const std::vector<kinemar::BlendTreeNodeConstant*>& leaves, Allocator& allocator);
// A state playing one clip, its leaf naming the clip's place in the controller's list.
kinemar::BlendTreeConstant* SingleClipTree(uint32_t clipID, uint32_t clipIndex, Allocator& allocator);
// A condition on the parameter of `parameterID` (0 for an exit time, whose threshold is the time).
kinemar::ConditionConstant* Condition(kinemar::ConditionMode mode, uint32_t parameterID, float threshold, Allocator& allocator);
kinemar::TransitionConstant* Transition(uint32_t destination, float duration, bool atomic,
                                        const std::vector<kinemar::ConditionConstant*>& conditions, Allocator& allocator);

}  // namespace AnimatorBuild
