#include "Managed/OrvexEngine/NetworkView.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;

void NetworkView::RPC(const ScriptRef<ScriptString>& name, RPCMode mode, const ScriptRef<Arguments>& args) {
    ORVEX_ICALL("OrvexEngine.NetworkView::Internal_RPC", void(ScriptObject*, ScriptString*, int32_t, ScriptObject*))(
        this, name.Get(), int32_t(mode), args.Object());
}
void NetworkView::RPC(const ScriptRef<ScriptString>& name, NetworkPlayer target, const ScriptRef<Arguments>& args) {
    ORVEX_ICALL("OrvexEngine.NetworkView::Internal_RPC_Target", void(ScriptObject*, ScriptString*, int32_t, ScriptObject*))(
        this, name.Get(), target.index, args.Object());
}
ScriptRef<Component> NetworkView::get_observed() { return ObjectResult<Component, "OrvexEngine.NetworkView::get_observed">(this); }
void NetworkView::set_observed(const ScriptRef<Component>& value) { ObjectArgument<"OrvexEngine.NetworkView::set_observed">(this, value); }
int32_t NetworkView::get_stateSynchronization() { return CountResult<"OrvexEngine.NetworkView::get_stateSynchronization">(this); }
void NetworkView::set_stateSynchronization(int32_t value) {
    ORVEX_ICALL("OrvexEngine.NetworkView::set_stateSynchronization", void(ScriptObject*, int32_t))(this, value);
}
NetworkViewID NetworkView::get_viewID() { return GetValue<NetworkViewID, "OrvexEngine.NetworkView::INTERNAL_get_viewID">(this); }
void NetworkView::set_viewID(NetworkViewID value) { SetValue<NetworkViewID, "OrvexEngine.NetworkView::INTERNAL_set_viewID">(this, value); }
int32_t NetworkView::get_group() { return CountResult<"OrvexEngine.NetworkView::get_group">(this); }
void NetworkView::set_group(int32_t value) { ORVEX_ICALL("OrvexEngine.NetworkView::set_group", void(ScriptObject*, int32_t))(this, value); }
bool NetworkView::get_isMine() { return get_viewID().get_isMine(); }
NetworkPlayer NetworkView::get_owner() { return get_viewID().get_owner(); }
bool NetworkView::SetScope(NetworkPlayer player, bool relevancy) {
    return ORVEX_ICALL("OrvexEngine.NetworkView::Internal_SetScope", bool(ScriptObject*, int32_t, bool))(this, player.index, relevancy);
}
ScriptRef<NetworkView> NetworkView::Find(NetworkViewID viewID) {
    return ScriptRef<NetworkView>::FromObject(ORVEX_ICALL("OrvexEngine.NetworkView::INTERNAL_CALL_Find", ScriptObject*(NetworkViewID*))(&viewID));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NetworkView, kEngineImage, "OrvexEngine", "NetworkView") {
    c.property("observed", ORVEX_METHOD(Public, get_observed), ORVEX_METHOD(Public, set_observed))
     .property("stateSynchronization", ORVEX_METHOD(Public, get_stateSynchronization), ORVEX_METHOD(Public, set_stateSynchronization))
     .property("viewID", ORVEX_METHOD(Public, get_viewID), ORVEX_METHOD(Public, set_viewID))
     .property("group", ORVEX_METHOD(Public, get_group), ORVEX_METHOD(Public, set_group))
     .property("isMine", ORVEX_METHOD(Public, get_isMine), kNoAccessor)
     .property("owner", ORVEX_METHOD(Public, get_owner), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetScope), {"player", "relevancy"})
     .method(ORVEX_STATIC_METHOD(Public, Find), {"viewID"});
}
