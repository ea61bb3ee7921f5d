#include "Managed/Game/CircleOrbitMover.h"

#include "Managed/Game/ArcMover.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void CircleOrbitMover::ctor() {
    direction = 1;
    angleStep = 0.2f;
    radius = 4.0f;
}

void CircleOrbitMover::Update() {
    angle += angleStep * static_cast<float>(direction);
    get_transform()->set_localPosition(ArcMover::PointOnCircle(0.0f, 0.0f, radius, angle));
}

}  // namespace Game

ORVEX_REGISTER(Game::CircleOrbitMover, Game::kGameImage, "", "CircleOrbitMover") {
    c.field(ORVEX_FIELD(Public, angle)).field(ORVEX_FIELD(Public, direction)).field(ORVEX_FIELD(Public, angleStep))
     .field(ORVEX_FIELD(Public, radius)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update));
}
