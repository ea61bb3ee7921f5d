/*
 * Reads the mouse's position and buttons from the engine's input and packs them into a small value
 * with a phase. Both calls are static and keep no state, so an answer holds only for the frame it
 * was asked in.
 */
#include "Managed/Game/iPhoneToMouse.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;

bool iPhoneToMouse::IsMouseActive() {
    // The release frame counts as active, since GetMouseButton is already false then and a caller
    // polling this would otherwise miss Released.
    return Input::GetMouseButton(0) || Input::GetMouseButton(1) || Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1);
}

iPhoneToMouse::pos iPhoneToMouse::GetPos(int32_t button) {
    const OrvexEngine::Vector3 mouse = Input::get_mousePosition();
    // A button nobody touches keeps this phase, so HeldOrIdle alone does not tell held from idle.
    pos result{mouse.x, mouse.y, Phase::HeldOrIdle};
    if (Input::GetMouseButtonDown(button)) result.MousePhase = Phase::Pressed;
    if (Input::GetMouseButton(button)) result.MousePhase = Phase::HeldOrIdle;
    // Tested last, so a press and release within one frame reports Released.
    if (Input::GetMouseButtonUp(button)) result.MousePhase = Phase::Released;
    return result;
}

}  // namespace Game

// The script side knows this enum as MousePhase; the constants here must match the header's
// values.
ORVEX_REGISTER(Game::iPhoneToMouse::Phase, Game::kGameImage, "", "MousePhase") {
    c.nestedIn<Game::iPhoneToMouse>().constant("HeldOrIdle", 0).constant("Released", 1).constant("Pressed", 2);
}
ORVEX_REGISTER(Game::iPhoneToMouse::pos, Game::kGameImage, "", "pos") {
    c.nestedIn<Game::iPhoneToMouse>().field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y))
     .field(ORVEX_FIELD(Public, MousePhase));
}
ORVEX_REGISTER(Game::iPhoneToMouse, Game::kGameImage, "", "iPhoneToMouse") {
    c.method(ORVEX_STATIC_METHOD(Public, IsMouseActive)).method(ORVEX_STATIC_METHOD(Public, GetPos), {"button"});
}
