/*
 * Keeps its transform from Start and turns it a step further each frame in Update, which relies on
 * that reference being set.
 */
#include "Managed/Game/YawSpinner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void YawSpinner::ctor() { speed = 20.0f; }

void YawSpinner::Start() { cachedTransform = get_transform(); }

void YawSpinner::Update() {
    // The speed's share follows the frame's length: the default 20 gives 1 degree over 0.05 s.
    const float angle = cachedTransform->get_rotation().y + speed * OrvexEngine::Time::get_deltaTime();
    // Rotate adds to the present orientation, and Space::Self makes a tilted object spin about its
    // own tilted axis.
    cachedTransform->Rotate(0.0f, angle, 0.0f, OrvexEngine::Space::Self);
}

}  // namespace Game

ORVEX_REGISTER(Game::YawSpinner, Game::kGameImage, "", "YawSpinner") {
    c.field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, speed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
