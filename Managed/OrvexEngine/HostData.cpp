/*
 * Describes the host entry to the script runtime: the private fields that hold its data and the
 * read-only properties through which scripts see them. The getters are inline in the class and
 * return the fields directly, apart from two flags that are turned from integers into booleans.
 */
#include "Managed/OrvexEngine/HostData.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::HostData, kEngineImage, "OrvexEngine", "HostData") {
    // m_Nat and m_PasswordProtected are stored as int32_t, so their fields keep that width while
    // the properties give bool: 0 reads as false, any other value as true. No property has a
    // setter.
    c.field(ORVEX_FIELD(Private, m_Nat)).field(ORVEX_FIELD(Private, m_GameType)).field(ORVEX_FIELD(Private, m_GameName))
     .field(ORVEX_FIELD(Private, m_ConnectedPlayers)).field(ORVEX_FIELD(Private, m_PlayerLimit)).field(ORVEX_FIELD(Private, m_IP))
     .field(ORVEX_FIELD(Private, m_Port)).field(ORVEX_FIELD(Private, m_PasswordProtected)).field(ORVEX_FIELD(Private, m_Comment))
     .field(ORVEX_FIELD(Private, m_GUID))
     .property("useNat", ORVEX_METHOD(Public, get_useNat), kNoAccessor)
     .property("gameType", ORVEX_METHOD(Public, get_gameType), kNoAccessor)
     .property("gameName", ORVEX_METHOD(Public, get_gameName), kNoAccessor)
     .property("connectedPlayers", ORVEX_METHOD(Public, get_connectedPlayers), kNoAccessor)
     .property("playerLimit", ORVEX_METHOD(Public, get_playerLimit), kNoAccessor)
     .property("ip", ORVEX_METHOD(Public, get_ip), kNoAccessor)
     .property("port", ORVEX_METHOD(Public, get_port), kNoAccessor)
     .property("passwordProtected", ORVEX_METHOD(Public, get_passwordProtected), kNoAccessor)
     .property("comment", ORVEX_METHOD(Public, get_comment), kNoAccessor)
     .property("guid", ORVEX_METHOD(Public, get_guid), kNoAccessor);
}
