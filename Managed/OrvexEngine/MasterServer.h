// The master server as scripts reach it: where it is, registering this server as a host, and
// asking for and reading the host list of a game type.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/HostData.h"

namespace OrvexEngine {

class MasterServer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MasterServer);
public:
    using Hosts = ScriptArrayOf<ScriptRef<HostData>>;

    static ScriptRef<ScriptString> get_ipAddress();
    static void set_ipAddress(const ScriptRef<ScriptString>& value);
    static int32_t get_port();
    static void set_port(int32_t value);
    static int32_t get_updateRate();
    static void set_updateRate(int32_t value);
    static bool get_dedicatedServer();
    static void set_dedicatedServer(bool value);
    static void RegisterHost(const ScriptRef<ScriptString>& gameTypeName, const ScriptRef<ScriptString>& gameName,
                             const ScriptRef<ScriptString>& comment);
    static void RegisterHost(const ScriptRef<ScriptString>& gameTypeName, const ScriptRef<ScriptString>& gameName);
    static void UnregisterHost();
    static void RequestHostList(const ScriptRef<ScriptString>& gameTypeName);
    // The last host list that arrived.
    static ScriptRef<Hosts> PollHostList();
    static void ClearHostList();
};

}  // namespace OrvexEngine
