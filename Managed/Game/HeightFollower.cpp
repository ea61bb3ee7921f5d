/*
 * Caches its own transform in Start, then each Update moves the local height part of the way to
 * the target's and writes the position back.
 */
#include "Managed/Game/HeightFollower.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void HeightFollower::ctor() {
    smoothTime = 0.3f;
    heightOffset = 5.0f;
}

void HeightFollower::Start() { cachedTransform = get_transform(); }

void HeightFollower::Update() {
    OrvexEngine::Vector3 position = cachedTransform->get_localPosition();
    // velocity.y carries the smoothing speed from one frame to the next, so resetting it between
    // frames would make the motion jerk. A target at height 2 with the default offset of 5 is
    // followed at height 7.
    newHeight = OrvexEngine::Mathf::SmoothDamp(position.y, target->get_localPosition().y + heightOffset, velocity.y, smoothTime);
    position.y = newHeight;
    cachedTransform->set_localPosition(position);
}

}  // namespace Game

ORVEX_REGISTER(Game::HeightFollower, Game::kGameImage, "", "HeightFollower") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, cachedTransform)).field(ORVEX_FIELD(Public, smoothTime))
     .field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, heightOffset)).field(ORVEX_FIELD(Public, newHeight))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
