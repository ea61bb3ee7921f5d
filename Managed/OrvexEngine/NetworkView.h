// The network identity and state synchronisation of a game object, and the remote calls of its
// scripts.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/NetworkPlayer.h"
#include "Managed/OrvexEngine/NetworkViewID.h"
#include "Managed/OrvexEngine/RPCMode.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

class NetworkView final : public Behaviour {
    ORVEX_SCRIPT_CLASS(NetworkView);
public:
    using Arguments = ScriptArrayOf<ScriptRef<ScriptObject>>;

    // Calls the method of that name on the scripts of this view's game object on the receivers.
    void RPC(const ScriptRef<ScriptString>& name, RPCMode mode, const ScriptRef<Arguments>& args);
    void RPC(const ScriptRef<ScriptString>& name, NetworkPlayer target, const ScriptRef<Arguments>& args);
    ScriptRef<Component> get_observed();
    void set_observed(const ScriptRef<Component>& value);
    // 0 off, 1 reliable delta-compressed, 2 unreliable.
    int32_t get_stateSynchronization();
    void set_stateSynchronization(int32_t value);
    NetworkViewID get_viewID();
    void set_viewID(NetworkViewID value);
    int32_t get_group();
    void set_group(int32_t value);
    bool get_isMine();
    NetworkPlayer get_owner();
    // The player's former scope.
    bool SetScope(NetworkPlayer player, bool relevancy);
    static ScriptRef<NetworkView> Find(NetworkViewID viewID);
};

}  // namespace OrvexEngine
