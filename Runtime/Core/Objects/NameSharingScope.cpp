#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstring>
#include <string>

constinit thread_local NameSharingScope* NameSharingScope::s_Innermost __attribute__((tls_model("initial-exec"))) = nullptr;

namespace { namespace ORVEX_FILE_ID {

// Holders counted ahead at a time: a file's run of equal names then counts once per this many.
constexpr uint32_t kHoldersCountedAhead = 64;

}}  // namespace ::ORVEX_FILE_ID

NameSharingScope::Memo& NameSharingScope::Memo::operator=(Memo&& other) noexcept {
    if (this == &other) return *this;
    Keep(other.name, other.length, other.label);
    countedAhead = other.countedAhead;
    other.countedAhead = 0;
    return *this;
}

void NameSharingScope::Memo::Keep(const ConstantString& kept, size_t keptLength, MemoryLabel keptLabel) {
    name.CountDownUntaken(countedAhead);
    countedAhead = 0;
    name.Assign(kept);
    length = keptLength;
    label = keptLabel;
}

void NameSharingScope::ShareLastCountingAhead(ConstantString& name, Memo& last) {
    last.countedAhead = last.name.CountUpAhead(ORVEX_FILE_ID::kHoldersCountedAhead);
    if (last.countedAhead == 0)
        name.Assign(last.name);
    else if (name.AssignCountedAhead(last.name))
        --last.countedAhead;
}

NameSharingScope::NameSharingScope() : m_Own(std::in_place), m_Memo(&*m_Own), m_Previous(s_Innermost) {
    s_Innermost = this;
}

NameSharingScope::NameSharingScope(Memo& carried) : m_Memo(&carried), m_Previous(s_Innermost) {
    s_Innermost = this;
}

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
    if (name.IsOwned()) scope->m_Memo->Keep(name, length, label);
}

// Out of line: the text copy would make every call set up a frame for it.
__attribute__((noinline)) void NameSharingScope::AssignNameUpToZero(ConstantString& name, const char* characters,
                                                                    size_t length, MemoryLabel label) {
    const std::string text(characters, strnlen(characters, length));
    AssignName(name, text.c_str(), label);
}
