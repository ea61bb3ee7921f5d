/*
 * Reports missing scene references, sets the current vehicle driving once at start, and registers
 * the two static events and the fields with the script runtime.
 */
#include "Managed/Game/InputEventsHolder.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void InputEventsHolder::Start() {
    // A missing reference is only logged; Start goes on to the vehicle, which needs neither of
    // them.
    if (!IsLive(inputCamera) || !IsLive(controls))
        LogErrorLine("InputEventsHolder: the input camera or the controls object is not set");
    DriveVehicle();
}

// The vehicle drives at full strength (1.0) in the forward direction (0).
void InputEventsHolder::DriveVehicle() {
    // Runs only from Start, so a vehicle that becomes current later is not set driving here.
    if (IsLive(PlayerVehicle::Current)) PlayerVehicle::Current->SetDrive(1.0f, 0);
}

}  // namespace Game

ORVEX_REGISTER(Game::InputEventsHolder, Game::kGameImage, "", "InputEventsHolder") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, PointerDown)).event(ORVEX_STATIC_EVENT_OF(Public, PointerUp))
     .field(ORVEX_FIELD(Public, inputCamera)).field(ORVEX_FIELD(Public, controls))
     .method(ORVEX_METHOD(Private, Start));
}
