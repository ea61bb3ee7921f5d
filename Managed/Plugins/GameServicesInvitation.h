// An invitation to a match.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace GameServices::Api::Multiplayer {

class Participant;

// The numbers are written out because the registration repeats them; a new kind needs an entry in
// both places.
enum class InvitationKind : int32_t { RealTime = 0, TurnBased = 1 };

// There are no setters, and the class's own methods do not change the fields after construction.
class Invitation final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Invitation);
public:
    void ctor(InvitationKind kind, const ScriptRef<ScriptString>& invitationKey, const ScriptRef<Participant>& inviter, int32_t variant);
    InvitationKind get_InvitationType() { return kind; }
    ScriptRef<ScriptString> get_InvitationId() { return invitationKey; }
    // Defined in the source file, where Participant's full definition is included; here it is only
    // declared.
    ScriptRef<Participant> get_Inviter();
    int32_t get_Variant() { return variant; }
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<ScriptString> invitationKey;
    ScriptRef<Participant> inviter;
    InvitationKind kind;
    int32_t variant;
};

}  // namespace GameServices::Api::Multiplayer
