/*
 * Ties one question of the pause menu to the prompt's two events. Subscribe stores the menu, the
 * prompt and the quit flag beside two handlers bound to the new object; either event then runs
 * through Answer, which detaches both and passes the result and the flag to the menu.
 */
#include "Managed/Game/UI_Gameplay_PauseMenuAnswer.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<UI_Gameplay_PauseMenuAnswer> UI_Gameplay_PauseMenuAnswer::Subscribe(const ScriptRef<UI_Gameplay_PauseMenu>& menu,
                                            const ScriptRef<UI_Gameplay_TwoChoicePrompt>& prompt, bool quit) {
    ScriptRef<UI_Gameplay_PauseMenuAnswer> answer = New<UI_Gameplay_PauseMenuAnswer>();
    answer->menu = menu;
    answer->prompt = prompt;
    answer->quit = quit;
    // The delegates are kept in fields so that Withdraw can give the prompt the same ones that are
    // added here.
    answer->confirmedHandler = BindDelegate<System::Action<>>(answer, "OnConfirmed");
    answer->cancelledHandler = BindDelegate<System::Action<>>(answer, "OnCancelled");
    prompt->add_Cancelled(answer->cancelledHandler);
    prompt->add_Confirmed(answer->confirmedHandler);
    return answer;
}

void UI_Gameplay_PauseMenuAnswer::OnConfirmed() { Answer(true); }
void UI_Gameplay_PauseMenuAnswer::OnCancelled() { Answer(false); }

void UI_Gameplay_PauseMenuAnswer::Withdraw() {
    prompt->remove_Cancelled(cancelledHandler);
    prompt->remove_Confirmed(confirmedHandler);
}

void UI_Gameplay_PauseMenuAnswer::Answer(bool confirmed) {
    // Detach before telling the menu: if AnswerPrompt puts a new question to the same prompt, this
    // object no longer hears its answer.
    Withdraw();
    menu->AnswerPrompt(confirmed, quit);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_PauseMenuAnswer, Game::kGameImage, "", "UI_Gameplay_PauseMenuAnswer") {
    c.field(ORVEX_FIELD(Public, menu)).field(ORVEX_FIELD(Public, prompt)).field(ORVEX_FIELD(Public, confirmedHandler))
     .field(ORVEX_FIELD(Public, cancelledHandler)).field(ORVEX_FIELD(Public, quit))
     .method(ORVEX_METHOD(Public, OnConfirmed)).method(ORVEX_METHOD(Public, OnCancelled))
     .method(ORVEX_METHOD(Public, Withdraw));
}
