// A turn-based match: its participants sorted by id, and lookups of them by id.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api::Multiplayer {

class Participant;

enum class TurnState : int32_t { Unknown = 0, MyTurn = 1, TheirTurn = 2, Complete = 3 };
enum class MatchState : int32_t { Active = 0, AutoMatching = 1, Cancelled = 2, Complete = 3, Expired = 4, Deleted = 5 };

class TurnBasedMatch final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TurnBasedMatch);
public:
    using Str = ScriptRef<ScriptString>;
    using Participants = System::List<ScriptRef<Participant>>;

    // Sorts `participants` in place.
    void ctor(const Str& matchId, const ScriptRef<ScriptArray>& data, bool rematchAllowed, const Str& ownParticipantId,
              const ScriptRef<Participants>& participants, int32_t openSlotCount, const Str& awaitedParticipantId,
              TurnState turnStatus, MatchState matchStatus, int32_t variant);
    Str get_MatchId() { return matchId; }
    ScriptRef<ScriptArray> get_Data() { return data; }
    bool get_CanRematch() { return rematchAllowed; }
    Str get_SelfParticipantId() { return ownParticipantId; }
    ScriptRef<Participants> get_Participants() { return participants; }
    int32_t get_AvailableAutomatchSlots() { return openSlotCount; }
    Str get_PendingParticipantId() { return awaitedParticipantId; }
    TurnState get_TurnStatus() { return turnStatus; }
    MatchState get_Status() { return matchStatus; }
    int32_t get_Variant() { return variant; }
    // The first participant with the id; null, with a warning, when there is none.
    ScriptRef<Participant> getParticipant(const Str& participantId);
    ScriptRef<Participant> get_Self();
    ScriptRef<Participant> awaitedParticipant();
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<ScriptString> matchId;
    ScriptRef<ScriptArray> data;
    bool rematchAllowed;
    ScriptRef<ScriptString> ownParticipantId;
    ScriptRef<Participants> participants;
    int32_t openSlotCount;
    ScriptRef<ScriptString> awaitedParticipantId;
    TurnState turnStatus;
    MatchState matchStatus;
    int32_t variant;
};

}  // namespace GameServices::Api::Multiplayer
