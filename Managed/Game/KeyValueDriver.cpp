/*
 * Adds up held key time into a running value and writes it each frame into an IdleSway, which
 * Start looks for on the same object when none is assigned.
 */
#include "Managed/Game/KeyValueDriver.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/IdleSway.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void KeyValueDriver::ctor() { rate = 1.0f; }

void KeyValueDriver::Start() {
    if (!IsLive(driven)) driven = get_gameObject()->GetComponent<IdleSway>();
    if (IsLive(driven)) driven->swayAxis = 1;
}

void KeyValueDriver::Update() {
    using OrvexEngine::Input;
    using OrvexEngine::KeyCode;
    // The frame time makes rate a change per second: at the default rate of 1, half a second of W
    // adds about 0.5 at whatever frame rate. W and S held together cancel out, and value has no
    // limits.
    if (Input::GetKey(KeyCode::W)) value += rate * OrvexEngine::Time::get_deltaTime();
    if (Input::GetKey(KeyCode::S)) value -= rate * OrvexEngine::Time::get_deltaTime();
    if (IsLive(driven)) driven->swayAngle = value;
}

}  // namespace Game

ORVEX_REGISTER(Game::KeyValueDriver, Game::kGameImage, "", "KeyValueDriver") {
    c.field(ORVEX_FIELD(Public, driven)).field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, rate))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
