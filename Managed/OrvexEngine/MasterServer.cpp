/*
 * Gives scripts static access to the engine's master server settings, host registration and host
 * lists. Every method ends in an engine entry point bound by name, and no setting or list is
 * cached on this side. Reading hosts takes two steps: RequestHostList returns nothing, and
 * PollHostList is called later for what has arrived.
 */
#include "Managed/OrvexEngine/MasterServer.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<ScriptString> MasterServer::get_ipAddress() {
    // The engine returns a raw string pointer, which FromObject turns into the reference type that
    // scripts hold.
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.MasterServer::get_ipAddress", ScriptString*())());
}
void MasterServer::set_ipAddress(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.MasterServer::set_ipAddress", void(ScriptString*))(value.Get());
}
int32_t MasterServer::get_port() { return ORVEX_ICALL("OrvexEngine.MasterServer::get_port", int32_t())(); }
void MasterServer::set_port(int32_t value) { ORVEX_ICALL("OrvexEngine.MasterServer::set_port", void(int32_t))(value); }
int32_t MasterServer::get_updateRate() { return ORVEX_ICALL("OrvexEngine.MasterServer::get_updateRate", int32_t())(); }
// The rate is passed on without a range check or a unit conversion, as is the port above.
void MasterServer::set_updateRate(int32_t value) { ORVEX_ICALL("OrvexEngine.MasterServer::set_updateRate", void(int32_t))(value); }
bool MasterServer::get_dedicatedServer() { return ORVEX_ICALL("OrvexEngine.MasterServer::get_dedicatedServer", bool())(); }
void MasterServer::set_dedicatedServer(bool value) { ORVEX_ICALL("OrvexEngine.MasterServer::set_dedicatedServer", void(bool))(value); }
void MasterServer::RegisterHost(const ScriptRef<ScriptString>& gameTypeName, const ScriptRef<ScriptString>& gameName,
                                const ScriptRef<ScriptString>& comment) {
    ORVEX_ICALL("OrvexEngine.MasterServer::RegisterHost", void(ScriptString*, ScriptString*, ScriptString*))(gameTypeName.Get(), gameName.Get(),
                                                                                                          comment.Get());
}
// Fills in the comment itself and goes through the three-argument form, so both overloads reach
// the engine by one call.
void MasterServer::RegisterHost(const ScriptRef<ScriptString>& gameTypeName, const ScriptRef<ScriptString>& gameName) {
    RegisterHost(gameTypeName, gameName, ""_s);
}
void MasterServer::UnregisterHost() { ORVEX_ICALL("OrvexEngine.MasterServer::UnregisterHost", void())(); }
void MasterServer::RequestHostList(const ScriptRef<ScriptString>& gameTypeName) {
    // The game type is the only filter sent. There is no result or callback here, so the caller
    // has to poll.
    ORVEX_ICALL("OrvexEngine.MasterServer::RequestHostList", void(ScriptString*))(gameTypeName.Get());
}
// The engine call is typed as a plain array and the result is wrapped as an array of HostData. As
// it is the last list to arrive, a poll straight after a request can still give an earlier one.
ScriptRef<MasterServer::Hosts> MasterServer::PollHostList() {
    return ScriptRef<Hosts>::FromObject(ORVEX_ICALL("OrvexEngine.MasterServer::PollHostList", ScriptArray*())());
}
void MasterServer::ClearHostList() { ORVEX_ICALL("OrvexEngine.MasterServer::ClearHostList", void())(); }

}  // namespace OrvexEngine

// The two RegisterHost entries spell out their full signatures, because the bare name of an
// overloaded function does not say which one is meant.
ORVEX_REGISTER(OrvexEngine::MasterServer, kEngineImage, "OrvexEngine", "MasterServer") {
    c.property("ipAddress", ORVEX_STATIC_METHOD(Public, get_ipAddress), ORVEX_STATIC_METHOD(Public, set_ipAddress))
     .property("port", ORVEX_STATIC_METHOD(Public, get_port), ORVEX_STATIC_METHOD(Public, set_port))
     .property("updateRate", ORVEX_STATIC_METHOD(Public, get_updateRate), ORVEX_STATIC_METHOD(Public, set_updateRate))
     .property("dedicatedServer", ORVEX_STATIC_METHOD(Public, get_dedicatedServer), ORVEX_STATIC_METHOD(Public, set_dedicatedServer))
     .method(ORVEX_STATIC_OVERLOAD(Public, RegisterHost, void(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&,
                                                             const ScriptRef<ScriptString>&)),
             {"gameTypeName", "gameName", "comment"})
     .method(ORVEX_STATIC_OVERLOAD(Public, RegisterHost, void(const ScriptRef<ScriptString>&, const ScriptRef<ScriptString>&)),
             {"gameTypeName", "gameName"})
     .method(ORVEX_STATIC_METHOD(Public, UnregisterHost))
     .method(ORVEX_STATIC_METHOD(Public, RequestHostList), {"gameTypeName"})
     .method(ORVEX_STATIC_METHOD(Public, PollHostList))
     .method(ORVEX_STATIC_METHOD(Public, ClearHostList));
}
