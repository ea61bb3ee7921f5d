/*
 * Start stores the position, and Update then advances the phase by frame time and writes a new
 * height from its sine. The height centres on baseHeight, not on the start height.
 */
#include "Managed/Game/SineBob.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>

namespace Game {

void SineBob::ctor() { amplitude = 1.0f; }

void SineBob::Start() { startPosition = get_transform()->get_position(); }

void SineBob::Update() {
    phase += OrvexEngine::Time::get_deltaTime() * speed;
    // With baseHeight 2, amplitude 1 and a sine of 1, y is 3; at -1 it is 1.
    get_transform()->set_position(OrvexEngine::Vector3(startPosition.x, baseHeight + std::sin(phase) * amplitude, startPosition.z));
}

}  // namespace Game

ORVEX_REGISTER(Game::SineBob, Game::kGameImage, "", "SineBob") {
    c.field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, amplitude)).field(ORVEX_FIELD(Public, phase))
     .field(ORVEX_FIELD(Public, baseHeight)).field(ORVEX_FIELD(Public, startPosition))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
