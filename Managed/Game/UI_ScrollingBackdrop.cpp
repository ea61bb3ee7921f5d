/*
 * Moves a material's texture offset a little each frame while the scrolling flag is set. Showing
 * the backdrop places it, sets the flag, enables the renderer, restarts the offset and then starts
 * a coroutine by its stored name. HideAfterScroll waits, then clears the flag and disables the
 * renderer. The constructor also sets the flag, so the texture scrolls even before the first show.
 */
#include "Managed/Game/UI_ScrollingBackdrop.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kShowSeconds = 2.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Vector2;

void UI_ScrollingBackdrop::ctor() {
    coroutineName = Name<Names::kBackdropHideCoroutine>();
    scrollSpeed = Vector2(1.4f, 0.0f);
    direction = 1;
    scrolling = true;
}

void UI_ScrollingBackdrop::Update() {
    if (!scrolling) return;
    const Vector2 step = scrollSpeed * OrvexEngine::Time::get_deltaTime();
    // Any direction other than 1 scrolls backwards. At the default speed of 1.4, a frame of 0.02 s
    // shifts x by 0.028.
    offset = direction == 1 ? offset + step : offset - step;
    get_renderer()->get_material()->set_mainTextureOffset(offset);
}

void UI_ScrollingBackdrop::ShowAt(OrvexEngine::Vector3 position) {
    get_transform()->set_position(position);
    scrolling = true;
    get_renderer()->set_enabled(true);
    // The material gets this reset with the next Update, which adds its own step first.
    offset = Vector2(0.0f, 0.0f);
    StartCoroutine(coroutineName);
}

void UI_ScrollingBackdrop::ShowHere() { ShowAt(get_transform()->get_position()); }

Enumerator UI_ScrollingBackdrop::HideAfterScroll() {
    auto wait = New<OrvexEngine::WaitForSeconds>(kShowSeconds);
    co_yield wait;
    // Update returns early from here on, so the offset stands still until ShowAt resets it.
    scrolling = false;
    get_renderer()->set_enabled(false);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_ScrollingBackdrop, Game::kGameImage, "", "UI_ScrollingBackdrop") {
    c.field(ORVEX_FIELD(Public, coroutineName)).field(ORVEX_FIELD(Public, scrollSpeed)).field(ORVEX_FIELD(Public, offset))
     .field(ORVEX_FIELD(Public, direction)).field(ORVEX_FIELD(Public, scrolling))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, ShowAt), {"position"}).method(ORVEX_METHOD(Public, ShowHere))
     .method(ORVEX_METHOD(Private, HideAfterScroll));
}
