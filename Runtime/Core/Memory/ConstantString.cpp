/*
 * Stores a name either as a pointer into the interned table or as a counted heap copy, whose count
 * changes through atomic compare-exchange loops. Assign looks in the table first and copies only
 * on a miss; ReleaseOwned frees a copy with its last holder. The table is created and destroyed
 * through a start-up registration, and both steps move s_InternedEmpty so that new names start
 * from a text that exists.
 */
#include "Runtime/Core/Memory/ConstantString.h"

#include <atomic>
#include <cstring>
#include <new>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/StaticInitCleanup.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kLabelShift = 24;
static_assert(kMemLabelCount <= (1 << (32 - kLabelShift)), "labels fit the header's high bits");

ConstantStringTable* s_Table = nullptr;

// Used for the empty name before the table exists and after it is gone.
const char kEmptyText[] = "";

void* s_Registration = RegisterStaticInitCleanup(&s_Table, CreateConstantStringTable, DestroyConstantStringTable, 0);

}}  // namespace ::ORVEX_FILE_ID

void ConstantString::Assign(const char* text, MemoryLabel label) {
    using namespace ORVEX_FILE_ID;
    // The old text goes first, so `text` must not point into this name's own copy, which this may
    // free.
    Release();
    if (s_Table != nullptr) {
        if (const char* interned = s_Table->Find(text)) {
            m_Word = reinterpret_cast<uintptr_t>(interned);
            return;
        }
    }
    const size_t length = std::strlen(text);
    // The characters start 4 bytes into a 16-aligned block, so their address is even and bit 0 is
    // free for the owned mark: a block at 0x1000 gives the word 0x1005.
    char* block = static_cast<char*>(ORVEX_MALLOC_ALIGNED(label, length + kHeaderSize + 1, 16));
    if (block == nullptr) {  // already reported by the memory manager
        Reset();
        return;
    }
    new (block) uint32_t(1u | (static_cast<uint32_t>(label) << kLabelShift));
    std::memcpy(block + kHeaderSize, text, length + 1);
    m_Word = reinterpret_cast<uintptr_t>(block + kHeaderSize) | 1u;
}

void ConstantString::ReleaseOwned() {
    using namespace ORVEX_FILE_ID;
    std::atomic_ref<uint32_t> header = Header(m_Word);
    uint32_t value = header.load();
    // A failed exchange reloads `value`, so after the loop it holds the count before this holder
    // left: 1 means nobody else remains. A saturated count is neither lowered nor freed.
    while ((value & kCountMask) != kSaturatedCount && !header.compare_exchange_weak(value, value - 1)) {
    }
    if ((value & kCountMask) == 1) {
        char* block = reinterpret_cast<char*>(m_Word - 1) - kHeaderSize;
        ORVEX_FREE(static_cast<MemoryLabel>(value >> kLabelShift), block);
    }
}

uint32_t ConstantString::ReserveShares(uint32_t count) const {
    if (!IsOwned()) return 0;
    std::atomic_ref<uint32_t> header = Header(m_Word);
    uint32_t value = header.load();
    do {
        // Refusing at saturation keeps the sum out of the label bits: from a count of 0xFFFFF0, 14
        // more are granted but 15 are not.
        if ((value & kCountMask) + count >= kSaturatedCount) return 0;
    } while (!header.compare_exchange_weak(value, value + count));
    return count;
}

void ConstantString::ReturnShares(uint32_t count) const {
    if (count == 0) return;
    // The returning holder keeps its own count, so this never frees the text; a count saturated
    // since is left as it is.
    std::atomic_ref<uint32_t> header = Header(m_Word);
    uint32_t value = header.load();
    while ((value & kCountMask) != kSaturatedCount && !header.compare_exchange_weak(value, value - count)) {
    }
}

const char* ConstantString::EmptyText() { return ORVEX_FILE_ID::kEmptyText; }

const char* ConstantString::s_InternedEmpty = ORVEX_FILE_ID::kEmptyText;

ConstantStringTable::ConstantStringTable() : m_Texts(kMemDynamicArray) {}

ConstantStringTable::~ConstantStringTable() {
    for (const char* text : m_Texts) ORVEX_FREE(kMemStaticString, const_cast<char*>(text));
}

const char* ConstantStringTable::Find(const char* text) const {
    for (const char* interned : m_Texts) {
        if (std::strcmp(interned, text) == 0) return interned;
    }
    return nullptr;
}

void ConstantStringTable::Add(const char* text) {
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(ORVEX_MALLOC(kMemStaticString, size));
    if (copy == nullptr) return;  // already reported by the memory manager
    std::memcpy(copy, text, size);
    m_Texts.push_back(copy);
}

ConstantStringTable* GetConstantStringTable() { return ORVEX_FILE_ID::s_Table; }

void CreateConstantStringTable() {
    using namespace ORVEX_FILE_ID;
    if (s_Table != nullptr) return;
    s_Table = ORVEX_NEW(ConstantStringTable, kMemString)();
    if (s_Table == nullptr) return;  // already reported by the memory manager
    // The empty text is added first because entry 0 becomes s_InternedEmpty below.
    s_Table->Add("");
    s_Table->Add("TextMesh");
    if (s_Table->GetCount() != 0) ConstantString::s_InternedEmpty = s_Table->Get(0);
}

void DestroyConstantStringTable() {
    using namespace ORVEX_FILE_ID;
    ORVEX_DELETE(s_Table, kMemString);
    s_Table = nullptr;
    // The table's copy is freed by now, so names created later must start elsewhere.
    ConstantString::s_InternedEmpty = kEmptyText;
}
