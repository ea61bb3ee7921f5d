#include "Managed/Game/Demos/BodyDrag2D.h"

#include <cstdio>
#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Physics2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::Object;
using OrvexEngine::Ray;
using OrvexEngine::Vector3;

void BodyDrag2D::PickUp(const Ray& ray) {
    ScriptRef<ScriptArrayOf<OrvexEngine::RaycastHit2D>> hits = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(1);
    if (OrvexEngine::Physics2D::GetRayIntersectionNonAlloc(ray, hits, std::numeric_limits<float>::infinity(), -1) == 0) return;
    held = (*hits)[0].get_rigidbody();
    if (Object::op_Implicit(held)) LogLine("Picked up " + ToUtf8(held->get_name()));
}

void BodyDrag2D::Update() {
    ScriptRef<OrvexEngine::Camera> view = OrvexEngine::Camera::get_main();
    if (!Object::op_Implicit(view)) return;
    const Ray ray = view->ScreenPointToRay(Input::get_mousePosition());
    if (Input::GetMouseButtonDown(0)) PickUp(ray);
    if (!Object::op_Implicit(held) || ray.get_direction().z == 0.0f) return;
    const Vector3 at = ray.GetPoint(-ray.get_origin().z / ray.get_direction().z);
    held->get_transform()->set_position(at);
    if (Input::GetMouseButton(0)) return;
    char where[64];
    std::snprintf(where, sizeof where, " at %.2f %.2f", double(at.x), double(at.y));
    LogLine("Dropped " + ToUtf8(held->get_name()) + where);
    held = nullptr;
}

}  // namespace Game

ORVEX_REGISTER(Game::BodyDrag2D, Game::kGameImage, "", "BodyDrag2D") {
    c.field(ORVEX_FIELD(Private, held)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, PickUp), {"ray"});
}
