#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// The engine library is loaded with the program, so its thread-locals can take the static model.
__attribute__((tls_model("initial-exec"))) thread_local NameSharingScope* t_Innermost = nullptr;

}}  // namespace ::ORVEX_FILE_ID

NameSharingScope::NameSharingScope() : m_Previous(ORVEX_FILE_ID::t_Innermost) { ORVEX_FILE_ID::t_Innermost = this; }

NameSharingScope::~NameSharingScope() { ORVEX_FILE_ID::t_Innermost = m_Previous; }

bool NameSharingScope::ShareLast(ConstantString& name, const char* text, size_t length, MemoryLabel label) const {
    // Interned texts are shared anyway; only owned copies are worth keeping.
    if (!m_Last.IsOwned() || m_LastLabel != label || m_LastLength != length ||
        std::memcmp(m_Last.c_str(), text, length) != 0)
        return false;
    name.Assign(m_Last);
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
    scope->m_Last.Assign(name);
    scope->m_LastLength = length;
    scope->m_LastLabel = label;
}

void NameSharingScope::AssignName(ConstantString& name, const char* characters, size_t length, MemoryLabel label) {
    length = strnlen(characters, length);
    NameSharingScope* scope = ORVEX_FILE_ID::t_Innermost;
    if (scope != nullptr && scope->ShareLast(name, characters, length, label)) return;
    const std::string text(characters, length);
    AssignName(name, text.c_str(), label);
}
