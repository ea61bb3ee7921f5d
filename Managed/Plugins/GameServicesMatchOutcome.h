// The result and placement of each participant of a finished match, in order of first mention.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api::Multiplayer {

// The three containers describe the same set of identifiers; change them through
// setParticipantResult so that none falls behind.
class MatchOutcome final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MatchOutcome);
public:
    // Unset means nobody gave a result, while None is a result in its own right, so test for -1
    // and not for zero.
    enum class ParticipantResult : int32_t { Unset = -1, None = 0, Win = 1, Loss = 2, Tie = 3 };
    // Shares the value -1 with ParticipantResult::Unset but belongs to placements, which are plain
    // integers.
    static constexpr int32_t kPlacementUnset = -1;
    using Str = ScriptRef<ScriptString>;

    void ctor();
    void setParticipantResult(const Str& participantId, ParticipantResult result, int32_t placement);
    void setParticipantResult(const Str& participantId, ParticipantResult result);
    void setParticipantResult(const Str& participantId, int32_t placement);
    // -1 for an id without one.
    ParticipantResult getResultFor(const Str& participantId);
    int32_t getPlacementFor(const Str& participantId);
    // Hands out the list itself. An identifier added through it has no values, and the getters
    // answer -1 for it.
    ScriptRef<System::List<ScriptRef<ScriptString>>> get_ParticipantIds() { return participantIds; }
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<System::List<ScriptRef<ScriptString>>> participantIds;
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, int32_t>> placements;
    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ParticipantResult>> results;
};

}  // namespace GameServices::Api::Multiplayer
