#include "Managed/OrvexEngine/NetworkViewID.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool NetworkViewID::get_isMine() const {
    NetworkViewID copy = *this;
    return ORVEX_ICALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_IsMine", bool(NetworkViewID*))(&copy);
}
NetworkPlayer NetworkViewID::get_owner() const {
    NetworkViewID copy = *this;
    return NetworkPlayer{ORVEX_ICALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_GetOwner", int32_t(NetworkViewID*))(&copy)};
}
ScriptRef<ScriptString> NetworkViewID::ToString() const {
    NetworkViewID copy = *this;
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_GetString", ScriptString*(NetworkViewID*))(&copy));
}
bool NetworkViewID::Equals(const ScriptRef<ScriptObject>& other) const {
    const NetworkViewID* viewID = BoxedValueOf<NetworkViewID>(other);
    return viewID != nullptr && *viewID == *this;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NetworkViewID, kEngineImage, "OrvexEngine", "NetworkViewID") {
    c.field(ORVEX_FIELD(Private, m_LevelPrefix)).field(ORVEX_FIELD(Private, m_ID)).field(ORVEX_FIELD(Private, m_Type))
     .property("unassigned", ORVEX_STATIC_METHOD(Public, get_unassigned), kNoAccessor)
     .property("isMine", ORVEX_METHOD(Public, get_isMine), kNoAccessor)
     .property("owner", ORVEX_METHOD(Public, get_owner), kNoAccessor)
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"other"});
}
