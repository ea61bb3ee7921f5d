/*
 * Splits each frame's work by whether a body is held: with none, Update looks for a new press that
 * hits one; with one, it moves the body to the carrier's pointer and drops it on release. PickUp
 * sets `held`, `carrier` and `pointer` together, and FollowCarrier then uses `carrier` to choose
 * which input to read. A successful pick-up goes straight on to the carrying part in the same
 * frame.
 */
#include "Managed/Game/Demos/BodyDrag2D.h"

#include <cstdio>
#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Physics2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Shares `carrier` with the touch slots, so it must be a value that no finger's slot takes.
constexpr int32_t kMouse = -1;

OrvexEngine::Vector3 OnScreen(const OrvexEngine::Touch& touch) {
    const OrvexEngine::Vector2 at = touch.get_screenPosition();
    return {at.x, at.y, 0.0f};
}

bool StillDown(OrvexEngine::TouchStage stage) {
    return stage != OrvexEngine::TouchStage::Ended && stage != OrvexEngine::TouchStage::Cancelled;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Ray;
using OrvexEngine::Vector3;

// With an infinite box the clamp in Update changes nothing until limits are set: an x of 1000
// stays 1000.
void BodyDrag2D::ctor() {
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    areaMin = OrvexEngine::Vector2{-kEverywhere, -kEverywhere};
    areaMax = OrvexEngine::Vector2{kEverywhere, kEverywhere};
    carrier = ORVEX_FILE_ID::kMouse;
}

void BodyDrag2D::PickUp(Vector3 screenPoint, int32_t slot) {
    ScriptRef<OrvexEngine::Camera> view = OrvexEngine::Camera::get_main();
    if (!Object::op_Implicit(view)) return;
    // Room for one hit, so only the first one reported under the pointer counts, even where bodies
    // overlap.
    ScriptRef<ScriptArrayOf<OrvexEngine::RaycastHit2D>> hits = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(1);
    if (OrvexEngine::Physics2D::GetRayIntersectionNonAlloc(view->ScreenPointToRay(screenPoint), hits, std::numeric_limits<float>::infinity(), -1) == 0)
        return;
    // A hit without a rigidbody leaves `held` null, and `carrier` and `pointer` then stay as they
    // were.
    held = (*hits)[0].get_rigidbody();
    if (!Object::op_Implicit(held)) return;
    carrier = slot;
    pointer = screenPoint;
    LogLine("Picked up " + ToUtf8(held->get_name()));
}

// A finger that is gone from the touches without an end it was seen with has let go too.
bool BodyDrag2D::FollowCarrier() {
    if (carrier == ORVEX_FILE_ID::kMouse) {
        pointer = Input::get_mousePosition();
        return Input::GetMouseButton(0);
    }
    // `pointer` is updated before the stage is tested, so a finger that ends still sets the drop
    // point. If its slot is not found, `pointer` keeps the last place seen.
    for (int32_t i = 0; i < Input::get_touchCount(); ++i) {
        const OrvexEngine::Touch touch = Input::GetTouch(i);
        if (touch.get_slot() != carrier) continue;
        pointer = ORVEX_FILE_ID::OnScreen(touch);
        return ORVEX_FILE_ID::StillDown(touch.get_stage());
    }
    return false;
}

// With fingers on the screen the mouse stands for all of them at once, so it is read only
// without any.
void BodyDrag2D::Update() {
    if (!Object::op_Implicit(held)) {
        // Stops at the first new touch that catches a body, so a later one cannot take over as
        // carrier.
        for (int32_t i = 0; i < Input::get_touchCount() && !Object::op_Implicit(held); ++i) {
            const OrvexEngine::Touch touch = Input::GetTouch(i);
            if (touch.get_stage() == OrvexEngine::TouchStage::Began) PickUp(ORVEX_FILE_ID::OnScreen(touch), touch.get_slot());
        }
        if (Input::get_touchCount() == 0 && Input::GetMouseButtonDown(0)) PickUp(Input::get_mousePosition(), ORVEX_FILE_ID::kMouse);
        if (!Object::op_Implicit(held)) return;
    }
    const bool down = FollowCarrier();
    ScriptRef<OrvexEngine::Camera> view = OrvexEngine::Camera::get_main();
    if (!Object::op_Implicit(view)) return;
    const Ray ray = view->ScreenPointToRay(pointer);
    // A ray parallel to the plane z = 0 never meets it and would divide by zero below. Otherwise
    // an origin z of -10 and a direction z of 0.5 give a distance of 20, where z is 0.
    if (ray.get_direction().z == 0.0f) return;
    const Vector3 under = ray.GetPoint(-ray.get_origin().z / ray.get_direction().z);
    const Vector3 at{Mathf::Clamp(under.x, areaMin.x, areaMax.x), Mathf::Clamp(under.y, areaMin.y, areaMax.y), under.z};
    held->get_transform()->set_position(at);
    if (down) return;
    char where[64];
    std::snprintf(where, sizeof where, " at %.2f %.2f", double(at.x), double(at.y));
    LogLine("Dropped " + ToUtf8(held->get_name()) + where);
    held = nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::BodyDrag2D, Game::kGameImage, "", "BodyDrag2D") {
    c.field(ORVEX_FIELD(Private, held)).field(ORVEX_FIELD(Public, areaMin)).field(ORVEX_FIELD(Public, areaMax)).field(ORVEX_FIELD(Private, carrier)).field(ORVEX_FIELD(Private, pointer))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, PickUp), {"screenPoint", "slot"});
}
