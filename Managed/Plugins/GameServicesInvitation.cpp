/*
 * Carries the details of a match invitation from its constructor to the getters and formats them
 * as text for display. The enum and the class are registered separately, and ToString depends on
 * the enum's registration to turn the kind into text.
 */
#include "Managed/Plugins/GameServicesInvitation.h"

#include "Managed/Plugins/GameServicesParticipant.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace GameServices::Api::Multiplayer {

// Values are stored unchecked. A null inviter is allowed for: get_Inviter returns it as null and
// ToString writes "none".
void Invitation::ctor(InvitationKind kind_, const ScriptRef<ScriptString>& invitationKey_, const ScriptRef<Participant>& inviter_,
                      int32_t variant_) {
    kind = kind_;
    invitationKey = invitationKey_;
    inviter = inviter_;
    variant = variant_;
}

ScriptRef<Participant> Invitation::get_Inviter() { return inviter; }

ScriptRef<ScriptString> Invitation::ToString() {
    // The kind is looked up through its script class, widened to 64 bits as the lookup takes it.
    // With no inviter and variant 2 the text ends ", inviter none, variant 2]".
    return ScriptString::FromUtf8("[Invitation: type " + EnumValueText(Orvex::Script::ScriptClassOf<InvitationKind>::Get(), int64_t(kind)) +
                                  ", id " + ToUtf8(invitationKey) + ", inviter " + (inviter ? inviter->ToString()->ToUtf8() : "none") +
                                  ", variant " + std::to_string(variant) + "]");
}

}  // namespace GameServices::Api::Multiplayer

using GameServices::Api::Multiplayer::InvitationKind;

// These names and numbers repeat the C++ enum by hand; the two lists must stay equal or script
// code and native code will disagree on a kind.
ORVEX_REGISTER(InvitationKind, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "InvitationKind") {
    c.constant("RealTime", 0).constant("TurnBased", 1);
}

ORVEX_REGISTER(GameServices::Api::Multiplayer::Invitation, Plugins::kPluginsImage, "GameServices.Api.Multiplayer", "Invitation") {
    c.field(ORVEX_FIELD(Private, invitationKey)).field(ORVEX_FIELD(Private, inviter)).field(ORVEX_FIELD(Private, kind))
     .field(ORVEX_FIELD(Private, variant)).ctor(ORVEX_METHOD(Public, ctor), {"kind", "invitationKey", "inviter", "variant"})
     .method(ORVEX_METHOD(Public, get_InvitationType)).method(ORVEX_METHOD(Public, get_InvitationId))
     .method(ORVEX_METHOD(Public, get_Inviter)).method(ORVEX_METHOD(Public, get_Variant)).method(ORVEX_METHOD(Public, ToString));
}
