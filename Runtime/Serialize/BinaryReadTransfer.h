// Reads back the bytes the write transfer produced, through a stream read cursor. Stored element
// counts are checked against the bytes left before any container is resized.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <bit>
#include <concepts>
#include <type_traits>

#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamReadCursor.h"
#include "Runtime/Serialize/TransferBase.h"

class BinaryReadTransfer;

// An element whose binary form is always kBinaryByteSize bytes, without alignment, and that
// reads itself from those bytes as its Transfer would, its references through `ids` (an
// InstanceIDOfStored(words) as the transfer's): an array of them lying whole in the locked
// block is read in place.
template <class T, class ReferenceIDs>
concept ReadsFromBytes = requires(T& element, const uint8_t* bytes, const ReferenceIDs& ids) {
    { T::kBinaryByteSize } -> std::convertible_to<size_t>;
    element.ReadFromBytes(bytes, ids);
};

// First in a read transfer: the cursor's address is then the transfer's own, and a transfer
// function keeps no second pointer across a read's slow call.
struct BinaryReadCursorFirst {
    StreamReadCursor m_Cursor;
};

class BinaryReadTransfer : private BinaryReadCursorFirst, public TransferBase {
public:
    static constexpr bool IsReading() { return true; }

    // How the two words of a reference become an instance ID. A copy taken before a run of
    // references (an array's elements) answers them from registers.
    class ReferenceIDs {
    public:
        // Through the persistent manager when remapping, else the first word; the two words as
        // stored, the file ID first in memory.
        int32_t InstanceIDOfStored(uint64_t words) const {
            return InstanceID(std::endian::native == std::endian::little ? std::rotl(words, 32) : words);
        }
        // The same for the words as one number, the file ID high.
        int32_t InstanceID(uint64_t fileAndPath) const {
            const int32_t fileID = int32_t(fileAndPath >> 32);
            const int32_t pathID = int32_t(uint32_t(fileAndPath));
            // Path ID p of the range is first + 2p. File ID 0 and p - 1 below the count in one
            // comparison: less one, the number wraps past the count for p <= 0 and exceeds it
            // for any other file ID. The count is 0 without remapping, so the common reference
            // tests no flag.
            const uint64_t lessOne = fileAndPath - 1u;
            // Most of a level's references name objects of its own file.
            if (lessOne < m_RemappedPathCount) [[likely]] {
                const int32_t instanceID = int32_t(uint32_t(m_LocalFirstID) + 2u * uint32_t(pathID));
                // A range answers only from a first ID of 0 or more: never 0, which spares a
                // reference's own zero test.
                if (instanceID <= 0) __builtin_unreachable();
                return instanceID;
            }
            // The null reference, (0, 0) remapped or not, is the only number that wraps to the
            // top less one: a test of the number already made.
            if (lessOne == ~uint64_t(0)) return 0;
            if (!m_Remap) return fileID;
            // Path ID 0 of another file names nothing either: no lookup.
            if (pathID == 0) return 0;
            // A path ID of the file's own that its table knows: the persistent manager would
            // answer it from the same table. File ID 0 only: the number is then the path ID.
            if (fileAndPath < m_KnownIDCount)
                if (const int known = m_KnownIDs[pathID]) return known;
            return RemapReference(fileID, pathID);
        }
        void SetRemap(bool remap) {
            m_Remap = remap;
            m_RemappedPathCount = remap ? m_LocalPathCount : 0;
        }
        void SetLocalIDRange(int first, int last) {
            m_LocalFirstID = first;
            m_LocalPathCount = first >= 0 && last >= first ? uint32_t((int64_t(last) - int64_t(first)) / 2) : 0;
            SetRemap(m_Remap);
        }
        void SetKnownIDs(const int* instanceIDs, uint32_t count) {
            m_KnownIDs = instanceIDs;
            m_KnownIDCount = instanceIDs != nullptr ? count : 0;
        }

    private:
        // The file's table of instance IDs by path ID (0 where it has none), or none.
        const int* m_KnownIDs = nullptr;
        uint32_t m_KnownIDCount = 0;
        int m_LocalFirstID = 0;
        // The path IDs 1 to this count that the range answers.
        uint32_t m_LocalPathCount = 0;
        // The same while remapping, else 0.
        uint32_t m_RemappedPathCount = 0;
        bool m_Remap = false;
    };

    void SetFlags(uint32_t flags) {
        m_Flags = flags;
        m_ReferenceIDs.SetRemap(NeedsInstanceIDRemapping());
    }
    StreamReadCursor& GetCursor() { return m_Cursor; }

    template <class T>
    void Transfer(T& data, const char* /*name*/, uint32_t /*metaFlags*/ = 0) {
        if constexpr (StoredAsItsBytes<T>)
            m_Cursor.Read(data);
        else
            SerializeTraits<T>::Transfer(data, *this);
    }

    template <class T>
    void TransferBasicData(T& data) {
        if constexpr (std::is_same_v<T, bool>) {
            // Any byte may arrive; a bool holds only 0 or 1.
            uint8_t byte = 0;
            m_Cursor.Read(byte);
            data = byte != 0;
        } else {
            m_Cursor.Read(data);
        }
    }

    // Inline for an empty array and for an array of elements read from their bytes lying in the
    // locked block; any other goes out of line, so a transfer function saves no registers for it.
    template <class Container>
    void TransferSTLStyleArray(Container& data) {
        using Element = typename Container::value_type;
        if constexpr (ReadsFromBytes<Element, ReferenceIDs>) {
            if (ReadArrayInBlock(data)) return;
        } else {
            if (ReadEmptyArrayInBlock(data)) return;
        }
        TransferArrayFromCursor(data);
    }
    // A string's characters in place, where its count, the characters and the alignment after
    // them lie inside the locked block; false, with nothing read, otherwise.
    bool ReadStringInBlock(const char*& characters, size_t& length) {
        const uint8_t* head = m_Cursor.GetPositionInBlock();
        uint32_t count = 0;
        if (!PeekCountInBlock(count)) return false;
        const size_t size = sizeof(count) + size_t(count);
        if (!m_Cursor.HasInBlock(size)) return false;
        // Skipped first, while the check just made still answers it.
        m_Cursor.Skip(size);
        m_Cursor.Align();
        characters = reinterpret_cast<const char*>(head + sizeof(count));
        length = count;
        return true;
    }

    template <class Reference>
    void TransferPPtr(Reference& reference) {
        reference.SetInstanceID(ReadReference());
    }
    // The two words of a reference as an instance ID: through the persistent manager with
    // TransferFromSerializedFile, else the first word. Inline: a load reads several per object,
    // and only a reference outside the file's range asks the persistent manager.
    int32_t ReadReference() {
        // Both words under one bounds check, the file ID first in memory.
        const uint64_t words = m_Cursor.Take<uint64_t>();
        return m_ReferenceIDs.InstanceIDOfStored(words);
    }
    // References inside the file being read to path IDs of its preallocated range take their
    // IDs from the range (path ID p is first + 2p, up to last) without asking the persistent
    // manager; (0, 0) for none. Only a range of IDs 0 or more answers (the remapper's are
    // positive).
    void SetLocalIDRange(int first, int last) { m_ReferenceIDs.SetLocalIDRange(first, last); }
    // The table of the file's path IDs 0 to count - 1 whose instance IDs the persistent manager
    // knows (0 where it knows none), which answers such references while remapping.
    void SetKnownIDs(const int* instanceIDs, uint32_t count) { m_ReferenceIDs.SetKnownIDs(instanceIDs, count); }

    // A count larger than the bytes left is refused (logged, the stream marked corrupt) and
    // comes back as 0, so the caller never allocates for it.
    void TransferByteBlockCount(uint32_t& count, const char* name, uint32_t metaFlags = 0);
    // Reads count bytes into data, or skips them when data is null, then aligns; 0 reads nothing.
    void TransferByteBlockValues(uint32_t count, void* data);

    // Whether `count` elements of at least `elementSize` bytes fit in what is left to read; a
    // refusal is logged and marks the stream corrupt.
    bool AcceptArrayCount(uint32_t count, size_t elementSize) {
        // What fits in the locked block fits in what is left.
        if (uint64_t(count) * uint64_t(elementSize == 0 ? 1 : elementSize) <= m_Cursor.GetBytesInBlock()) return true;
        return AcceptArrayCountBeyondBlock(count, elementSize);
    }

    void ReadDirect(void* data, size_t size) { m_Cursor.ReadDirect(data, size); }
    void Align() { m_Cursor.Align(); }

private:
    bool AcceptArrayCountBeyondBlock(uint32_t count, size_t elementSize);
    // The instance ID of a reference that the file's range does not answer.
    static int32_t RemapReference(int32_t fileID, int32_t pathID);

    // The count at the position, where it lies in the locked block and no resource image is active;
    // false, with nothing read, otherwise. The position does not move.
    __attribute__((always_inline)) bool PeekCountInBlock(uint32_t& count) const {
        if (!m_Cursor.HasInBlock(sizeof(count)) || m_Cursor.GetActiveResourceImage() != nullptr) return false;
        std::memcpy(&count, m_Cursor.GetPositionInBlock(), sizeof(count));
        return true;
    }

    // Inline where the count and the elements lie in the locked block and no resource image is
    // active: the common array of a level's objects (a game object's components) then costs no
    // call. False, with nothing read, otherwise.
    template <class Container>
    __attribute__((always_inline)) bool ReadArrayInBlock(Container& data) {
        using Element = typename Container::value_type;
        const uint8_t* head = m_Cursor.GetPositionInBlock();
        uint32_t count = 0;
        if (!PeekCountInBlock(count)) return false;
        const size_t size = sizeof(count) + size_t(count) * Element::kBinaryByteSize;
        if (!m_Cursor.HasInBlock(size)) return false;
        // Skipped first, while the check just made still answers it.
        m_Cursor.Skip(size);
        if (count == 0)
            data.clear();
        else
            ReadElementsFromBytes(data, count, head + sizeof(count));
        return true;
    }

    // An array whose count 0 lies in the locked block, no resource image active; false, with
    // nothing read, otherwise.
    template <class Container>
    __attribute__((always_inline)) bool ReadEmptyArrayInBlock(Container& data) {
        uint32_t count = 0;
        if (!m_Cursor.HasInBlock(sizeof(count))) return false;
        std::memcpy(&count, m_Cursor.GetPositionInBlock(), sizeof(count));
        // A count of 0 and no active image in one test: most of a level's arrays are empty.
        if ((uintptr_t(count) | reinterpret_cast<uintptr_t>(m_Cursor.GetActiveResourceImage())) != 0) return false;
        m_Cursor.Skip(sizeof(count));
        data.clear();
        return true;
    }

    // Any array through the cursor's checked reads: a resource image's, one that crosses the
    // locked block's end, one of other elements.
    template <class Container>
    __attribute__((noinline)) void TransferArrayFromCursor(Container& data) {
        using Element = typename Container::value_type;
        if (m_Cursor.GetActiveResourceImage() != nullptr) {
            TransferResourceImageArray(data);
            return;
        }
        uint32_t count = 0;
        m_Cursor.Read(count);
        // Empty arrays are most of a level's arrays: nothing to size or copy.
        if (count == 0) {
            data.clear();
            return;
        }
        if constexpr (ReadsFromBytes<Element, ReferenceIDs>) {
            // All of it in the locked block: one bounds check for the array, none per value.
            const size_t bytes = size_t(count) * Element::kBinaryByteSize;
            if (const uint8_t* inBlock = m_Cursor.PeekInBlock(bytes)) {
                // Skipped first, while the check just made still answers it.
                m_Cursor.Skip(bytes);
                ReadElementsFromBytes(data, count, inBlock);
                return;
            }
        }
        if (!AcceptArrayCount(count, SerializeTraits<Element>::kMinimumByteSize)) {
            data.clear();
            return;
        }
        if constexpr (SerializeTraits<Element>::kIsBasicType && !std::is_same_v<Element, bool> &&
                      !IsDynamicArray<Container>::value) {
            // Copied straight from the block when it holds them all: no zero-fill to overwrite.
            const size_t bytes = size_t(count) * sizeof(Element);
            const uint8_t* inBlock = m_Cursor.PeekInBlock(bytes);
            if (inBlock != nullptr && reinterpret_cast<uintptr_t>(inBlock) % alignof(Element) == 0) {
                const Element* first = reinterpret_cast<const Element*>(inBlock);
                data.assign(first, first + count);
                m_Cursor.Skip(bytes);
                return;
            }
        }
        data.resize(count);
        if constexpr (SerializeTraits<Element>::kIsBasicType && !std::is_same_v<Element, bool>) {
            if (count != 0) m_Cursor.ReadDirect(data.data(), size_t(count) * sizeof(Element));
        } else {
            for (auto& element : data) Transfer(element, "data");
        }
    }

    // The array sized to `count` elements read from their bytes at `bytes`.
    template <class Container>
    __attribute__((always_inline)) void ReadElementsFromBytes(Container& data, uint32_t count, const uint8_t* bytes) {
        using Element = typename Container::value_type;
        data.resize_uninitialized(count);
        const ReferenceIDs ids = m_ReferenceIDs;
        for (auto& element : data) {
            element.ReadFromBytes(bytes, ids);
            bytes += Element::kBinaryByteSize;
        }
    }

    template <class T>
    struct IsDynamicArray : std::false_type {};
    template <class T>
    struct IsDynamicArray<dynamic_array<T>> : std::true_type {};

    // A count and an offset into the active resource image. A dynamic_array of plain elements
    // then refers to the image's bytes in place; other containers stay as they were.
    template <class Container>
    void TransferResourceImageArray(Container& data) {
        using Element = typename Container::value_type;
        uint32_t count = 0;
        uint32_t offset = 0;
        m_Cursor.Read(count);
        m_Cursor.Read(offset);
        const bool aligned = offset % alignof(Element) == 0;
        uint8_t* fetched = aligned ? m_Cursor.FetchResourceImageData(offset, size_t(count) * sizeof(Element)) : nullptr;
        m_Cursor.ClearActiveResourceImage();
        if (!aligned) m_Cursor.MarkCorrupt("Misaligned resource image offset");
        if constexpr (IsDynamicArray<Container>::value && std::is_trivially_copyable_v<Element>) {
            if (fetched != nullptr) {
                Element* first = reinterpret_cast<Element*>(fetched);
                data.assign_external(first, first + count);
            }
        }
    }

    ReferenceIDs m_ReferenceIDs;
};
