// A confirmation box: a message and two buttons, each announced through an event of the box.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace UIToolkit { class UILabel; }

namespace Game {

class UI_Gameplay_TwoChoicePrompt final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_TwoChoicePrompt);
public:
    ScriptRef<UIToolkit::UILabel> messageLabel;
    ORVEX_EVENT(Confirmed, System::Action<>);
    ORVEX_EVENT(Cancelled, System::Action<>);

    void OnConfirmPressed();
    void OnCancelPressed();
};

}  // namespace Game
