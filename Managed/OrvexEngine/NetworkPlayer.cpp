/*
 * Gives the player number its equality, text and address for scripts. The struct holds only the
 * index; addresses and the local player's number are asked of the engine each time.
 */
#include "Managed/OrvexEngine/NetworkPlayer.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

bool NetworkPlayer::Equals(const ScriptRef<ScriptObject>& other) const {
    // The null test covers an argument that yields no player value, which compares as unequal
    // instead of being dereferenced.
    const NetworkPlayer* player = BoxedValueOf<NetworkPlayer>(other);
    return player != nullptr && player->index == index;
}
ScriptRef<ScriptString> NetworkPlayer::get_ipAddress() const {
    // The local player's address comes from a separate engine call that needs no index. If the
    // local index is 3, player 3 takes that path, while player 5 is looked up by number.
    return index == Internal_GetPlayerIndex() ? Internal_GetLocalIP() : Internal_GetIPAddress(index);
}
// The text is the bare index, so player 3 prints as 3.
ScriptRef<ScriptString> NetworkPlayer::ToString() const { return System::Int32::ToString(index); }
ScriptRef<ScriptString> NetworkPlayer::Internal_GetIPAddress(int32_t index) {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetIPAddress", ScriptString*(int32_t))(index));
}
ScriptRef<ScriptString> NetworkPlayer::Internal_GetLocalIP() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetLocalIP", ScriptString*())());
}
int32_t NetworkPlayer::Internal_GetPlayerIndex() {
    return ORVEX_ICALL("OrvexEngine.NetworkPlayer::Internal_GetPlayerIndex", int32_t())();
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::NetworkPlayer, kEngineImage, "OrvexEngine", "NetworkPlayer") {
    // The engine-call helpers are registered as private, leaving scripts the ipAddress property as
    // the way to an address.
    c.field(ORVEX_FIELD(Internal, index))
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetIPAddress), {"index"})
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetLocalIP))
     .method(ORVEX_STATIC_METHOD(Private, Internal_GetPlayerIndex))
     .method(ORVEX_METHOD(Public, GetHashCode))
     .method(ORVEX_METHOD(Public, Equals), {"other"})
     .property("ipAddress", ORVEX_METHOD(Public, get_ipAddress), kNoAccessor)
     .method(ORVEX_METHOD(Public, ToString));
}
