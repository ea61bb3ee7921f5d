/*
 * Names assigned on a thread go through its innermost scope, which compares them with the one name
 * in its memo. A match shares that copy; a miss makes a new one, which replaces the memo's name if
 * owned.
 */
#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstring>
#include <string>

constinit thread_local NameSharingScope* NameSharingScope::s_Innermost __attribute__((tls_model("initial-exec"))) = nullptr;

NameSharingScope::NameSharingScope() : m_Own(std::in_place), m_Memo(&*m_Own), m_Previous(s_Innermost) {
    s_Innermost = this;
}

NameSharingScope::NameSharingScope(Memo& carried) : m_Memo(&carried), m_Previous(s_Innermost) {
    s_Innermost = this;
}

// Scopes must end in reverse order of construction, on the thread that made them.
NameSharingScope::~NameSharingScope() { s_Innermost = m_Previous; }

void NameSharingScope::AssignName(ConstantString& name, const char* text, MemoryLabel label) {
    NameSharingScope* scope = s_Innermost;
    if (scope == nullptr) {
        name.Assign(text, label);
        return;
    }
    const size_t length = std::strlen(text);
    if (scope->ShareLast(name, text, length, label)) return;
    name.Assign(text, label);
    if (!name.IsOwned()) return;
    scope->m_Memo->Keep(name, length, label);
}

void NameSharingMemo::Keep(const ConstantString& kept, size_t keptLength, MemoryLabel keptLabel) {
    Forget();
    name.Assign(kept);
    length = keptLength;
    label = keptLabel;
}

void NameSharingMemo::Forget() {
    // Must precede Reset, while the name is still there to take back its counts: 256 reserved and
    // 3 taken leave 253.
    name.ReturnShares(reserved);
    reserved = 0;
    name.Reset();
    length = 0;
    label = kMemDefault;
}

// Out of line: the text copy would make every call set up a frame for it.
__attribute__((noinline)) void NameSharingScope::AssignNameUpToZero(ConstantString& name, const char* characters,
                                                                    size_t length, MemoryLabel label) {
    // Four characters a, b, zero, c become "ab", which can still match a kept name of length 2.
    const std::string text(characters, strnlen(characters, length));
    AssignName(name, text.c_str(), label);
}
