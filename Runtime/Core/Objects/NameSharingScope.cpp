#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// The engine library is loaded with the program, so its thread-locals can take the static model.
__attribute__((tls_model("initial-exec"))) thread_local NameSharingScope* t_Innermost = nullptr;

}}  // namespace ::ORVEX_FILE_ID

NameSharingScope::NameSharingScope() : m_Own(std::in_place), m_Memo(&*m_Own), m_Previous(ORVEX_FILE_ID::t_Innermost) {
    ORVEX_FILE_ID::t_Innermost = this;
}

NameSharingScope::NameSharingScope(Memo& carried) : m_Memo(&carried), m_Previous(ORVEX_FILE_ID::t_Innermost) {
    ORVEX_FILE_ID::t_Innermost = this;
}

NameSharingScope::~NameSharingScope() { ORVEX_FILE_ID::t_Innermost = m_Previous; }

bool NameSharingScope::ShareLast(ConstantString& name, const char* text, size_t length, MemoryLabel label) const {
    // Interned texts are shared anyway; only owned copies are worth keeping.
    const Memo& last = *m_Memo;
    if (!last.name.IsOwned() || last.label != label || last.length != length ||
        std::memcmp(last.name.c_str(), text, length) != 0)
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
    const std::string text(characters, strnlen(characters, length));
    AssignName(name, text.c_str(), label);
}
