// The avatar asset: owns one avatar constant tree in its own chained allocator, and the names
// behind the tree's path hashes.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Runtime/Animator/AvatarConstant.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/UserList.h"

class Avatar final : public NamedObject {
public:
    explicit Avatar(MemoryLabel label);
    ~Avatar() override;

    void FinishLoad(int awakeMode) override;
    // Rebuilds the human-to-avatar node map when its size does not match the human skeleton.
    void CheckConsistency() override;
    int GetClassID() const override { return kClassAvatar; }

    kinemar::AvatarConstant* GetAvatarConstant() const { return m_Avatar; }
    bool IsHuman() const { return m_Avatar != nullptr && m_Avatar->IsHuman(); }
    const std::map<uint32_t, std::string>& GetTOS() const { return m_TOS; }
    UserList& GetObjectUsers() { return m_ObjectUsers; }
    kinemar::memory::ChainedAllocator& GetAllocator() { return m_Allocator; }

    // For the data builder: a tree made in this avatar's allocator, its size and names.
    void SetAvatarConstant(kinemar::AvatarConstant* avatar, uint32_t size);
    void SetTOS(std::map<uint32_t, std::string> tos) { m_TOS = std::move(tos); }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Avatar)

private:
    kinemar::memory::ChainedAllocator m_Allocator;
    kinemar::AvatarConstant* m_Avatar = nullptr;
    std::map<uint32_t, std::string> m_TOS;
    uint32_t m_AvatarSize = 0;
    UserList m_ObjectUsers;
};
