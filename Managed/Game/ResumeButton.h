// The screens' resume button in its least form: its class-level pressed event, raised when
// the button is clicked. The screens' issue gives it its look.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Game {

class ResumeButton final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ResumeButton);
public:
    ORVEX_STATIC_EVENT(Pressed, System::Action<>);

    void OnClick();
};

}  // namespace Game
