// A participant of a match: ordered by participant id, and equal to another participant object
// of exactly its class with the same id.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api::Multiplayer {

class Player;

enum class ParticipantStatus : int32_t {
    NotInvitedYet = 0, Invited = 1, Joined = 2, Declined = 3, Left = 4, Finished = 5, Unresponsive = 6, Unknown = 7
};

class Participant final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Participant);
public:
    using Str = ScriptRef<ScriptString>;

    void ctor(const Str& displayName, const Str& participantId, ParticipantStatus status, const ScriptRef<Player>& player,
              bool connected);
    Str get_DisplayName() { return displayName; }
    Str get_ParticipantId() { return participantId; }
    ParticipantStatus get_Status() { return status; }
    ScriptRef<Player> get_Player();
    bool get_IsConnected() { return connected; }
    int32_t CompareTo(const ScriptRef<Participant>& other);
    ScriptRef<ScriptString> ToString() override;
    bool Equals(const ScriptRef<ScriptObject>& other) override;
    int32_t GetHashCode() override;

    ScriptRef<ScriptString> displayName;
    ScriptRef<ScriptString> participantId;
    ScriptRef<Player> player;
    ParticipantStatus status;
    bool connected;
};

}  // namespace GameServices::Api::Multiplayer
