/*
 * Lets a button ask for a menu without knowing who answers. Start points the button's press
 * message at this same object, and RequestMenu logs the chosen context and raises the shared event
 * with it. The context field decides what the button asks for.
 */
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <iterator>
#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// Indexed by the enum's value, so the order must follow MenuContext exactly; a context inserted in
// the middle would shift the logged names.
constexpr const char* kContextNames[] = {"Paused", "LevelComplete", "PausedNoPanelA", "PausedNoPanelB",
                                         "Playing", "LevelFailed", "Restart", "QuitToMap"};

std::string ContextName(VYRN_Gameplay_UIRequest::MenuContext context) {
    // The unsigned cast lets one comparison catch both ends: a value of -1 becomes 4294967295,
    // fails the bound and is logged as a number instead of reading outside the array.
    const auto value = static_cast<uint32_t>(context);
    return value < std::size(kContextNames) ? kContextNames[value] : std::to_string(value);
}
}  // namespace ORVEX_FILE_ID
}  // namespace

void VYRN_Gameplay_UIRequest::Start() {
    ScriptRef<UIToolkit::UIButtonMessage> press = get_gameObject()->GetComponent<UIToolkit::UIButtonMessage>();
    // Without a live press message there is nothing to wire, so the error names the object and
    // Start leaves.
    if (!IsLive(press)) {
        LogErrorLine("UIRequest: no press message on " + ToUtf8(get_name()) + "; its presses reach nothing");
        return;
    }
    press->target = get_gameObject();
    press->functionName = Name<Names::kUiRequestPressMethod>();
}

void VYRN_Gameplay_UIRequest::RequestMenu() {
    LogLine("UIRequest: menu " + ORVEX_FILE_ID::ContextName(context));
    // The event belongs to the class, so listeners hear every button and tell requests apart by
    // the context.
    RaiseEvent(MenuRequested, context);
}

}  // namespace Game

ORVEX_REGISTER(Game::VYRN_Gameplay_UIRequest::MenuContext, Game::kGameImage, "", "MenuContext") {
    // Repeats the enum's names and values for the script metadata; keep it in step with the
    // header.
    c.nestedIn<Game::VYRN_Gameplay_UIRequest>()
     .constant("Paused", 0).constant("LevelComplete", 1).constant("PausedNoPanelA", 2).constant("PausedNoPanelB", 3)
     .constant("Playing", 4).constant("LevelFailed", 5).constant("Restart", 6).constant("QuitToMap", 7);
}
ORVEX_REGISTER(Game::VYRN_Gameplay_UIRequest::MenuHandler, Game::kGameImage, "", "MenuHandler") {
    c.nestedIn<Game::VYRN_Gameplay_UIRequest>();
}
ORVEX_REGISTER(Game::VYRN_Gameplay_UIRequest, Game::kGameImage, "", "VYRN_Gameplay_UIRequest") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, MenuRequested)).field(ORVEX_FIELD(Public, context))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, RequestMenu));
}
