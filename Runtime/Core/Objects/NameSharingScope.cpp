#include "Runtime/Core/Objects/NameSharingScope.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// The engine library is loaded with the program, so its thread-locals can take the static model.
__attribute__((tls_model("initial-exec"))) thread_local NameSharingScope* t_Innermost = nullptr;

}}  // namespace ::ORVEX_FILE_ID

NameSharingScope::NameSharingScope() : m_Previous(ORVEX_FILE_ID::t_Innermost) { ORVEX_FILE_ID::t_Innermost = this; }

NameSharingScope::~NameSharingScope() { ORVEX_FILE_ID::t_Innermost = m_Previous; }

void NameSharingScope::AssignName(ConstantString& name, const char* text, MemoryLabel label) {
    NameSharingScope* scope = ORVEX_FILE_ID::t_Innermost;
    if (scope == nullptr) {
        name.Assign(text, label);
        return;
    }
    // Interned texts are shared anyway; only owned copies are worth keeping.
    if (scope->m_Last.IsOwned() && scope->m_LastLabel == label && std::strcmp(scope->m_Last.c_str(), text) == 0) {
        name.Assign(scope->m_Last);
        return;
    }
    name.Assign(text, label);
    if (!name.IsOwned()) return;
    scope->m_Last.Assign(name);
    scope->m_LastLabel = label;
}
