/*
 * Implements a match participant as a plain value object and registers it, with its status enum,
 * for script code. The constructor fills the fields, and nothing else here changes them. Ordering,
 * equality and hashing all read only the participant id, while the text form shows every field.
 * The two registration blocks at the end repeat names and numbers from the header, so a change
 * there has to be made here too.
 */
#include "Managed/Plugins/GameServicesParticipant.h"

#include "Managed/Plugins/GameServicesPlayer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices::Api::Multiplayer {

void Participant::ctor(const Str& displayName_, const Str& participantId_, ParticipantStatus status_, const ScriptRef<Player>& player_,
                       bool connected_) {
    // The defaults are replaced by the arguments just below, so a null name or id passed in stays
    // null and does not fall back to empty text.
    displayName = ""_s;
    participantId = ""_s;
    status = ParticipantStatus::Unknown;
    displayName = displayName_;
    participantId = participantId_;
    status = status_;
    player = player_;
    connected = connected_;
}

ScriptRef<Player> Participant::get_Player() { return player; }

// Name, status, player and connection play no part in the order.
int32_t Participant::CompareTo(const ScriptRef<Participant>& other) { return System::String::Compare(participantId, other->participantId); }

ScriptRef<ScriptString> Participant::ToString() {
    // The player is optional: without one, and when not connected, the text ends in "player none,
    // connected False]".
    return ScriptString::FromUtf8("[Participant: '" + ToUtf8(displayName) + "' (id " + ToUtf8(participantId) + "), status " +
                                  EnumValueText(Orvex::Script::ScriptClassOf<ParticipantStatus>::Get(), int64_t(status)) +
                                  ", player " + (player ? player->ToString()->ToUtf8() : "none") +
                                  ", connected " + (connected ? "True" : "False") + "]");
}

bool Participant::Equals(const ScriptRef<ScriptObject>& other) {
    // The same object is equal at once, before its class or id is looked at.
    if (other.Object() == this) return true;
    Participant* that = OfExactClass(this, other);
    return that != nullptr && SameText(participantId, that->participantId);
}

// Built from the field that Equals compares, so equal participants get equal hashes; a null id
// hashes to 0.
int32_t Participant::GetHashCode() { return participantId ? participantId->GetHashCode() : 0; }

}  // namespace GameServices::Api::Multiplayer

using GameServices::Api::Multiplayer::ParticipantStatus;

ORVEX_REGISTER(ParticipantStatus, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "ParticipantStatus") {
    // These pairs must match the ParticipantStatus enum in the header, since ToString passes the
    // number to be looked up through this registered class.
    c.constant("NotInvitedYet", 0).constant("Invited", 1).constant("Joined", 2).constant("Declined", 3).constant("Left", 4)
     .constant("Finished", 5).constant("Unresponsive", 6).constant("Unknown", 7);
}

ORVEX_REGISTER(GameServices::Api::Multiplayer::Participant, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "Participant") {
    c.field(ORVEX_FIELD(Private, displayName)).field(ORVEX_FIELD(Private, participantId)).field(ORVEX_FIELD(Private, player))
     .field(ORVEX_FIELD(Private, status)).field(ORVEX_FIELD(Private, connected))
     .ctor(ORVEX_METHOD(Public, ctor), {"displayName", "participantId", "status", "player", "connected"})
     .method(ORVEX_METHOD(Public, get_DisplayName)).method(ORVEX_METHOD(Public, get_ParticipantId))
     .method(ORVEX_METHOD(Public, get_Status)).method(ORVEX_METHOD(Public, get_Player)).method(ORVEX_METHOD(Public, get_IsConnected))
     .method(ORVEX_METHOD(Public, CompareTo), {"other"}).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, Equals), {"obj"}).method(ORVEX_METHOD(Public, GetHashCode));
}
