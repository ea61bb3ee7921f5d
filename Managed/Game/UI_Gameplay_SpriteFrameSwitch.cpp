/*
 * Lets other code choose the frame of a sprite animation by hand. SetFrame moves the index and can
 * show that frame at once, set_FrameIndex moves the index alone, and Refresh resizes the sprite
 * without changing its picture.
 */
#include "Managed/Game/UI_Gameplay_SpriteFrameSwitch.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

void UI_Gameplay_SpriteFrameSwitch::ctor() { UISpriteAnimation::ctor(); }

void UI_Gameplay_SpriteFrameSwitch::SetFrame(int32_t index, bool apply) {
    // Set before the test of apply, so with apply false the index moves while the sprite keeps its
    // picture.
    mIndex = index;
    if (!apply) return;
    // With five sprite names, indices 0 to 4 can be shown.
    if (!OrvexEngine::Object::op_Implicit(mSprite) || index < 0 || index >= mSpriteNames->get_Count()) {
        LogWarningLine("Sprite frame switch on " + ToUtf8(get_gameObject()->get_name()) + " cannot show frame " + std::to_string(index));
        return;
    }
    mSprite->set_spriteName(mSpriteNames->get_Item(index));
    // Sizing follows the name change because it has to fit the new frame, which may differ in
    // size.
    mSprite->MakePixelPerfect();
}

void UI_Gameplay_SpriteFrameSwitch::Refresh() {
    if (!OrvexEngine::Object::op_Implicit(mSprite)) {
        LogWarningLine("Sprite frame switch on " + ToUtf8(get_gameObject()->get_name()) + " has no sprite to refresh");
        return;
    }
    mSprite->MakePixelPerfect();
}

void UI_Gameplay_SpriteFrameSwitch::set_FrameIndex(int32_t index) { mIndex = index; }

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_SpriteFrameSwitch, Game::kGameImage, "", "UI_Gameplay_SpriteFrameSwitch") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetFrame), {"index", "apply"}).method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Public, get_FrameIndex)).method(ORVEX_METHOD(Public, set_FrameIndex), {"index"});
}
