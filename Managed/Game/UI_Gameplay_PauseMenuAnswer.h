// The handlers one opening of the pause menu's prompt subscribes: both are removed by whichever
// answer comes, or when the menu withdraws the question, so every opening leaves nothing behind.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class UI_Gameplay_PauseMenu;
class UI_Gameplay_TwoChoicePrompt;

class UI_Gameplay_PauseMenuAnswer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_PauseMenuAnswer);
public:
    ScriptRef<UI_Gameplay_PauseMenu> menu;
    ScriptRef<UI_Gameplay_TwoChoicePrompt> prompt;
    ScriptRef<System::Action<>> confirmedHandler;
    ScriptRef<System::Action<>> cancelledHandler;
    bool quit;

    // Binds both handlers and adds them to the prompt's events.
    static ScriptRef<UI_Gameplay_PauseMenuAnswer> Subscribe(const ScriptRef<UI_Gameplay_PauseMenu>& menu, const ScriptRef<UI_Gameplay_TwoChoicePrompt>& prompt,
                          bool quit);
    void OnConfirmed();
    void OnCancelled();
    // Removes both handlers: the question goes unanswered.
    void Withdraw();

private:
    void Answer(bool confirmed);
};

}  // namespace Game
