// What the four transfer kinds share: the transfer flags, a user word, and the questions a
// transfer function asks to branch on the kind.
#pragma once
#include <cstdint>

#include "Runtime/Serialize/TransferFlags.h"

class TransferBase {
public:
    explicit TransferBase(uint32_t flags = 0) : m_Flags(flags) {}

    uint32_t GetFlags() const { return m_Flags; }
    bool HasFlag(uint32_t flag) const { return (m_Flags & flag) != 0; }
    // Components leave out their owning game object when this is set: only a clone does, so the
    // fields it leaves out are laid out as the way taken.
    bool IsSkipOwnerReference() const { return __builtin_expect(HasFlag(TransferSkipOwnerReference), false); }
    bool NeedsInstanceIDRemapping() const { return HasFlag(TransferFromSerializedFile); }

    void* GetUserData() const { return m_UserData; }
    void SetUserData(void* data) { m_UserData = data; }

    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool IsRemapPPtrTransfer() { return false; }
    static constexpr bool IsTypeTreeTransfer() { return false; }

    // Versions are recorded in type trees only.
    void SetVersion(int) {}

protected:
    uint32_t m_Flags;
    void* m_UserData = nullptr;
};
