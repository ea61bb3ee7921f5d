/*
 * Moves the object along its own x axis by a step scaled to the frame time, and records that step.
 */
#include "Managed/Game/Scroller.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDriftRate = -3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void Scroller::Drift(float speed) {
    // With speed 2 and a frame of 0.02 seconds the step is -3 * 0.02 * 2 = -0.12 units.
    const OrvexEngine::Vector3 offset(ORVEX_FILE_ID::kDriftRate * OrvexEngine::Time::get_deltaTime() * speed, 0.0f, 0.0f);
    lastOffset = offset;
    get_transform()->Translate(offset, OrvexEngine::Space::Self);
}

}  // namespace Game

ORVEX_REGISTER(Game::Scroller, Game::kGameImage, "", "Scroller") {
    c.ctor(ORVEX_METHOD(Public, ctor)).field(ORVEX_FIELD(Public, lastOffset)).method(ORVEX_METHOD(Public, Drift), {"speed"});
}
