// Internal calls of the managed Network, NetworkPlayer, NetworkView and NetworkViewID classes,
// answered by the network manager and the views.
#include "Platform/NetKit/BitStream.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Network/NetworkCallInvocation.h"
#include "Runtime/Network/NetworkGroup.h"
#include "Runtime/Network/NetworkManager.h"
#include "Runtime/Network/NetworkScriptPort.h"
#include "Runtime/Network/NetworkView.h"

namespace { namespace ORVEX_FILE_ID {

// The result is dereferenced with no null test, so the bindings below count on this lookup to
// throw, not to return null, when no view stands behind the wrapper.
NetworkView& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<NetworkView>(self); }

// Shared by the two RPC bindings. The arguments are encoded in full before the manager hears of
// the call, so one argument that cannot be carried means that nothing is sent.
void ScriptCall(ScriptObject* self, ScriptString* name, int32_t mode, int32_t target, ScriptArray* arguments) {
    NetworkView& view = Self(self);
    const std::string method = ScriptingStringToCpp(name);
    NetKit::BitStream bits;
    std::string refusal;
    if (!WriteCallArguments(bits, arguments, refusal)) {
        // The refusal is a clause made to fit after "because", and its argument index counts from
        // 0: a bad second argument of 'Fire' reads "RPC call 'Fire' failed because its argument 1
        // is of a type a remote call cannot carry."
        ErrorStringObject(FormatString("RPC call '%s' failed because %s.", method.c_str(), refusal.c_str()), view.GetInstanceID());
        return;
    }
    GetNetworkManager().ScriptCall(method, view, mode, target, bits);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetIPAddress", ScriptString*, (int32_t index)) {
    return CreateScriptingStringFromStdString(GetNetworkManager().GetIPAddress(index)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetLocalIP", ScriptString*, ()) {
    return CreateScriptingStringFromStdString(GetLocalIP()).Get();
}
// Gives the same number as Network::Internal_GetPlayer below: the manager's own player ID.
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkPlayer::Internal_GetPlayerIndex", int32_t, ()) { return GetNetworkManager().GetPlayerID(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_GetPlayer", int32_t, ()) { return GetNetworkManager().GetPlayerID(); }

ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_InitializeServer", int32_t, (int32_t connections, int32_t port)) {
    uint16_t listen = 0;
    // A port that ScriptPort turns down ends the call with -1 before the manager is touched. What
    // goes on is the 16-bit value it filled in, not the script's int.
    if (!ScriptPort(port, true, listen)) return -1;
    return GetNetworkManager().InitializeServer(connections, listen);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_Connect", int32_t, (ScriptString* ip, int32_t port, ScriptString* password)) {
    uint16_t remote = 0;
    // The refused port is reported as -3 here, not as the -1 of Internal_InitializeServer, and the
    // flag is false because this port belongs to the other end.
    if (!ScriptPort(port, false, remote)) return -3;
    const std::string text = ScriptingStringToCpp(password);
    // An empty password, which is also what a script that wants none can pass, goes on as null.
    // The text must stay in a local, as its c_str() has to live through the Connect call.
    return GetNetworkManager().Connect(ScriptingStringToCpp(ip).c_str(), remote, text.empty() ? nullptr : text.c_str());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Disconnect", void, (int32_t timeout)) { GetNetworkManager().Disconnect(timeout); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_isServer", bool, ()) { return GetNetworkManager().IsServer(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::get_isClient", bool, ()) { return GetNetworkManager().IsClient(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Network::SetLevelPrefix", void, (int32_t prefix)) { GetNetworkManager().SetLevelPrefix(prefix); }
// The struct goes back through a pointer. When no IDs are left the manager logs an error and the
// script receives a zero ID, so a script has to be ready for one.
ORVEX_INTERNAL_CALL("OrvexEngine.Network::INTERNAL_CALL_AllocateViewID", void, (NetworkViewID* out)) {
    *out = GetNetworkManager().AllocateViewID();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::INTERNAL_CALL_Destroy", void, (NetworkViewID* viewID)) {
    NetworkManager& manager = GetNetworkManager();
    // An ID that resolves to no view is ignored without a message. A view that is found may still
    // survive: NetworkDestroy refuses a client that does not own it.
    if (NetworkView* view = manager.FindViewToDestroy(*viewID)) manager.NetworkDestroy(*view);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::INTERNAL_CALL_RemoveRPCs", void, (int32_t player, NetworkViewID* viewID, uint32_t groupMask)) {
    GetNetworkManager().RemoveBufferedCalls(player, *viewID, groupMask);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Network::Internal_RemoveRPCsInGroup", void, (int32_t player, int32_t group)) {
    // The group has to pass the check before the shift, since shifting a 32-bit one by a negative
    // count or by 32 and more is undefined. Group 3 becomes mask 8, the form in which
    // INTERNAL_CALL_RemoveRPCs takes its groups directly.
    if (CheckNetworkGroup(group, [player] { return FormatString("No buffered RPCs of player %d were removed", player); }))
        GetNetworkManager().RemoveBufferedCalls(player, NetworkViewID(), 1u << group);
}
// A prefab game object, or one of its components (sent by its index in the prefab).
ORVEX_INTERNAL_CALL("OrvexEngine.Network::INTERNAL_CALL_Instantiate", ScriptObject*,
                    (ScriptObject* prefab, Vector3f* position, Quaternionf* rotation, int32_t group)) {
    // The argument is any object: its class is asked, as a bound wrapper answers unchecked.
    Object* object = ScriptingObjectToObject<Object>(prefab);
    // The class test comes before the cast, and a null object fails it too. Null here means "not a
    // game object", and the branch below then tries the argument as a component.
    GameObject* gameObject = object != nullptr && object->IsDerivedFrom(kClassGameObject) ? static_cast<GameObject*>(object) : nullptr;
    // 255 is what is sent when the prefab itself was passed. A component replaces it with its own
    // position.
    int index = 255;
    if (gameObject == nullptr) {
        auto* component = object != nullptr && object->IsDerivedFrom(kClassComponent) ? static_cast<Component*>(object) : nullptr;
        // A component without a game object is refused as well, because GetGameObject() below
        // returns a reference and there would be nothing to clone.
        if (component == nullptr || component->GetGameObjectPtr() == nullptr) {
            ErrorString("Network.Instantiate needs a prefab game object or one of its components.");
            return nullptr;
        }
        gameObject = &component->GetGameObject();
        // Turns the component into its position on the prefab: the third component is sent as 2.
        for (int i = 0; i < gameObject->GetComponentCount(); ++i)
            if (gameObject->GetComponentPtrAtIndex(i) == component) index = i;
    }
    return ObjectToScriptingObject(GetNetworkManager().NetworkInstantiate(*gameObject, *position, *rotation, group, index));
}

ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::Internal_RPC", void, (ScriptObject* self, ScriptString* name, int32_t mode, ScriptArray* arguments)) {
    // The script chooses the mode here, so no single player is addressed and -1 fills the target's
    // place.
    ORVEX_FILE_ID::ScriptCall(self, name, mode, -1, arguments);
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::Internal_RPC_Target", void,
                    (ScriptObject* self, ScriptString* name, int32_t target, ScriptArray* arguments)) {
    // The counterpart of Internal_RPC: the mode is fixed at 3 and the target player comes from the
    // script.
    ORVEX_FILE_ID::ScriptCall(self, name, 3, target, arguments);
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::get_observed", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetObserved());
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::set_observed", void, (ScriptObject* self, ScriptObject* observed)) {
    // The lookup is asked for kClassComponent, and that request is what makes the static_cast to
    // Component valid.
    ORVEX_FILE_ID::Self(self).SetObserved(static_cast<Component*>(ScriptingObjectToObjectOfClass(observed, kClassComponent)));
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::get_stateSynchronization", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetStateSynchronization();
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::set_stateSynchronization", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetStateSynchronization(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::get_group", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetGroup(); }
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::set_group", void, (ScriptObject* self, int32_t group)) { ORVEX_FILE_ID::Self(self).SetGroup(group); }
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::INTERNAL_get_viewID", void, (ScriptObject* self, NetworkViewID* out)) {
    *out = ORVEX_FILE_ID::Self(self).GetViewID();
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::INTERNAL_set_viewID", void, (ScriptObject* self, NetworkViewID* viewID)) {
    ORVEX_FILE_ID::Self(self).SetViewID(*viewID);
}
// Scope is kept per player index; a player not connected has none.
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::Internal_SetScope", bool, (ScriptObject* self, int32_t player, bool inScope)) {
    // Scripts name players by ID while the view keeps scope by index, so the ID has to be
    // translated first. A negative index must not reach the view.
    const int index = GetNetworkManager().GetPlayerIndexOf(player);
    if (index < 0) return false;
    NetworkView& view = ORVEX_FILE_ID::Self(self);
    // Read before SetScope overwrites it, because the script gets the former scope back and not
    // the new one. False is also the answer for a player who is not connected, so it does not tell
    // the two cases apart.
    const bool before = view.CheckScope(index);
    view.SetScope(index, inScope);
    return before;
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkView::INTERNAL_CALL_Find", ScriptObject*, (NetworkViewID* viewID)) {
    return ObjectToScriptingObject(GetNetworkManager().FindView(*viewID));
}

ORVEX_INTERNAL_CALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_IsMine", bool, (NetworkViewID* viewID)) {
    return GetNetworkManager().IsMine(*viewID);
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_GetOwner", int32_t, (NetworkViewID* viewID)) {
    // The allocator answers from the ID alone, so the owner can be asked for even when no view
    // with this ID exists on this peer.
    return GetNetworkManager().GetViewIDAllocator().FindOwner(*viewID);
}
ORVEX_INTERNAL_CALL("OrvexEngine.NetworkViewID::INTERNAL_CALL_Internal_GetString", ScriptString*, (NetworkViewID* viewID)) {
    return CreateScriptingStringFromStdString(viewID->ToString()).Get();
}
