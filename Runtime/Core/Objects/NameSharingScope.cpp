#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// The engine library is loaded with the program, so its thread-locals can take the static model.
__attribute__((tls_model("initial-exec"))) thread_local NameSharingScope* t_Innermost = nullptr;

template <class Word>
Word LoadWord(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

// Whether the `length` bytes at `a` and `b` are equal. Names are short: up to 16 bytes, two
// overlapping words from each end decide without a call.
inline __attribute__((always_inline)) bool SameBytes(const char* a, const char* b, size_t length) {
    if (length > 16) return std::memcmp(a, b, length) == 0;
    if (length >= 8)
        return LoadWord<uint64_t>(a) == LoadWord<uint64_t>(b) &&
               LoadWord<uint64_t>(a + length - 8) == LoadWord<uint64_t>(b + length - 8);
    if (length >= 4)
        return LoadWord<uint32_t>(a) == LoadWord<uint32_t>(b) &&
               LoadWord<uint32_t>(a + length - 4) == LoadWord<uint32_t>(b + length - 4);
    if (length == 0) return true;
    return a[0] == b[0] && a[length / 2] == b[length / 2] && a[length - 1] == b[length - 1];
}

}}  // namespace ::ORVEX_FILE_ID

NameSharingScope::NameSharingScope() : m_Own(std::in_place), m_Memo(&*m_Own), m_Previous(ORVEX_FILE_ID::t_Innermost) {
    ORVEX_FILE_ID::t_Innermost = this;
}

NameSharingScope::NameSharingScope(Memo& carried) : m_Memo(&carried), m_Previous(ORVEX_FILE_ID::t_Innermost) {
    ORVEX_FILE_ID::t_Innermost = this;
}

NameSharingScope::~NameSharingScope() { ORVEX_FILE_ID::t_Innermost = m_Previous; }

// Inline in both AssignNames: a load asks once per named object.
__attribute__((always_inline)) inline bool NameSharingScope::ShareLast(ConstantString& name, const char* text,
                                                                       size_t length, MemoryLabel label) const {
    // Interned texts are shared anyway; only owned copies are worth keeping.
    const Memo& last = *m_Memo;
    if (last.length != length || last.label != label || !last.name.IsOwned() ||
        !ORVEX_FILE_ID::SameBytes(last.name.c_str(), text, length))
        return false;
    name.Assign(last.name);
    return true;
}

void NameSharingScope::AssignName(ConstantString& name, const char* text, MemoryLabel label) {
    NameSharingScope* scope = ORVEX_FILE_ID::t_Innermost;
    if (scope == nullptr) {
        name.Assign(text, label);
        return;
    }
    const size_t length = std::strlen(text);
    if (scope->ShareLast(name, text, length, label)) return;
    name.Assign(text, label);
    if (!name.IsOwned()) return;
    Memo& last = *scope->m_Memo;
    last.name.Assign(name);
    last.length = length;
    last.label = label;
}

void NameSharingScope::AssignName(ConstantString& name, const char* characters, size_t length, MemoryLabel label) {
    // The last name holds no zero byte, so characters equal to it hold none either: they are
    // compared before any search for one.
    NameSharingScope* scope = ORVEX_FILE_ID::t_Innermost;
    if (scope != nullptr && scope->ShareLast(name, characters, length, label)) return;
    AssignNameUpToZero(name, characters, length, label);
}

// Out of line: the text copy would make every call set up a frame for it.
__attribute__((noinline)) void NameSharingScope::AssignNameUpToZero(ConstantString& name, const char* characters,
                                                                    size_t length, MemoryLabel label) {
    const std::string text(characters, strnlen(characters, length));
    AssignName(name, text.c_str(), label);
}
