#include "Managed/Game/PressBlock.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

Enumerator PressBlock::Hold(float seconds) {
    UIToolkit::UIButtonMessage::sendingBlocked = true;
    const float since = RealTimeWait::Now();
    while (!RealTimeWait::Passed(since, seconds) || OrvexEngine::Input::get_touchCount() > 0) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    UIToolkit::UIButtonMessage::Unblock();
}

}  // namespace Game

ORVEX_REGISTER(Game::PressBlock, Game::kGameImage, "", "PressBlock") {
    c.method(ORVEX_STATIC_METHOD(Public, Hold), {"seconds"});
}
