/*
 * Manages a caller-supplied memory range as a chain of adjacent blocks, with the free ones also
 * kept in lists by size class. Two levels of bitmaps record which lists are non-empty, so a search
 * takes a few bit operations instead of a walk. Allocation unlinks a block, splits off the surplus
 * and marks it used; release marks it free, merges it with free neighbours and lists the result.
 * Both depend on neighbouring size words agreeing about which blocks are free.
 */
#include "Runtime/Core/Memory/Tlsf.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr int kSlIndexCountLog2 = 5;
constexpr int kSlIndexCount = 1 << kSlIndexCountLog2;
constexpr int kFlIndexShift = 7;  // sizes below 128 bytes form class 0
constexpr int kFlIndexMax = 30;   // largest block 2^30 bytes
constexpr int kFlIndexCount = kFlIndexMax - kFlIndexShift + 1;
constexpr size_t kSmallBlockSize = size_t(1) << kFlIndexShift;
constexpr size_t kSmallBlockStep = kSmallBlockSize / kSlIndexCount;
// Block sizes keep the alignment of the pointers that free blocks hold.
constexpr size_t kAlignSize = sizeof(void*);

// Sizes are multiples of kAlignSize, so the low bits of the size word are zero and can carry these
// two flags.
constexpr size_t kBlockFreeBit = 1;
constexpr size_t kBlockPrevFreeBit = 2;

// The previous-physical pointer is valid only while the previous block is free, and lies in that
// block's last bytes; the free-list links exist only in free blocks. A used block costs its size word.
struct BlockHeader {
    BlockHeader* prevPhysical;
    size_t size;
    BlockHeader* nextFree;
    BlockHeader* prevFree;
};

constexpr size_t kBlockOverhead = sizeof(size_t);
constexpr size_t kBlockStartOffset = offsetof(BlockHeader, size) + sizeof(size_t);
// A free block must hold two list links and the next block's back pointer: 24 bytes with 8-byte
// pointers.
constexpr size_t kBlockSizeMin = sizeof(BlockHeader) - sizeof(BlockHeader*);
constexpr size_t kBlockSizeMax = size_t(1) << kFlIndexMax;

struct Control {
    BlockHeader blockNull;  // the end of every free list
    uint32_t flBitmap;
    uint32_t slBitmap[kFlIndexCount];
    BlockHeader* blocks[kFlIndexCount][kSlIndexCount];
};

static_assert(sizeof(Control) % kAlignSize == 0, "the pool must start aligned after the control structure");
// The two extra words are the size words of the first block and of the closing sentinel.
constexpr size_t kPoolOverhead = sizeof(Control) + 2 * kBlockOverhead;

int Fls(size_t value) { return 63 - __builtin_clzll(static_cast<unsigned long long>(value)); }
int Ffs(uint32_t value) { return __builtin_ctz(value); }

size_t AlignUp(size_t value, size_t align) { return (value + (align - 1)) & ~(align - 1); }
size_t AlignDown(size_t value, size_t align) { return value - (value & (align - 1)); }

size_t BlockSize(const BlockHeader* block) { return block->size & ~(kBlockFreeBit | kBlockPrevFreeBit); }
void SetBlockSize(BlockHeader* block, size_t size) {
    block->size = size | (block->size & (kBlockFreeBit | kBlockPrevFreeBit));
}
bool IsLast(const BlockHeader* block) { return BlockSize(block) == 0; }
bool IsFree(const BlockHeader* block) { return (block->size & kBlockFreeBit) != 0; }
void SetFree(BlockHeader* block) { block->size |= kBlockFreeBit; }
void SetUsed(BlockHeader* block) { block->size &= ~kBlockFreeBit; }
bool IsPrevFree(const BlockHeader* block) { return (block->size & kBlockPrevFreeBit) != 0; }
void SetPrevFree(BlockHeader* block) { block->size |= kBlockPrevFreeBit; }
void SetPrevUsed(BlockHeader* block) { block->size &= ~kBlockPrevFreeBit; }

BlockHeader* BlockFromPtr(const void* ptr) {
    return reinterpret_cast<BlockHeader*>(const_cast<char*>(static_cast<const char*>(ptr)) - kBlockStartOffset);
}
void* BlockToPtr(BlockHeader* block) { return reinterpret_cast<char*>(block) + kBlockStartOffset; }
BlockHeader* OffsetToBlock(void* ptr, ptrdiff_t offset) {
    return reinterpret_cast<BlockHeader*>(static_cast<char*>(ptr) + offset);
}

// The next header starts one word before this block's end, since its prevPhysical field overlaps
// the last word here. With 8-byte words, a header at offset 0 with size 24 has its memory at 16
// and the next header at 32.
BlockHeader* BlockNext(BlockHeader* block) {
    return OffsetToBlock(BlockToPtr(block), static_cast<ptrdiff_t>(BlockSize(block) - kBlockOverhead));
}
// Writes into the last word of `block`, which is user data while a block is in use, so callers
// apply it to memory that is being freed or was free.
BlockHeader* BlockLinkNext(BlockHeader* block) {
    BlockHeader* next = BlockNext(block);
    next->prevPhysical = block;
    return next;
}
void MarkAsFree(BlockHeader* block) {
    SetPrevFree(BlockLinkNext(block));
    SetFree(block);
}
// Clearing the next block's flag keeps BlockMergePrev from following its prevPhysical, which now
// holds user data.
void MarkAsUsed(BlockHeader* block) {
    SetPrevUsed(BlockNext(block));
    SetUsed(block);
}

// 0 for a request no block can serve.
size_t AdjustRequestSize(size_t size) {
    if (size == 0 || size >= kBlockSizeMax) return 0;
    const size_t aligned = AlignUp(size, kAlignSize);
    // Rounding can itself reach the limit: 2^30 - 1 becomes 2^30. Ordinary results are 104 for 100
    // and 24 for 1.
    if (aligned >= kBlockSizeMax) return 0;
    return aligned < kBlockSizeMin ? kBlockSizeMin : aligned;
}

void MappingInsert(size_t size, int& fl, int& sl) {
    if (size < kSmallBlockSize) {
        fl = 0;
        sl = static_cast<int>(size / kSmallBlockStep);
    } else {
        fl = Fls(size);
        // The five bits below the highest one select the list. For 200 the highest bit is 7, 200
        // >> 2 = 50 and 50 ^ 32 = 18; fl becomes 7 - 6 = 1. That list holds sizes 200 to 203.
        sl = static_cast<int>(size >> (fl - kSlIndexCountLog2)) ^ (1 << kSlIndexCountLog2);
        fl -= kFlIndexShift - 1;
    }
}

// Rounds the request up to the next list boundary, so that any block of the list found fits.
void MappingSearch(size_t size, int& fl, int& sl) {
    // For 1000 this adds 15, and 1015 maps to list 31 of class 3, which starts at 1008. List 30
    // spans 992 to 1007 and could hold blocks that are too small.
    if (size >= kSlIndexCount) size += (size_t(1) << (Fls(size) - kSlIndexCountLog2)) - 1;
    MappingInsert(size, fl, sl);
}

// Tries the lists from `sl` up in the same class, then the lowest list of the next non-empty
// class. `fl` and `sl` are updated because the caller unlinks the block from the list found.
BlockHeader* SearchSuitableBlock(Control* control, int& fl, int& sl) {
    uint32_t slMap = control->slBitmap[fl] & (~0u << sl);
    if (slMap == 0) {
        const uint32_t flMap = control->flBitmap & (~0u << (fl + 1));
        if (flMap == 0) return nullptr;
        fl = Ffs(flMap);
        slMap = control->slBitmap[fl];
    }
    sl = Ffs(slMap);
    return control->blocks[fl][sl];
}

void RemoveFreeBlock(Control* control, BlockHeader* block, int fl, int sl) {
    BlockHeader* prev = block->prevFree;
    BlockHeader* next = block->nextFree;
    // Either neighbour may be blockNull, which absorbs the write and spares special cases for the
    // list ends.
    next->prevFree = prev;
    prev->nextFree = next;
    if (control->blocks[fl][sl] == block) {
        control->blocks[fl][sl] = next;
        // The bits must go when the list empties, because SearchSuitableBlock relies on them and
        // returns the list head untested.
        if (next == &control->blockNull) {
            control->slBitmap[fl] &= ~(1u << sl);
            if (control->slBitmap[fl] == 0) control->flBitmap &= ~(1u << fl);
        }
    }
}

void InsertFreeBlock(Control* control, BlockHeader* block, int fl, int sl) {
    BlockHeader* current = control->blocks[fl][sl];
    block->nextFree = current;
    block->prevFree = &control->blockNull;
    current->prevFree = block;
    control->blocks[fl][sl] = block;
    control->flBitmap |= 1u << fl;
    control->slBitmap[fl] |= 1u << sl;
}

// The list is derived from the size, so a block has to be removed before its size changes.
void BlockRemove(Control* control, BlockHeader* block) {
    int fl, sl;
    MappingInsert(BlockSize(block), fl, sl);
    RemoveFreeBlock(control, block, fl, sl);
}

void BlockInsert(Control* control, BlockHeader* block) {
    int fl, sl;
    MappingInsert(BlockSize(block), fl, sl);
    InsertFreeBlock(control, block, fl, sl);
}

// At the limit the remainder gets 32 - 8 = 24 bytes, exactly the minimum block.
bool BlockCanSplit(const BlockHeader* block, size_t size) { return BlockSize(block) >= sizeof(BlockHeader) + size; }

// Cuts `block` to `size`; returns the rest as a free block (its previous-free bit is the caller's).
BlockHeader* BlockSplit(BlockHeader* block, size_t size) {
    BlockHeader* remaining = OffsetToBlock(BlockToPtr(block), static_cast<ptrdiff_t>(size - kBlockOverhead));
    // Computed before `block` is cut, since it needs the old size: 200 cut to 104 leaves 200 -
    // (104 + 8) = 88.
    remaining->size = BlockSize(block) - (size + kBlockOverhead);
    SetBlockSize(block, size);
    MarkAsFree(remaining);
    return remaining;
}

BlockHeader* BlockAbsorb(BlockHeader* prev, BlockHeader* block) {
    // The absorbed block's size word becomes usable memory too. Both terms are multiples of the
    // alignment, so adding to the raw word keeps the flags.
    prev->size += BlockSize(block) + kBlockOverhead;
    BlockLinkNext(prev);
    return prev;
}

BlockHeader* BlockMergePrev(Control* control, BlockHeader* block) {
    if (IsPrevFree(block)) {
        BlockHeader* prev = block->prevPhysical;
        BlockRemove(control, prev);
        block = BlockAbsorb(prev, block);
    }
    return block;
}

// The closing sentinel is marked used, so merging stops at the end of the pool.
BlockHeader* BlockMergeNext(Control* control, BlockHeader* block) {
    BlockHeader* next = BlockNext(block);
    if (IsFree(next)) {
        BlockRemove(control, next);
        block = BlockAbsorb(block, next);
    }
    return block;
}

void BlockTrimFree(Control* control, BlockHeader* block, size_t size) {
    if (!BlockCanSplit(block, size)) return;
    BlockHeader* remaining = BlockSplit(block, size);
    // `block` still counts as free here, so the remainder gets a back pointer and the
    // previous-free bit; MarkAsUsed clears that bit afterwards.
    BlockLinkNext(block);
    SetPrevFree(remaining);
    BlockInsert(control, remaining);
}

void BlockTrimUsed(Control* control, BlockHeader* block, size_t size) {
    if (!BlockCanSplit(block, size)) return;
    BlockHeader* remaining = BlockSplit(block, size);
    // `block` stays in use. The remainder may touch a free block, so it is merged before insertion
    // to keep free blocks from being adjacent.
    SetPrevUsed(remaining);
    remaining = BlockMergeNext(control, remaining);
    BlockInsert(control, remaining);
}

BlockHeader* BlockLocateFree(Control* control, size_t size) {
    if (size == 0) return nullptr;
    int fl, sl;
    MappingSearch(size, fl, sl);
    // Rounding up can carry a request just under 2^30 into a class past the end of the tables.
    if (fl >= kFlIndexCount) return nullptr;
    BlockHeader* block = SearchSuitableBlock(control, fl, sl);
    if (block != nullptr) RemoveFreeBlock(control, block, fl, sl);
    return block;
}

void* BlockPrepareUsed(Control* control, BlockHeader* block, size_t size) {
    if (block == nullptr) return nullptr;
    BlockTrimFree(control, block, size);
    MarkAsUsed(block);
    return BlockToPtr(block);
}

Control* ControlOf(tlsf_t tlsf) { return static_cast<Control*>(tlsf); }

// The header begins one word inside the control structure. That overlapping prevPhysical is not
// followed, because the first block's previous-free bit stays clear.
BlockHeader* FirstBlock(tlsf_t tlsf) {
    return OffsetToBlock(static_cast<char*>(tlsf) + sizeof(Control), -static_cast<ptrdiff_t>(kBlockOverhead));
}

void PrintBlock(void* ptr, size_t size, int used, void*) {
    std::printf("\t%p %s size: %x (%p)\n", ptr, used ? "used" : "free", static_cast<unsigned>(size),
                static_cast<void*>(BlockFromPtr(ptr)));
}

}}  // namespace ::ORVEX_FILE_ID

size_t tlsf_pool_size_min() { return ORVEX_FILE_ID::kPoolOverhead + ORVEX_FILE_ID::kBlockSizeMin; }
size_t tlsf_pool_size_max() { return ORVEX_FILE_ID::kPoolOverhead + ORVEX_FILE_ID::kBlockSizeMax; }

tlsf_t tlsf_create(void* mem, size_t bytes) {
    using namespace ORVEX_FILE_ID;
    const size_t poolBytes = bytes < kPoolOverhead ? 0 : AlignDown(bytes - kPoolOverhead, kAlignSize);
    if (poolBytes < kBlockSizeMin || poolBytes > kBlockSizeMax) {
        std::printf("tlsf_create: Pool size must be between %u and %u bytes.\n",
                    static_cast<unsigned>(tlsf_pool_size_min()), static_cast<unsigned>(tlsf_pool_size_max()));
        return nullptr;
    }
    // `mem` must be aligned for Control and outlive the handle, which is the same address.
    Control* control = static_cast<Control*>(mem);
    control->blockNull.nextFree = &control->blockNull;
    control->blockNull.prevFree = &control->blockNull;
    control->flBitmap = 0;
    for (int i = 0; i < kFlIndexCount; ++i) {
        control->slBitmap[i] = 0;
        for (int j = 0; j < kSlIndexCount; ++j) control->blocks[i][j] = &control->blockNull;
    }

    // One free block spans the pool; a zero-sized used block closes it.
    BlockHeader* block = FirstBlock(control);
    block->size = poolBytes;
    SetFree(block);
    SetPrevUsed(block);
    BlockInsert(control, block);
    BlockHeader* sentinel = BlockLinkNext(block);
    sentinel->size = 0;
    SetUsed(sentinel);
    SetPrevFree(sentinel);
    return control;
}

// Nothing to release: the state lives in the memory the caller supplied.
void tlsf_destroy(tlsf_t) {}

void* tlsf_malloc(tlsf_t tlsf, size_t bytes) {
    using namespace ORVEX_FILE_ID;
    const size_t adjusted = AdjustRequestSize(bytes);
    return BlockPrepareUsed(ControlOf(tlsf), BlockLocateFree(ControlOf(tlsf), adjusted), adjusted);
}

void tlsf_free(tlsf_t tlsf, void* ptr) {
    using namespace ORVEX_FILE_ID;
    if (ptr == nullptr) return;
    Control* control = ControlOf(tlsf);
    BlockHeader* block = BlockFromPtr(ptr);
    // Marked before merging, so that the following block learns of it; insertion comes last, once
    // the final size is known.
    MarkAsFree(block);
    block = BlockMergePrev(control, block);
    block = BlockMergeNext(control, block);
    BlockInsert(control, block);
}

// Grows into a free next block when that is enough, shrinks by splitting, and otherwise moves.
void* tlsf_realloc(tlsf_t tlsf, void* ptr, size_t size) {
    using namespace ORVEX_FILE_ID;
    if (ptr != nullptr && size == 0) {
        tlsf_free(tlsf, ptr);
        return nullptr;
    }
    if (ptr == nullptr) return tlsf_malloc(tlsf, size);

    Control* control = ControlOf(tlsf);
    BlockHeader* block = BlockFromPtr(ptr);
    BlockHeader* next = BlockNext(block);
    const size_t currentSize = BlockSize(block);
    const size_t combined = currentSize + BlockSize(next) + kBlockOverhead;
    const size_t adjusted = AdjustRequestSize(size);
    // A request that is too large fails with the old block intact.
    if (adjusted == 0) return nullptr;

    if (adjusted > currentSize && (!IsFree(next) || adjusted > combined)) {
        void* moved = tlsf_malloc(tlsf, size);
        if (moved != nullptr) {
            std::memcpy(moved, ptr, currentSize < size ? currentSize : size);
            tlsf_free(tlsf, ptr);
        }
        return moved;
    }
    if (adjusted > currentSize) {
        // With 104 bytes here and a free 200 next, combined is 312, so a request for 160 stays in
        // place. The block after the absorbed one still has its previous-free bit set, which
        // MarkAsUsed clears. The trim below then gives back 312 - 168 = 144 bytes.
        BlockMergeNext(control, block);
        MarkAsUsed(block);
    }
    BlockTrimUsed(control, block, adjusted);
    return ptr;
}

// Examines the bitmaps and the listed free blocks. Each failed test adds 1, so one damaged block
// can count several times.
int tlsf_check(tlsf_t tlsf) {
    using namespace ORVEX_FILE_ID;
    Control* control = ControlOf(tlsf);
    int status = 0;
    auto check = [&status](bool sound) { status += sound ? 0 : 1; };
    for (int i = 0; i < kFlIndexCount; ++i) {
        for (int j = 0; j < kSlIndexCount; ++j) {
            const bool flMapped = (control->flBitmap & (1u << i)) != 0;
            const uint32_t slList = control->slBitmap[i];
            const bool slMapped = (slList & (1u << j)) != 0;
            BlockHeader* block = control->blocks[i][j];
            if (!flMapped) check(!slMapped);
            if (!slMapped) {
                check(block == &control->blockNull);
                continue;
            }
            check(slList != 0);
            check(block != &control->blockNull);
            for (; block != &control->blockNull; block = block->nextFree) {
                check(IsFree(block));
                check(!IsPrevFree(block));  // free neighbours are always merged
                check(!IsFree(BlockNext(block)));
                check(IsPrevFree(BlockNext(block)));
                check(BlockSize(block) >= kBlockSizeMin);
                int fl, sl;
                MappingInsert(BlockSize(block), fl, sl);
                check(fl == i && sl == j);
            }
        }
    }
    return status;
}

// The zero-sized sentinel ends the walk. The next block is located after the walker returns, so
// the walker must not free or resize blocks of this pool.
void tlsf_walk_heap(tlsf_t tlsf, tlsf_walker walker, void* user) {
    using namespace ORVEX_FILE_ID;
    if (walker == nullptr) walker = PrintBlock;
    for (BlockHeader* block = FirstBlock(tlsf); !IsLast(block); block = BlockNext(block))
        walker(BlockToPtr(block), BlockSize(block), IsFree(block) ? 0 : 1, user);
}
