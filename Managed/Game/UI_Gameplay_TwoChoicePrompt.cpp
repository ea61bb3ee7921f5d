/*
 * Turns each button press into a log line and an event for whoever subscribed. The box keeps no
 * record of the choice and does not close itself, so a second press raises the event again and
 * closing is left to other code.
 */
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_TwoChoicePrompt::OnConfirmPressed() {
    LogLine("Prompt confirmed");
    RaiseEvent(Confirmed);
}

void UI_Gameplay_TwoChoicePrompt::OnCancelPressed() {
    LogLine("Prompt cancelled");
    RaiseEvent(Cancelled);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_TwoChoicePrompt, Game::kGameImage, "", "UI_Gameplay_TwoChoicePrompt") {
    c.field(ORVEX_FIELD(Public, messageLabel))
     .event(ORVEX_EVENT_OF(Public, Confirmed)).event(ORVEX_EVENT_OF(Public, Cancelled))
     .method(ORVEX_METHOD(Public, OnConfirmPressed)).method(ORVEX_METHOD(Public, OnCancelPressed));
}
