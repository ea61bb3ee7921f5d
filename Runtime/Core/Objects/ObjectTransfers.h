// What the object model's transfer functions need beyond the transfer kinds: names kept as
// constant strings and the maths types of the transforms.
#pragma once
#include <string>
#include <type_traits>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Memory/ConstantString.h"
#include "Runtime/Core/Objects/NameSharingScope.h"
#include "Runtime/Serialize/PPtrSerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions.h"

// A name as a "string" through any transfer; reading stores the copy under `label`.
template <class TransferFunction>
__attribute__((noinline)) void TransferConstantStringAsText(TransferFunction& transfer, ConstantString& name,
                                                            const char* fieldName, uint32_t metaFlags,
                                                            MemoryLabel label) {
    std::string text(name.c_str());
    transfer.Transfer(text, fieldName, metaFlags);
    if (transfer.IsReading()) NameSharingScope::AssignName(name, text.c_str(), label);
}

// A name goes through the transfer as a "string"; reading stores the copy under `label`, shared
// with the previous name read while a name-sharing scope lives. Inline: a read of the common
// name, one in the locked block equal to the last, is a comparison and a shared copy.
template <class TransferFunction>
inline __attribute__((always_inline)) void TransferConstantString(TransferFunction& transfer, ConstantString& name, const char* fieldName, uint32_t metaFlags,
                            MemoryLabel label) {
    if constexpr (std::is_same_v<TransferFunction, BinaryReadTransfer>) {
        // Compared and copied from the file's bytes where they lie in one block.
        const char* characters = nullptr;
        size_t length = 0;
        if (transfer.ReadStringInBlock(characters, length)) {
            NameSharingScope::AssignName(name, characters, length, label);
            return;
        }
    }
    TransferConstantStringAsText(transfer, name, fieldName, metaFlags, label);
}

template <>
struct SerializeTraits<Vector3f> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr bool kStoredAsItsBytes = sizeof(Vector3f) == 3 * sizeof(float);
    static constexpr size_t kMinimumByteSize = 12;
    static const char* GetTypeString() { return "Vector3f"; }
    template <class TransferFunction>
    static void Transfer(Vector3f& data, TransferFunction& transfer) {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
    }
};

template <>
struct SerializeTraits<Quaternionf> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr bool kStoredAsItsBytes = sizeof(Quaternionf) == 4 * sizeof(float);
    static constexpr size_t kMinimumByteSize = 16;
    static const char* GetTypeString() { return "Quaternionf"; }
    template <class TransferFunction>
    static void Transfer(Quaternionf& data, TransferFunction& transfer) {
        transfer.Transfer(data.x, "x");
        transfer.Transfer(data.y, "y");
        transfer.Transfer(data.z, "z");
        transfer.Transfer(data.w, "w");
    }
};
