/*
 * Moves its own transform towards the target once a frame, one axis after the other, using the
 * transform that Start cached. The velocity field carries the damping from frame to frame, so it
 * has to persist between calls.
 */
#include "Managed/SecondaryScripts/SmoothFollowXY.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void SmoothFollowXY::remember() { cachedTransform = get_transform(); }

void SmoothFollowXY::follow() {
    if (!OrvexEngine::Object::op_Implicit(target)) return;   // a destroyed target leaves it where it is
    OrvexEngine::Vector3 position = cachedTransform->get_position();
    // SmoothDamp updates velocity.x in place; resetting it between frames would make the motion
    // start from rest each time. A larger smoothTime makes the follower lag further behind.
    position.x = OrvexEngine::Mathf::SmoothDamp(position.x, target->get_position().x, velocity.x, smoothTime);
    cachedTransform->set_position(position);
    // Read back after the x move, so the y step builds on the new x and the write below keeps it,
    // along with the unchanged z.
    position = cachedTransform->get_position();
    position.y = OrvexEngine::Mathf::SmoothDamp(position.y, target->get_position().y, velocity.y, smoothTime);
    cachedTransform->set_position(position);
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::SmoothFollowXY, SecondaryGame::kSecondaryScriptsImage, "", "SmoothFollowXY") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, cachedTransform))
     .field(ORVEX_FIELD(Public, smoothTime)).field(ORVEX_FIELD(Public, velocity))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, remember))
     .method(ORVEX_METHOD(Public, follow)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, LateUpdate));
}
