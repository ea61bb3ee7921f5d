/*
 * Records a result and a placement for each participant of a match and reads them back by
 * identifier. A list keeps the identifiers in order while two dictionaries hold the values; all
 * writes pass through the three-argument setParticipantResult, which keeps the three in step. The
 * constructor must run first, since it creates them.
 */
#include "Managed/Plugins/GameServicesMatchOutcome.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace GameServices::Api::Multiplayer {

void MatchOutcome::ctor() {
    participantIds = New<System::List<ScriptRef<ScriptString>>>();
    placements = New<System::Dictionary<ScriptRef<ScriptString>, int32_t>>();
    results = New<System::Dictionary<ScriptRef<ScriptString>, ParticipantResult>>();
}

void MatchOutcome::setParticipantResult(const Str& participantId, ParticipantResult result, int32_t placement) {
    // The test keeps an identifier from being listed twice; a repeated call leaves its position
    // alone and only replaces its values.
    if (!participantIds->Contains(participantId)) participantIds->Add(participantId);
    placements->set_Item(participantId, placement);
    results->set_Item(participantId, result);
}

// Writes the placement too, as unset. Setting placement 2 and then Win through the short overloads
// leaves Win with placement -1, so use the three-argument form to keep both.
void MatchOutcome::setParticipantResult(const Str& participantId, ParticipantResult result) {
    setParticipantResult(participantId, result, kPlacementUnset);
}

// The mirror case: an earlier result is replaced by Unset. The enum is scoped and does not convert
// to an integer, so the two short overloads cannot be confused.
void MatchOutcome::setParticipantResult(const Str& participantId, int32_t placement) {
    setParticipantResult(participantId, ParticipantResult::Unset, placement);
}

MatchOutcome::ParticipantResult MatchOutcome::getResultFor(const Str& participantId) {
    ParticipantResult result = ParticipantResult::Unset;
    // The return value decides, so a miss gives Unset whatever the lookup left in the local
    // variable. Without that, a zeroed local would read as None, which is a different answer.
    return results->TryGetValue(participantId, result) ? result : ParticipantResult::Unset;
}

int32_t MatchOutcome::getPlacementFor(const Str& participantId) {
    int32_t placement = kPlacementUnset;
    // Same pattern as getResultFor: a miss gives -1, never a leftover 0.
    return placements->TryGetValue(participantId, placement) ? placement : kPlacementUnset;
}

ScriptRef<ScriptString> MatchOutcome::ToString() {
    std::string text = "[MatchOutcome";
    // Walks the list, not the dictionaries, so the output order is stable. Each entry brings its
    // own leading space, and an outcome with no participants prints as "[MatchOutcome]".
    for (int32_t i = 0; i < participantIds->get_Count(); ++i) {
        ScriptRef<ScriptString> id = participantIds->get_Item(i);
        text += " " + ToUtf8(id) + "->(" +
                EnumValueText(Orvex::Script::ScriptClassOf<ParticipantResult>::Get(), int64_t(getResultFor(id))) + "," +
                std::to_string(getPlacementFor(id)) + ")";
    }
    return ScriptString::FromUtf8(text + "]");
}

}  // namespace GameServices::Api::Multiplayer

using GameServices::Api::Multiplayer::MatchOutcome;

// Registered as nested in MatchOutcome, with an empty namespace of its own. The constants repeat
// the C++ enum and must match it.
ORVEX_REGISTER(MatchOutcome::ParticipantResult, Plugins::kPluginsImage, "", "ParticipantResult") {
    c.nestedIn<MatchOutcome>().constant("Unset", -1).constant("None", 0).constant("Win", 1).constant("Loss", 2).constant("Tie", 3);
}

ORVEX_REGISTER(MatchOutcome, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "MatchOutcome") {
    using Result = MatchOutcome::ParticipantResult;
    using Str = MatchOutcome::Str;
    c.field(ORVEX_FIELD(Private, participantIds)).field(ORVEX_FIELD(Private, placements)).field(ORVEX_FIELD(Private, results))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_OVERLOAD(Public, setParticipantResult, void(const Str&, Result, int32_t)), {"participantId", "result", "placement"})
     .method(ORVEX_OVERLOAD(Public, setParticipantResult, void(const Str&, Result)), {"participantId", "result"})
     .method(ORVEX_OVERLOAD(Public, setParticipantResult, void(const Str&, int32_t)), {"participantId", "placement"})
     .method(ORVEX_METHOD(Public, getResultFor), {"participantId"}).method(ORVEX_METHOD(Public, getPlacementFor), {"participantId"})
     .method(ORVEX_METHOD(Public, get_ParticipantIds)).method(ORVEX_METHOD(Public, ToString));
}
