/*
 * Holds the out-of-line half of the cursor: moving between blocks, failing a bounds check, and
 * reads the inline fast path cannot serve. A range starts in InitInNewBlock, inline reads then
 * advance m_Current up to m_BlockEnd, and past that ReadSlow goes through SetPosition to swap
 * blocks. At most one block is locked at a time, the one in m_BlockIndex. A corrupt mark lasts
 * until SetRange starts another range.
 */
#include "Runtime/Serialize/StreamReadCursor.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Serialize/CacheReaderBase.h"

namespace { namespace ORVEX_FILE_ID {

// Stands in for a block past the end of the source, so the cursor never computes with null.
uint8_t s_EmptyBlock[4];

}}  // namespace ::ORVEX_FILE_ID

// A block kept by EndKeepingBlock is still locked here, so the source must outlive it.
StreamReadCursor::~StreamReadCursor() {
    UnlockBlock();
}

// The old block goes first, because unlocking needs the old m_Source. Length and range are set
// before LockBlock, which clips the block to them.
void StreamReadCursor::InitInNewBlock(CacheReaderBase& source, size_t position, size_t size) {
    UnlockBlock();
    m_Source = &source;
    m_BlockSize = source.GetCacheSize();
    m_SourceLength = source.GetFileLength();
    SetRange(position, size);
    LockBlock(position / m_BlockSize);
    // Gives MarkCorrupt a valid address to end the block at if the position fails the check below.
    m_Current = m_BlockBegin;
    // The range starts in the block just taken: no second block lookup.
    if (CheckBounds(position, 0)) m_Current = m_BlockBegin + (position - m_BlockStart);
}

void StreamReadCursor::LockBlock(size_t block) {
    m_Source->LockCacheBlock(block, &m_BlockBegin, &m_LockedEnd);
    m_BlockIndex = block;
    m_BlockStart = block * m_BlockSize;
    m_ReusableBlockSize = m_ActiveResourceImage == nullptr ? m_BlockSize : 0;
    if (m_BlockBegin == nullptr) m_BlockBegin = m_LockedEnd = ORVEX_FILE_ID::s_EmptyBlock;
    ClipBlockToRange();
    UpdateRangeEndAddress();
}

// Does nothing without a locked block. It resets m_Current, so callers that still need the
// position take it beforehand.
void StreamReadCursor::UnlockBlock() {
    if (m_BlockIndex == kNoBlock) return;
    m_Source->UnlockCacheBlock(m_BlockIndex);
    m_BlockIndex = kNoBlock;
    m_ReusableBlockSize = 0;
    m_BlockBegin = m_BlockEnd = m_LockedEnd = m_Current = nullptr;
    UpdateRangeEndAddress();
}

// With blocks of 4096 bytes, position 10000 is byte 1808 of block 2. The range's end itself is
// allowed; a position out of bounds leaves the cursor where it was.
void StreamReadCursor::SetPosition(size_t position) {
    CheckBounds(position, 0);
    if (m_Corrupt) return;
    const size_t block = position / m_BlockSize;
    if (block != m_BlockIndex) {
        UnlockBlock();
        LockBlock(block);
    }
    m_Current = m_BlockBegin + (position - m_BlockStart);
}

size_t StreamReadCursor::End() {
    const size_t position = EndKeepingBlock();
    UnlockBlock();
    return position;
}

// For a range of 100 to 150 in a longer source, 4 bytes at 148 log "152 > 150".
bool StreamReadCursor::ReportOutOfBounds(size_t position, size_t size) {
    if (m_Corrupt) return false;
    const size_t end = position + size;
    const char* relation = nullptr;
    size_t limit = 0;
    if (m_SourceLength < end) {
        relation = ">";
        limit = m_SourceLength;
    } else if (m_RangeEnd < end) {
        relation = ">";
        limit = m_RangeEnd;
    } else if (position < m_RangeStart) {
        relation = "<";
        limit = m_RangeStart;
    }
    if (relation == nullptr) return true;
    const std::string reason = FormatString("Position out of bounds! %zu %s %zu", end, relation, limit);
    MarkCorrupt(reason.c_str());
    return false;
}

// Only the first reason is logged. The mark is set before UpdateRangeEndAddress, which reads it,
// so IsAtRangeEnd cannot hold afterwards.
void StreamReadCursor::MarkCorrupt(const char* reason) {
    if (m_Corrupt) return;
    ErrorString(FormatString("The file '%s' is corrupted! Remove it and launch orvex again!\n[%s]",
                             m_Source->GetPathName().c_str(), reason));
    m_Corrupt = true;
    m_ReusableBlockSize = 0;
    // Every later read takes the slow path, which yields zeros.
    m_BlockEnd = m_Current;
    UpdateRangeEndAddress();
}

size_t StreamReadCursor::GetBytesLeft() const {
    if (m_Corrupt) return 0;
    const size_t position = GetPosition();
    const size_t end = std::min(m_RangeEnd, m_SourceLength);
    return position < end ? end - position : 0;
}

// The whole size is checked before any copy, so an out-of-bounds read gives only zeros. With
// blocks of 4096 bytes, 8 bytes at 4092 take 4 from block 0 and 4 from block 1.
void StreamReadCursor::ReadSlow(void* destination, size_t size) {
    size_t position = GetPosition();
    if (!CheckBounds(position, size)) {
        std::memset(destination, 0, size);
        return;
    }
    uint8_t* out = static_cast<uint8_t*>(destination);
    while (size != 0) {
        SetPosition(position);
        const size_t available = static_cast<size_t>(m_BlockEnd - m_Current);
        const size_t take = std::min(available, size);
        if (take == 0) {
            // The source handed out a shorter block than its length promised.
            MarkCorrupt("Block shorter than the stream");
            // Bytes already copied stay; only the rest is zeroed.
            std::memset(out, 0, size);
            return;
        }
        std::memcpy(out, m_Current, take);
        m_Current += take;
        out += take;
        position += take;
        size -= take;
    }
}

// Bytes beyond `size` stay zero.
uint64_t StreamReadCursor::TakeSlowBytes(size_t size) {
    uint64_t bytes = 0;
    ReadSlow(&bytes, size);
    return bytes;
}

// With blocks of 4096 bytes, 10000 bytes at 5000 split into a head of 3192, one whole block read
// uncached at 8192, and a tail of 2712 from 12288.
void StreamReadCursor::ReadDirect(void* destination, size_t size) {
    if (m_Current + size <= m_BlockEnd) {
        if (size != 0) std::memcpy(destination, m_Current, size);
        m_Current += size;
        return;
    }
    const size_t position = GetPosition();
    if (!CheckBounds(position, size)) {
        std::memset(destination, 0, size);
        return;
    }
    uint8_t* out = static_cast<uint8_t*>(destination);
    const size_t end = position + size;
    // Head up to the next block boundary.
    const size_t headEnd = std::min(end, (position / m_BlockSize + 1) * m_BlockSize);
    if (position % m_BlockSize != 0) {
        ReadSlow(out, headEnd - position);
        out += headEnd - position;
    }
    size_t cursor = position % m_BlockSize != 0 ? headEnd : position;
    // Whole blocks bypass the cache in one request.
    const size_t wholeEnd = std::min(m_SourceLength, end) / m_BlockSize * m_BlockSize;
    // A read ending in its first block puts wholeEnd below cursor, where the subtraction would
    // wrap.
    if (wholeEnd > cursor) {
        m_Source->ReadUncached(out, cursor, wholeEnd - cursor);
        out += wholeEnd - cursor;
        cursor = wholeEnd;
    }
    if (cursor < end) {
        // The uncached read did not move the cursor, and ReadSlow starts from its position.
        SetPosition(cursor);
        ReadSlow(out, end - cursor);
    } else {
        SetPosition(end);
    }
}

uint8_t* StreamReadCursor::FetchResourceImageData(size_t offset, size_t size) {
    ResourceImage* image = m_ActiveResourceImage;
    if (image == nullptr || image->GetData() == nullptr) {
        ErrorString(std::string("Resource image for '") + m_Source->GetPathName() + "' couldn't be loaded!");
        return nullptr;
    }
    // Subtracting avoids a sum that could wrap: in an image of 100 bytes, 20 at offset 90 exceed
    // the 10 left.
    if (offset > image->GetSize() || size > image->GetSize() - offset) {
        ErrorString(FormatString("The resource image '%s' is corrupted! [Range out of bounds! %zu + %zu > %zu]",
                                 image->GetPath().c_str(), offset, size, image->GetSize()));
        return nullptr;
    }
    return image->GetData() + offset;
}

// Only records where the data lies: the range is not checked, and the path is empty without an
// active image.
void StreamReadCursor::GetStreamedRange(size_t offset, size_t size, StreamedResource& out) const {
    out.offset = offset;
    out.size = size;
    out.path = m_ActiveResourceImage != nullptr ? m_ActiveResourceImage->GetPath() : std::string();
}
