/*
 * Scales the input axes by the move speed and notes jump requests in a flag; the constructor sets
 * the default speeds and force.
 */
#include "Managed/Game/InputGravityBody.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Input.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void InputGravityBody::ctor() {
    turnRate = 4.5f;
    moveSpeed = 8.0f;
    jumpForce = 5.0f;
}

// The empty override takes the place of the inherited step, so calling it moves nothing.
void InputGravityBody::PhysicsStep() {}

// With the default speed of 8, an axis value of 0.5 gives 4.
float InputGravityBody::GetSideInput() { return OrvexEngine::Input::GetAxis("Horizontal"_s) * moveSpeed; }
float InputGravityBody::GetForwardInput() { return OrvexEngine::Input::GetAxis("Vertical"_s) * moveSpeed; }

void InputGravityBody::PollJump() {
    // A press without ground contact is dropped, and nothing in this class clears the flag again.
    if (OrvexEngine::Input::GetButtonDown("Jump"_s) && groundContacts >= 1) jumpRequested = true;
}

}  // namespace Game

ORVEX_REGISTER(Game::InputGravityBody, Game::kGameImage, "", "InputGravityBody") {
    c.field(ORVEX_FIELD(Public, turnRate)).field(ORVEX_FIELD(Public, moveSpeed)).field(ORVEX_FIELD(Public, jumpForce))
     .field(ORVEX_FIELD(Public, jumpRequested))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, PhysicsStep))
     .method(ORVEX_METHOD(Public, GetSideInput)).method(ORVEX_METHOD(Public, GetForwardInput))
     .method(ORVEX_METHOD(Public, PollJump));
}
