/*
 * Forwards equality and hashing to the held object and registers the class with the script
 * runtime.
 */
#include "Managed/OrvexEngine/ReferenceHolder.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {

bool ReferenceHolder::Equals(const ScriptRef<ScriptObject>& other) {
    // A null argument or an object of another class gives null here, so neither equals even an
    // empty holder.
    ScriptRef<ReferenceHolder> holder = as_cast<ReferenceHolder>(other);
    if (!holder) return false;
    if (!m_Target) return !holder->m_Target;
    // The held object's own Equals decides; it receives null when only the other holder is empty.
    return m_Target->Equals(holder->m_Target);
}

int32_t ReferenceHolder::GetHashCode() { return m_Target ? m_Target->GetHashCode() : GetIdentityHash(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ReferenceHolder, kEngineImage, "OrvexEngine", "ReferenceHolder") {
    c.field(ORVEX_FIELD(Private, m_Target))
     .property("target", ORVEX_METHOD(Public, get_target), ORVEX_METHOD(Public, set_target))
     .method(ORVEX_METHOD(Public, Equals), {"obj"}).method(ORVEX_METHOD(Public, GetHashCode));
}
