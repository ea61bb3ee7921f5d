// How the records of a constant tree go through the four transfers. The tree's owner puts its
// allocator into the transfer's user word; a reference met empty on any transfer gets a default
// record from it first (so a written stream always carries every record), and a read array gets
// fresh storage from it. The stream holds each record inline, arrays as a count and the elements.
#pragma once
#include <cstdint>
#include <type_traits>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/MemoryAllocators.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferBase.h"

namespace kinemar {

inline memory::Allocator& TransferAllocator(TransferBase& transfer) {
    return *static_cast<memory::Allocator*>(transfer.GetUserData());
}

// Sets the transfer's allocator for the life of the scope.
class TransferAllocatorScope {
public:
    TransferAllocatorScope(TransferBase& transfer, memory::Allocator& allocator)
        : m_Transfer(transfer), m_Previous(transfer.GetUserData()) {
        transfer.SetUserData(&allocator);
    }
    ~TransferAllocatorScope() { m_Transfer.SetUserData(m_Previous); }
    TransferAllocatorScope(const TransferAllocatorScope&) = delete;
    TransferAllocatorScope& operator=(const TransferAllocatorScope&) = delete;

private:
    TransferBase& m_Transfer;
    void* m_Previous;
};

// The recorded size of a tree about to be read, to reserve one block for it; 0 (ordinary blocks)
// for a size no stream of the bytes left could fill, which only a corrupt file records.
template <class TransferFunction>
size_t ReservationFor(TransferFunction& transfer, uint32_t recorded) {
    if constexpr (TransferFunction::IsReading()) {
        // A record in memory takes at most this many times its bytes in the stream.
        constexpr uint64_t kMemoryPerStreamByte = 16;
        if (uint64_t(recorded) > uint64_t(transfer.GetCursor().GetBytesLeft()) * kMemoryPerStreamByte) return 0;
    }
    return recorded;
}

// Describes one element under an "Array" node, as a container would.
template <class T>
struct DescribedElements {
    using value_type = T;
};

}  // namespace kinemar

template <class T>
struct SerializeTraits<kinemar::OffsetPtr<T>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 1;
    static const char* GetTypeString() { return "OffsetPtr"; }
    template <class TransferFunction>
    static void Transfer(kinemar::OffsetPtr<T>& pointer, TransferFunction& transfer) {
        if (pointer.IsNull()) pointer.Set(kinemar::memory::Construct<T>(kinemar::TransferAllocator(transfer)));
        kinemar::OffsetPtrTarget<T>::TransferTarget(*pointer, transfer);
    }
};

template <class T>
struct SerializeTraits<kinemar::BlobArray<T>> {
    static constexpr bool kIsBasicType = false;
    static constexpr bool kMightContainPPtr = false;
    static constexpr size_t kMinimumByteSize = 4;
    static const char* GetTypeString() { return "vector"; }
    template <class TransferFunction>
    static void Transfer(kinemar::BlobArray<T>& array, TransferFunction& transfer) {
        if constexpr (TransferFunction::IsTypeTreeTransfer()) {
            kinemar::DescribedElements<T> elements;
            transfer.TransferSTLStyleArray(elements);
        } else if constexpr (TransferFunction::IsReading()) {
            uint32_t count = 0;
            transfer.Transfer(count, "size");
            // A count the rest of the stream cannot hold is refused (the stream marked corrupt).
            if (!transfer.AcceptArrayCount(count, SerializeTraits<T>::kMinimumByteSize)) count = 0;
            array.Set(kinemar::memory::ConstructArray<T>(kinemar::TransferAllocator(transfer), count, Alignment()), count);
            if constexpr (SerializeTraits<T>::kIsBasicType && !std::is_same_v<T, bool>) {
                if (count != 0) transfer.ReadDirect(array.begin(), sizeof(T) * count);
            } else {
                for (T& element : array) transfer.Transfer(element, "data");
            }
        } else if constexpr (TransferFunction::IsWriting()) {
            uint32_t count = array.m_Count;
            transfer.Transfer(count, "size");
            if constexpr (SerializeTraits<T>::kIsBasicType && !std::is_same_v<T, bool>) {
                if (count != 0) transfer.WriteDirect(array.begin(), sizeof(T) * count);
            } else {
                for (T& element : array) transfer.Transfer(element, "data");
            }
        }
    }
    // Bool arrays byte-aligned, others at least 4.
    static constexpr size_t Alignment() {
        return std::is_same_v<T, bool> ? 1 : (alignof(T) < 4 ? 4 : alignof(T));
    }
};
