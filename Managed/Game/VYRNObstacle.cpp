/*
 * Keeps an on/off flag and a collision face for an obstacle, and offers debugging aids: log lines
 * for hits and a wireframe cone drawn from the object's transform. The flag is only stored and
 * reported here; drawing and logging do not depend on it.
 */
#include "Managed/Game/VYRNObstacle.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void VYRNObstacle::ctor() {
    // These defaults give a cone 5 long that starts 1.5 wide from its axis and opens at 45
    // degrees.
    ConeLength = 5.0f;
    ConeRadius = 1.5f;
    ConeAngle = 45.0f;
}

bool VYRNObstacle::IsActive() { return Active; }
void VYRNObstacle::Activate() { Active = true; }
void VYRNObstacle::Deactivate() { Active = false; }
Vector3 VYRNObstacle::Forward() { return get_transform()->get_forward(); }

// The cone's axis, and its rim lines widening by the cone angle from the base radius.
void VYRNObstacle::DrawCone() {
    ScriptRef<OrvexEngine::Transform> own = get_transform();
    const Vector3 origin = own->get_position(), forward = own->get_forward();
    const OrvexEngine::Color green = OrvexEngine::Color::get_green();
    OrvexEngine::Debug::DrawRay(origin, forward * ConeLength, green);
    // ConeAngle is measured from the axis to the side, in degrees, while std::tan takes radians.
    // With the defaults the far rim lies 1.5 + 5 * tan(45°) = 6.5 from the axis.
    const float spread = ConeRadius + ConeLength * std::tan(ConeAngle * std::numbers::pi_v<float> / 180.0f);
    // Four lines, right, left, up and down, stand for the cone's surface. Each runs from the near
    // rim to the far one in the transform's own directions, so the cone turns with the object.
    for (const Vector3 side : {own->get_right(), own->get_right() * -1.0f, own->get_up(), own->get_up() * -1.0f})
        OrvexEngine::Debug::DrawLine(origin + side * ConeRadius, origin + forward * ConeLength + side * spread, green);
}

// The face is logged as its number, so Left appears as 2.
void VYRNObstacle::LogFace() { LogLine("VYRNObstacle: hit on face " + std::to_string(static_cast<int32_t>(Face))); }
void VYRNObstacle::LogHit() { LogLine("VYRNObstacle: hit"); }

}  // namespace Game

// The names and numbers repeat the enum in the header and must change together with it.
ORVEX_REGISTER(Game::VYRNObstacle::CollisionFace, Game::kGameImage, "", "CollisionFace") {
    c.nestedIn<Game::VYRNObstacle>().constant("Front", 0).constant("Back", 1).constant("Left", 2)
     .constant("Right", 3).constant("Top", 4).constant("Bottom", 5);
}
ORVEX_REGISTER(Game::VYRNObstacle::FaceHandler, Game::kGameImage, "", "FaceHandler") { c.nestedIn<Game::VYRNObstacle>(); }
ORVEX_REGISTER(Game::VYRNObstacle, Game::kGameImage, "", "VYRNObstacle") {
    c.field(ORVEX_FIELD(Public, ConeLength)).field(ORVEX_FIELD(Public, ConeRadius)).field(ORVEX_FIELD(Public, ConeAngle))
     .field(ORVEX_FIELD(Public, Face)).field(ORVEX_FIELD(Public, Active))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, IsActive)).method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, Deactivate)).method(ORVEX_METHOD(Public, Forward)).method(ORVEX_METHOD(Public, DrawCone))
     .method(ORVEX_METHOD(Public, LogFace)).method(ORVEX_METHOD(Public, LogHit));
}
