// Object names: well-known texts are shared from the interned table, other texts are
// reference-counted copies under the owner's memory label. One pointer-sized word: bit 0
// clear points at an interned text, bit 0 set marks an owned copy whose 32-bit header (count
// in the low 24 bits, label in the high 8) precedes the characters.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Platform/DynamicArray.h"

class ConstantString {
public:
    // Inline: every new object's name starts empty.
    ConstantString() : m_Word(reinterpret_cast<uintptr_t>(s_InternedEmpty)) {}
    ConstantString(const ConstantString& other) { Assign(other); }
    ConstantString& operator=(const ConstantString& other) {
        Assign(other);
        return *this;
    }
    ~ConstantString() { Release(); }

    // Shares an interned text equal to `text`, else makes an owned copy under `label`.
    void Assign(const char* text, MemoryLabel label);
    // Shares the other's text. Inline: a load gives one shared name to object after object.
    __attribute__((always_inline)) void Assign(const ConstantString& other) {
        // The other's word taken first, so no store here makes it be read again. The same word
        // (itself, or a name sharing its copy) would be counted down and up: nothing changes.
        const uintptr_t word = other.m_Word;
        if (word == m_Word) return;
        if (IsOwned()) ReleaseOwned();
        m_Word = word;
        if (IsOwned()) CountOwnedUp();
    }
    // Counts an owned copy up at once for `count` holders to come, who then share it through
    // AssignReserved without an atomic operation each. Answers how many were counted: none for
    // an interned text, or when the count would reach saturation. Those not taken go back
    // through ReturnShares.
    uint32_t ReserveShares(uint32_t count) const;
    void ReturnShares(uint32_t count) const;
    // Shares the other's text with one of its reserved counts; false, taking none, when this
    // holds that text already.
    __attribute__((always_inline)) bool AssignReserved(const ConstantString& other) {
        const uintptr_t word = other.m_Word;
        if (word == m_Word) return false;
        if (IsOwned()) ReleaseOwned();
        m_Word = word;
        return true;
    }
    // Back to the interned empty text.
    void Reset() {
        Release();
        m_Word = reinterpret_cast<uintptr_t>(s_InternedEmpty);
    }
    // Drops the text; the name is then empty.
    void Release() {
        if (IsOwned()) ReleaseOwned();
        m_Word = 0;
    }

    const char* c_str() const {
        return m_Word != 0 ? reinterpret_cast<const char*>(m_Word & ~uintptr_t(1)) : EmptyText();
    }
    bool IsOwned() const { return (m_Word & 1u) != 0; }

    // A name shared by this many holders at once is never counted down again: the text then
    // stays for the rest of the run instead of being freed while still in use.
    static constexpr uint32_t kSaturatedCount = 0xFFFFFF;

private:
    static constexpr size_t kHeaderSize = 4;
    static constexpr uint32_t kCountMask = 0xFFFFFF;
    // The owned copy's header, before its characters.
    static std::atomic_ref<uint32_t> Header(uintptr_t word) {
        char* characters = reinterpret_cast<char*>(word - 1);
        return std::atomic_ref<uint32_t>(*reinterpret_cast<uint32_t*>(characters - kHeaderSize));
    }
    // Counts the owned copy up for one more holder, unless its count is saturated. Inline, as
    // Assign is: a game object's read shares its name and counts it up without a call.
    __attribute__((always_inline)) void CountOwnedUp() {
        std::atomic_ref<uint32_t> header = Header(m_Word);
        uint32_t value = header.load();
        while ((value & kCountMask) != kSaturatedCount && !header.compare_exchange_weak(value, value + 1)) {
        }
    }
    // The text of a released name.
    static const char* EmptyText();
    // The table's empty text, or the released name's text while no table exists: kept by the
    // table's creation and destruction.
    static const char* s_InternedEmpty;
    friend void CreateConstantStringTable();
    friend void DestroyConstantStringTable();
    // Counts the owned copy down, freeing it with its last holder.
    void ReleaseOwned();

    uintptr_t m_Word = 0;
};

// The interned texts, each copied under label StaticString.
class ConstantStringTable {
public:
    ConstantStringTable();
    ~ConstantStringTable();
    ConstantStringTable(const ConstantStringTable&) = delete;
    ConstantStringTable& operator=(const ConstantStringTable&) = delete;

    // The interned text equal to `text`, searched from entry 0, or null.
    const char* Find(const char* text) const;
    void Add(const char* text);
    const char* Get(size_t index) const { return m_Texts[index]; }
    size_t GetCount() const { return m_Texts.size(); }

private:
    dynamic_array<const char*> m_Texts;
};

// The table the start-up table creates with the empty text and "TextMesh"; null before that.
ConstantStringTable* GetConstantStringTable();
void CreateConstantStringTable();
void DestroyConstantStringTable();
