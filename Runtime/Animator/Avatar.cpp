/*
 * Holds the load, transfer and teardown of the avatar asset, whose constant tree lives in the
 * asset's own chained allocator. A read sends the modification message to the registered users,
 * fills the tree and the names, then validates; a refused tree is dropped with all its memory.
 * CheckConsistency can later add the human-to-avatar node map from the same allocator, so the map
 * lives as long as the tree. Whatever releases or rewrites the tree here sends the message first.
 */
#include "Runtime/Animator/Avatar.h"

#include "Runtime/Animator/AnimatorAssetValidation.h"
#include "Runtime/Animator/FirstIndexTable.h"
#include "Runtime/Animator/TableOfStrings.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {
constexpr uint32_t kAvatarBlockSize = 4096;
}}  // namespace ::ORVEX_FILE_ID

Avatar::Avatar(MemoryLabel label) : NamedObject(label), m_Allocator(ORVEX_FILE_ID::kAvatarBlockSize), m_ObjectUsers(this) {}

Avatar::~Avatar() {
    // The message goes out while the tree still stands. With the reset first, a user reacting to
    // it could follow pointers into released memory.
    m_ObjectUsers.SendMessage(kMsgOnDidModifyAvatar);
    m_ObjectUsers.Clear();
    m_TOS.clear();
    m_Allocator.Reset();
}

void Avatar::FinishLoad(int /*awakeMode*/) { m_ObjectUsers.SendMessage(kMsgOnDidModifyAvatar); }

void Avatar::CheckConsistency() {
    // IsHuman vouches for the human skeleton only, so the avatar skeleton needs its own null test
    // before it is dereferenced.
    if (m_Avatar == nullptr || !m_Avatar->IsHuman() || m_Avatar->m_AvatarSkeleton.IsNull()) return;
    const kinemar::Skeleton& human = *m_Avatar->m_Human->m_Skeleton;
    const kinemar::Skeleton& avatar = *m_Avatar->m_AvatarSkeleton;
    const uint32_t count = human.GetNodeCount();
    // Only the length is compared: a map of the right size is kept as it is, whatever its entries.
    if (m_Avatar->m_HumanSkeletonIndexArray.m_Count == count) return;
    // Each human node maps to the first avatar node of its ID, looked up in a table of the avatar's
    // IDs rather than searched for among all of them, which a forged pair of skeletons makes the
    // product of two huge counts.
    const FirstIndexTable byID(avatar.GetNodeCount(), [&avatar](size_t j) { return avatar.m_ID[j]; });
    auto* indices = kinemar::memory::ConstructArray<int32_t>(m_Allocator, count);
    for (uint32_t i = 0; i < count; ++i) indices[i] = byID.Find(human.m_ID[i]);
    m_Avatar->m_HumanSkeletonIndexArray.Set(indices, count);
}

// Stores the pointer without copying or freeing anything; an earlier tree keeps its memory until
// the allocator is reset.
void Avatar::SetAvatarConstant(kinemar::AvatarConstant* avatar, uint32_t size) {
    m_Avatar = avatar;
    m_AvatarSize = size;
}

template <class TransferFunction>
void Avatar::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    // The size goes before the tree because the first read passes it to ReservationFor.
    transfer.Transfer(m_AvatarSize, "m_AvatarSize");
    if constexpr (TransferFunction::IsTypeTreeTransfer()) {
        // Described from a fresh tree, never from the stored one.
        kinemar::memory::ChainedAllocator scratch(ORVEX_FILE_ID::kAvatarBlockSize);
        kinemar::TransferAllocatorScope scope(transfer, scratch);
        kinemar::AvatarConstant fresh;
        transfer.Transfer(fresh, "m_Avatar");
    } else if constexpr (!TransferFunction::IsRemapPPtrTransfer()) {
        // The read rewrites the tree, and frees it when it is refused: the Animators bound to it
        // let go first.
        if constexpr (TransferFunction::IsReading()) m_ObjectUsers.SendMessage(kMsgOnDidModifyAvatar);
        kinemar::TransferAllocatorScope scope(transfer, m_Allocator);
        // A tree already present is filled again in place; only a missing one is constructed,
        // which also gives a write something to dereference.
        if (m_Avatar == nullptr) {
            if (transfer.IsReading()) m_Allocator.Reserve(kinemar::ReservationFor(transfer, m_AvatarSize));
            m_Avatar = kinemar::memory::Construct<kinemar::AvatarConstant>(m_Allocator);
        }
        transfer.Transfer(*m_Avatar, "m_Avatar");
    }
    kinemar::TransferTableOfStrings(transfer, m_TOS, "m_TOS");
    if constexpr (TransferFunction::IsReading()) {
        const std::string error = kinemar::ValidateAvatarConstant(*m_Avatar);
        if (!error.empty()) {
            ErrorStringObject(FormatString("Avatar '%s' is refused: %s", GetName(), error.c_str()), GetInstanceID());
            // Null is the state that IsHuman and CheckConsistency take as no avatar, and it makes
            // the next read construct a new tree.
            m_Avatar = nullptr;
            m_AvatarSize = 0;
            m_Allocator.Reset();
        }
    }
}

void Avatar::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassAvatar, kClassNamedObject, "Avatar", sizeof(Avatar), &ProduceObject<Avatar>, false);
}

void Avatar::InitializeClass() {
    // Both renames are tied to the type AvatarConstant, since Human transfers its own m_Skeleton
    // and m_SkeletonPose, which keep those names.
    RegisterRenamedField("AvatarConstant", "m_Skeleton", "m_AvatarSkeleton");
    RegisterRenamedField("AvatarConstant", "m_SkeletonPose", "m_AvatarSkeletonPose");
}

ORVEX_REGISTER_CLASS_CALLBACKS(Avatar, kClassAvatar, &Avatar::RegisterClass, &Avatar::InitializeClass, nullptr, nullptr)

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Avatar)
