/*
 * Moves its object to the point under a finger when the finger goes down, keeping the object's
 * depth from the main camera. It listens to the shared gesture event only while enabled.
 */
#include "Managed/Plugins/FingerDownFollower.h"

#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

using OrvexEngine::Vector3;

void FingerDownFollower::OnEnable() {
    // The handler is bound by name, so it must stay registered below as OnFingerDown.
    TouchGestures::add_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(this, "OnFingerDown"));
}

void FingerDownFollower::OnDisable() {
    // This is a second delegate, not the one that was added; the removal finds its match by equal
    // target and method.
    TouchGestures::remove_FingerDown(BindDelegate<TouchGestures::FingerPositionHandler>(this, "OnFingerDown"));
}

// Without a main camera there is no point under the finger: the object stays.
void FingerDownFollower::OnFingerDown(int32_t, OrvexEngine::Vector2 position) {
    if (!OrvexEngine::Object::op_Implicit(OrvexEngine::Camera::get_main())) return;
    get_transform()->set_position(ScreenToWorld(position));
}

Vector3 FingerDownFollower::ScreenToWorld(OrvexEngine::Vector2 position) {
    ScriptRef<OrvexEngine::Camera> camera = OrvexEngine::Camera::get_main();
    // ScreenToWorldPoint reads z as the distance in front of the camera. With the camera at z -10
    // and the object at 0 the depth is 10, and the absolute value keeps it positive for a camera
    // on the other side.
    const float depth = std::fabs(get_transform()->get_position().z - camera->get_transform()->get_position().z);
    return camera->ScreenToWorldPoint(Vector3(position.x, position.y, depth));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerDownFollower, Plugins::kPluginsImage, "", "FingerDownFollower") {
    c.method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Private, OnFingerDown), {"index", "position"})
     .method(ORVEX_METHOD(Private, ScreenToWorld), {"position"});
}
