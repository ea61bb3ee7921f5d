#include "Managed/Game/PressBlock.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UICamera;

// Each finger down now becomes a pointer of the event cameras that holds no press: the press does
// not follow it onto the controls that come up under it, and lifting it clicks nothing. A finger
// put down later is a press of its own. The game's event cameras keep every finger its own pointer.
void LetGoOfTheFingersDown() {
    for (int32_t i = 0; i < OrvexEngine::Input::get_touchCount(); ++i) {
        const ScriptRef<UICamera::MouseOrTouch> pointer = UICamera::GetTouchPointer(OrvexEngine::Input::GetTouch(i).get_slot());
        if (Game::IsLive(pointer->pressed)) UICamera::Notify(pointer->pressed, "OnPress"_s, System::Collections::Generic::BoxItem(false));
        pointer->isNew = false;
        pointer->pressActive = false;
        pointer->dragActive = false;
        pointer->pressed = nullptr;
        pointer->dragged = nullptr;
        pointer->clickMode = UICamera::ClickMode::None;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

Enumerator PressBlock::Hold(float seconds) {
    UIToolkit::UIButtonMessage::sendingBlocked = true;
    const float since = RealTimeWait::Now();
    for (;;) {
        ORVEX_FILE_ID::LetGoOfTheFingersDown();
        if (RealTimeWait::Passed(since, seconds)) break;
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    UIToolkit::UIButtonMessage::Unblock();
}

}  // namespace Game

ORVEX_REGISTER(Game::PressBlock, Game::kGameImage, "", "PressBlock") {
    c.method(ORVEX_STATIC_METHOD(Public, Hold), {"seconds"});
}
