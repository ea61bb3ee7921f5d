// A button of the level's screens that asks for one menu context on a class-wide event, so it
// needs no reference to the head-up display that listens.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

#include <cstdint>

namespace Game {

class VYRN_Gameplay_UIRequest final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(VYRN_Gameplay_UIRequest);
public:
    enum class MenuContext : int32_t {
        Paused = 0, LevelComplete = 1, PausedNoPanelA = 2, PausedNoPanelB = 3,
        Playing = 4, LevelFailed = 5, Restart = 6, QuitToMap = 7,
    };
    class MenuHandler final : public System::TypedDelegate<void, MenuContext> { ORVEX_SCRIPT_CLASS(MenuHandler); };

    ORVEX_STATIC_EVENT(MenuRequested, MenuHandler);

    MenuContext context;

    void RequestMenu();

private:
    void Start();
};

}  // namespace Game
