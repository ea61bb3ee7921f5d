// One host of a master-server host list, as the engine fills it from the list's rows: whether it
// uses NAT, its game type and name, players and limit, internal addresses and port, whether a
// password protects it, its comment and the master server's identifier text for it.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class HostData final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HostData);
public:
    using Addresses = ScriptArrayOf<ScriptRef<ScriptString>>;

    int32_t m_Nat;
    ScriptRef<ScriptString> m_GameType;
    ScriptRef<ScriptString> m_GameName;
    int32_t m_ConnectedPlayers;
    int32_t m_PlayerLimit;
    ScriptRef<Addresses> m_IP;
    int32_t m_Port;
    int32_t m_PasswordProtected;
    ScriptRef<ScriptString> m_Comment;
    ScriptRef<ScriptString> m_GUID;

    bool get_useNat() { return m_Nat != 0; }
    ScriptRef<ScriptString> get_gameType() { return m_GameType; }
    ScriptRef<ScriptString> get_gameName() { return m_GameName; }
    int32_t get_connectedPlayers() { return m_ConnectedPlayers; }
    int32_t get_playerLimit() { return m_PlayerLimit; }
    ScriptRef<Addresses> get_ip() { return m_IP; }
    int32_t get_port() { return m_Port; }
    bool get_passwordProtected() { return m_PasswordProtected != 0; }
    ScriptRef<ScriptString> get_comment() { return m_Comment; }
    ScriptRef<ScriptString> get_guid() { return m_GUID; }
};

}  // namespace OrvexEngine
