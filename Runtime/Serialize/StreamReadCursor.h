// Reads a byte range of a block source one locked block at a time. Values inside the locked
// block are copied inline; values that cross a block boundary take the slow path. Every position
// is bounds-checked against the source and the range: the first failure logs, and from then on
// every read yields zero bytes and moves nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "Runtime/Serialize/ResourceImage.h"

class CacheReaderBase;

class StreamReadCursor {
public:
    StreamReadCursor() = default;
    StreamReadCursor(const StreamReadCursor&) = delete;
    StreamReadCursor& operator=(const StreamReadCursor&) = delete;
    ~StreamReadCursor();

    // A block still locked from the previous range of the same source is kept when the new
    // range starts in it; the source's block size and length are those taken when it was locked.
    // Inline: a load begins one range per object.
    __attribute__((always_inline)) void Init(CacheReaderBase& source, size_t position, size_t size) {
        const size_t offset = position - m_BlockStart;
        if (m_Source != &source || offset >= m_ReusableBlockSize) {
            InitInNewBlock(source, position, size);
            return;
        }
        uint8_t* const current = m_BlockBegin + offset;
        const uintptr_t rangeEnd = reinterpret_cast<uintptr_t>(current) + size;
        // ClipBlockToRange for a range that starts in the block: the nearer of the range's end
        // and the block's (a short last block may end before the position). A source's blocks
        // end at its length, so only a range that ends past the block may run past the source.
        if (rangeEnd <= reinterpret_cast<uintptr_t>(m_LockedEnd)) {
            m_BlockEnd = reinterpret_cast<uint8_t*>(rangeEnd);
        } else if (position + size <= m_SourceLength) {
            m_BlockEnd = m_LockedEnd;
        } else {
            // A range that runs past the source is rare (a corrupt file): the general path sets it up.
            InitInNewBlock(source, position, size);
            return;
        }
        // A reusable block means the stream is not corrupt and no resource image is active.
        m_RangeStart = position;
        m_RangeEnd = position + size;
        m_Current = current;
        // UpdateRangeEndAddress for a range that ends inside the source.
        m_RangeEndAddress = rangeEnd;
    }
    void SetPosition(size_t position);
    size_t GetPosition() const { return static_cast<size_t>(m_Current - m_BlockBegin) + m_BlockStart; }
    // Where the range of the last Init starts.
    size_t GetRangeStart() const { return m_RangeStart; }
    // Unlocks the block and returns the final position.
    size_t End();
    // Returns the final position as End does, keeping the block locked for a next Init.
    size_t EndKeepingBlock() {
        const size_t position = GetPosition();
        CheckBounds(position, 0);
        return position;
    }
    void UnlockBlock();
    // Whether the range was read exactly to its end without a fault: End and EndKeepingBlock
    // would then log nothing and return the range's end.
    bool IsAtRangeEnd() const { return reinterpret_cast<uintptr_t>(m_Current) == m_RangeEndAddress; }

    template <class T>
    void Read(T& data) {
        // A number goes through a register; a struct is copied straight to `data`, not staged on
        // the stack (a vector of three floats would be), the position moved after: the next read
        // then finds the position in a register, not in memory the copy may have written.
        if constexpr (std::is_scalar_v<T>) {
            data = Take<T>();
        } else {
            uint8_t* const from = m_Current;
            if (from + sizeof(T) <= m_BlockEnd) {
                std::memcpy(&data, from, sizeof(T));
                m_Current = from + sizeof(T);
                return;
            }
            data = TakeSlow<T>();
        }
    }
    // Values stored back to back, each as Read would: one bounds check where they all lie in the
    // block, else a call that reads them one by one.
    template <class... T>
    void ReadEach(T&... data) {
        constexpr size_t size = (sizeof(T) + ...);
        uint8_t* from = m_Current;
        if (from + size > m_BlockEnd) {
            ReadEachOneByOne(data...);
            return;
        }
        ((std::memcpy(&data, from, sizeof(T)), from += sizeof(T)), ...);
        m_Current = from;
    }
    // The next value, by value: on the fast path it never goes through memory.
    template <class T>
    T Take() {
        if (m_Current + sizeof(T) <= m_BlockEnd) {
            T value;
            std::memcpy(&value, m_Current, sizeof(T));
            m_Current += sizeof(T);
            return value;
        }
        return TakeSlow<T>();
    }
    void ReadSlow(void* destination, size_t size);
    // Whether the next `size` bytes lie whole inside the locked block, at GetPositionInBlock:
    // a test that leaves no pointer to test for null after it.
    bool HasInBlock(size_t size) const { return m_Current + size <= m_BlockEnd; }
    const uint8_t* GetPositionInBlock() const { return m_Current; }
    // The next `size` bytes where they lie whole inside the locked block, else null; the
    // position does not move.
    const uint8_t* PeekInBlock(size_t size) const { return HasInBlock(size) ? m_Current : nullptr; }
    // The bytes from the position to the end of the locked block (0 once an alignment stepped
    // past it); never more than GetBytesLeft.
    size_t GetBytesInBlock() const { return m_Current < m_BlockEnd ? static_cast<size_t>(m_BlockEnd - m_Current) : 0; }
    void ReadDirect(void* destination, size_t size);
    void Skip(size_t size) {
        if (m_Current + size <= m_BlockEnd)
            m_Current += size;
        else
            SetPosition(GetPosition() + size);
    }
    void Align() {
        const size_t offset = static_cast<size_t>(m_Current - m_BlockBegin);
        m_Current = m_BlockBegin + ((offset + 3) & ~size_t(3));
    }

    bool IsCorrupt() const { return m_Corrupt; }
    // Bytes between the position and the end of the readable range (0 once past it).
    size_t GetBytesLeft() const;
    // Logs why the data cannot be read and makes every later read yield zeros.
    void MarkCorrupt(const char* reason);
    CacheReaderBase* GetSource() const { return m_Source; }

    // The resource images of the file being read.
    void SetResourceImages(const ResourceImageGroup& group) { m_ResourceImages = group; }
    // The next array read comes from this image (of the file's images) instead of the stream.
    // The next Init takes its general path, which clears the image again.
    void SetActiveResourceImage(ResourceImageKind kind) {
        m_ActiveResourceImage = m_ResourceImages.images[kind];
        m_ReusableBlockSize = 0;
    }
    ResourceImage* GetActiveResourceImage() const { return m_ActiveResourceImage; }
    void ClearActiveResourceImage() { m_ActiveResourceImage = nullptr; }
    // The active image's bytes at [offset, offset + size); null, logged, without an image or
    // when the range does not lie inside it.
    uint8_t* FetchResourceImageData(size_t offset, size_t size);
    void GetStreamedRange(size_t offset, size_t size, StreamedResource& out) const;

private:
    static constexpr size_t kNoBlock = ~size_t(0);
    // No position of a block is at this address.
    static constexpr uintptr_t kNeverAddress = ~uintptr_t(0);

    // Inline wherever a read ends or moves: only its slow half is a call.
    __attribute__((always_inline)) bool CheckBounds(size_t position, size_t size) {
        const size_t end = position + size;
        if (!m_Corrupt && position >= m_RangeStart && end <= m_RangeEnd && end <= m_SourceLength) return true;
        return ReportOutOfBounds(position, size);
    }
    // The slow half of CheckBounds: logs and marks the stream corrupt when out of bounds.
    bool ReportOutOfBounds(size_t position, size_t size);
    // Init where the range does not start in the block still locked.
    void InitInNewBlock(CacheReaderBase& source, size_t position, size_t size);
    // The block is clipped to the range after.
    void SetRange(size_t position, size_t size) {
        m_RangeStart = position;
        m_RangeEnd = position + size;
        m_Corrupt = false;
        m_ActiveResourceImage = nullptr;
    }
    void LockBlock(size_t block);
    // Keeps m_RangeEndAddress in step with the block, the range and the corrupt mark.
    void UpdateRangeEndAddress() {
        m_RangeEndAddress = !m_Corrupt && m_RangeEnd <= m_SourceLength
                                ? reinterpret_cast<uintptr_t>(m_BlockBegin) + (m_RangeEnd - m_BlockStart)
                                : kNeverAddress;
    }
    // ReadEach's slow half, out of line: its caller keeps none of the addresses in a saved
    // register for it.
    template <class... T>
    __attribute__((noinline)) void ReadEachOneByOne(T&... data) {
        (Read(data), ...);
    }
    template <class T>
    T TakeSlow() {
        T value;
        // A word comes back in a register: its caller keeps no stack slot for it.
        if constexpr (sizeof(T) <= sizeof(uint64_t)) {
            const uint64_t bytes = TakeSlowBytes(sizeof(T));
            std::memcpy(static_cast<void*>(&value), &bytes, sizeof(T));
        } else {
            ReadSlow(&value, sizeof(T));
        }
        return value;
    }
    // ReadSlow of `size` bytes, at most a word's, into the first bytes of the word returned.
    uint64_t TakeSlowBytes(size_t size);
    // Ends the fast path of the locked block at the readable range: nothing past it is ever read
    // through the fast path.
    void ClipBlockToRange() {
        const size_t clippedLength = m_RangeEnd > m_BlockStart ? m_RangeEnd - m_BlockStart : 0;
        m_BlockEnd = static_cast<size_t>(m_LockedEnd - m_BlockBegin) > clippedLength ? m_BlockBegin + clippedLength : m_LockedEnd;
    }

    uint8_t* m_Current = nullptr;
    uint8_t* m_BlockBegin = nullptr;
    uint8_t* m_BlockEnd = nullptr;
    // The locked block's own end, before clipping.
    uint8_t* m_LockedEnd = nullptr;
    CacheReaderBase* m_Source = nullptr;
    size_t m_BlockIndex = kNoBlock;
    // Where the locked block starts in the source (its index times the block size).
    size_t m_BlockStart = 0;
    // The block size while a block is locked, the stream is not corrupt and no resource image is
    // active, else 0: only then may the next range start in the block without Init's general path.
    size_t m_ReusableBlockSize = 0;
    size_t m_BlockSize = 0;
    // The source's length, taken at Init.
    size_t m_SourceLength = 0;
    size_t m_RangeStart = 0;
    size_t m_RangeEnd = 0;
    bool m_Corrupt = false;
    // The address m_Current has exactly at the range's end, in the locked block's terms (it may
    // lie outside the block); kNeverAddress once corrupt or when the range ends past the source,
    // so that IsAtRangeEnd is one comparison.
    uintptr_t m_RangeEndAddress = kNeverAddress;
    ResourceImage* m_ActiveResourceImage = nullptr;
    ResourceImageGroup m_ResourceImages;
};
