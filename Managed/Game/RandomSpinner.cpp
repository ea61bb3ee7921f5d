/*
 * Start gives one random turn for each axis marked to be randomized, and Update then turns the
 * object every frame by speed times frame time. The two sets of switches are independent, so an
 * object can start at random without spinning.
 */
#include "Managed/Game/RandomSpinner.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void RandomSpinner::ctor() {
    // Degrees per second, as Update multiplies by the frame time: at the default of 1 a full turn
    // takes six minutes.
    speedX = 1.0f;
    speedY = 1.0f;
    speedZ = 1.0f;
}

void RandomSpinner::Start() {
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const bool randomize[] = {randomizeX, randomizeY, randomizeZ};
    // Paired by index with the switches above. The x axis points the negative way, which makes no
    // difference to an angle drawn evenly from -180 to 180.
    const Vector3 axes[] = {Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis)
        if (randomize[axis]) own->RotateAround(own->get_position(), axes[axis], OrvexEngine::Random::Range(-180.0f, 180.0f));
}

void RandomSpinner::Update() {
    const float dt = OrvexEngine::Time::get_deltaTime();
    const Vector3 euler(spinX ? speedX * dt : 0.0f, spinY ? speedY * dt : 0.0f, spinZ ? speedZ * dt : 0.0f);
    get_transform()->Rotate(euler, OrvexEngine::Space::Self);
}

void RandomSpinner::LateUpdate() {}

}  // namespace Game

ORVEX_REGISTER(Game::RandomSpinner, Game::kGameImage, "", "RandomSpinner") {
    c.field(ORVEX_FIELD(Public, spinX)).field(ORVEX_FIELD(Public, spinY)).field(ORVEX_FIELD(Public, spinZ))
     .field(ORVEX_FIELD(Public, speedX)).field(ORVEX_FIELD(Public, speedY)).field(ORVEX_FIELD(Public, speedZ))
     .field(ORVEX_FIELD(Public, randomizeX)).field(ORVEX_FIELD(Public, randomizeY)).field(ORVEX_FIELD(Public, randomizeZ))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, LateUpdate));
}
