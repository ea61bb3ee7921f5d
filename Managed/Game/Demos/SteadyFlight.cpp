/*
 * Moves its object along a constant velocity, a little each frame.
 */
#include "Managed/Game/Demos/SteadyFlight.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SteadyFlight::Update() {
    // Scaling by the frame time makes the velocity units per second: 10 over a 0.02 second frame
    // moves 0.2. World space keeps the course unchanged when the object is turned.
    get_transform()->Translate(velocity * OrvexEngine::Time::get_deltaTime(), OrvexEngine::Space::World);
}

}  // namespace Game

ORVEX_REGISTER(Game::SteadyFlight, Game::kGameImage, "", "SteadyFlight") {
    c.field(ORVEX_FIELD(Public, velocity)).method(ORVEX_METHOD(Private, Update));
}
