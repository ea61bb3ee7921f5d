#include "Managed/Plugins/GameServicesTurnBasedMatch.h"

#include "Managed/Plugins/GameServicesLogger.h"
#include "Managed/Plugins/GameServicesParticipant.h"
#include "Managed/Plugins/GameServicesPlayer.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices::Api::Multiplayer {

void TurnBasedMatch::ctor(const Str& matchId_, const ScriptRef<ScriptArray>& data_, bool rematchAllowed_, const Str& ownParticipantId_,
                          const ScriptRef<Participants>& participants_, int32_t openSlotCount_, const Str& awaitedParticipantId_,
                          TurnState turnStatus_, MatchState matchStatus_, int32_t variant_) {
    matchId = matchId_;
    data = data_;
    rematchAllowed = rematchAllowed_;
    ownParticipantId = ownParticipantId_;
    participants = participants_;
    participants->Sort();
    openSlotCount = openSlotCount_;
    awaitedParticipantId = awaitedParticipantId_;
    turnStatus = turnStatus_;
    matchStatus = matchStatus_;
    variant = variant_;
}

ScriptRef<Participant> TurnBasedMatch::getParticipant(const Str& participantId) {
    for (int32_t i = 0; i < participants->get_Count(); ++i) {
        ScriptRef<Participant> participant = participants->get_Item(i);
        if (SameText(participant->participantId, participantId)) return participant;
    }
    GameServicesLogger::WarningLine(ScriptString::FromUtf8("Participant not found in match " + ToUtf8(matchId) + ": " + ToUtf8(participantId)));
    return nullptr;
}

ScriptRef<Participant> TurnBasedMatch::get_Self() { return getParticipant(ownParticipantId); }

ScriptRef<Participant> TurnBasedMatch::awaitedParticipant() {
    return awaitedParticipantId ? getParticipant(awaitedParticipantId) : nullptr;
}

ScriptRef<ScriptString> TurnBasedMatch::ToString() {
    std::string people;
    for (int32_t i = 0; i < participants->get_Count(); ++i) people += (i ? ", " : "") + participants->get_Item(i)->ToString()->ToUtf8();
    return ScriptString::FromUtf8(
        "[TurnBasedMatch: id " + ToUtf8(matchId) + ", data " + ToUtf8(GameServicesLogger::DescribeBytes(data)) + ", rematch " +
        (rematchAllowed ? "True" : "False") + ", self " + ToUtf8(ownParticipantId) + ", participants [" + people + "], open slots " +
        std::to_string(openSlotCount) + ", pending " + (awaitedParticipantId ? ToUtf8(awaitedParticipantId) : "none") + ", turn " +
        EnumValueText(Orvex::Script::ScriptClassOf<TurnState>::Get(), int64_t(turnStatus)) + ", status " +
        EnumValueText(Orvex::Script::ScriptClassOf<MatchState>::Get(), int64_t(matchStatus)) + ", variant " + std::to_string(variant) + "]");
}

}  // namespace GameServices::Api::Multiplayer

using GameServices::Api::Multiplayer::MatchState;
using GameServices::Api::Multiplayer::TurnState;

ORVEX_REGISTER(TurnState, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "TurnState") {
    c.constant("Unknown", 0).constant("MyTurn", 1).constant("TheirTurn", 2).constant("Complete", 3);
}

ORVEX_REGISTER(MatchState, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "MatchState") {
    c.constant("Active", 0).constant("AutoMatching", 1).constant("Cancelled", 2).constant("Complete", 3).constant("Expired", 4)
     .constant("Deleted", 5);
}

ORVEX_REGISTER(GameServices::Api::Multiplayer::TurnBasedMatch, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "TurnBasedMatch") {
    c.field(ORVEX_FIELD(Private, matchId)).field(ORVEX_FIELD(Private, data)).field(ORVEX_FIELD(Private, rematchAllowed))
     .field(ORVEX_FIELD(Private, ownParticipantId)).field(ORVEX_FIELD(Private, participants)).field(ORVEX_FIELD(Private, openSlotCount))
     .field(ORVEX_FIELD(Private, awaitedParticipantId)).field(ORVEX_FIELD(Private, turnStatus)).field(ORVEX_FIELD(Private, matchStatus))
     .field(ORVEX_FIELD(Private, variant))
     .ctor(ORVEX_METHOD(Public, ctor), {"matchId", "data", "rematchAllowed", "ownParticipantId", "participants", "openSlotCount",
                                        "awaitedParticipantId", "turnStatus", "matchStatus", "variant"})
     .method(ORVEX_METHOD(Public, get_MatchId)).method(ORVEX_METHOD(Public, get_Data)).method(ORVEX_METHOD(Public, get_CanRematch))
     .method(ORVEX_METHOD(Public, get_SelfParticipantId)).method(ORVEX_METHOD(Public, get_Participants))
     .method(ORVEX_METHOD(Public, get_AvailableAutomatchSlots)).method(ORVEX_METHOD(Public, get_PendingParticipantId))
     .method(ORVEX_METHOD(Public, get_TurnStatus)).method(ORVEX_METHOD(Public, get_Status)).method(ORVEX_METHOD(Public, get_Variant))
     .method(ORVEX_METHOD(Public, getParticipant), {"participantId"}).method(ORVEX_METHOD(Public, get_Self))
     .method(ORVEX_METHOD(Public, awaitedParticipant)).method(ORVEX_METHOD(Public, ToString));
}
