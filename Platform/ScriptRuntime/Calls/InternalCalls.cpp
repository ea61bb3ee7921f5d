#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

namespace { namespace ORVEX_FILE_ID {
Orvex::Script::InternalCallEntry* g_Entries = nullptr;
Orvex::Script::InternalCallSlotBase* g_Slots = nullptr;
}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {

void InternalCallEntry::Link() {
    next = ORVEX_FILE_ID::g_Entries;
    ORVEX_FILE_ID::g_Entries = this;
}

InternalCallSlotBase::InternalCallSlotBase(const char* name_, const char* signature_, bool link)
    : name(name_), signature(signature_) {
    if (!link) return;
    next = ORVEX_FILE_ID::g_Slots;
    ORVEX_FILE_ID::g_Slots = this;
}

void InternalCallSlotBase::RaiseMissing() const {
    RaiseSystemException("MissingMethodException", FormatExceptionMessage("Internal call %s is not resolved", name));
}

}  // namespace Orvex::Script

void InternalCallTable::Register(const char* name, const std::string& signature, Orvex::Script::AnyFunction function) {
    if (!m_Entries.emplace(name, Entry{signature, function}).second)
        ScriptLogError("Internal call %s is registered twice", name);
}

bool InternalCallTable::Resolve(Orvex::Script::InternalCallSlotBase* slots) const {
    bool ok = true;
    for (auto* slot = slots; slot; slot = slot->next) {
        auto found = m_Entries.find(slot->name);
        if (found == m_Entries.end()) {
            ScriptLogError("Internal call %s is not registered", slot->name);
            ok = false;
        } else if (found->second.signature != slot->signature) {
            ScriptLogError("Internal call %s is registered as %s but called as %s", slot->name,
                           found->second.signature.c_str(), slot->signature);
            ok = false;
        } else {
            slot->function = found->second.function;
        }
    }
    return ok;
}

bool ResolveInternalCalls() {
    using namespace ORVEX_FILE_ID;
    InternalCallTable table;
    for (auto* e = g_Entries; e; e = e->next) table.Register(e->name, e->signature, e->function);
    return table.Resolve(g_Slots);
}
