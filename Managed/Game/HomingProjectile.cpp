/*
 * Steers a shot towards its target in x and y each time UpdateMotion runs, and destroys its object
 * on arrival or once the target is gone. Init has to supply the target before the first
 * UpdateMotion, which otherwise takes the shot for one that lost it.
 */
#include "Managed/Game/HomingProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <cmath>

namespace Game {

using OrvexEngine::Vector3;

void HomingProjectile::CacheComponents() {
    Anchor = OrvexEngine::GameObject::Find(Name<Names::kHomingShotsObject>());
    if (IsLive(Anchor)) get_transform()->set_parent(Anchor->get_transform());
}

void HomingProjectile::Init(const ScriptRef<OrvexEngine::Component>& target, const ScriptRef<ScriptObject>& owner) {
    LogErrorLine("Homing shot aimed");
    Target = target;
    Owner = owner;
}

void HomingProjectile::UpdateMotion() {
    if (!IsLive(Target)) {
        LogWarningLine("Homing shot lost its target");
        OrvexEngine::Object::Destroy(get_gameObject());
        return;
    }
    const ScriptRef<OrvexEngine::Transform> own = get_transform();
    const Vector3 p = own->get_position();
    const Vector3 t = Target->get_transform()->get_position();
    // Depth is left out of the distance, so a target at another z can still be reached.
    const float dx = t.x - p.x;
    const float dy = t.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // At distance zero the divisions below would give NaN and spoil the position.
    if (len > 0.0f) {
        // With 0.3 left and 0.5 of travel this frame the step is 0.3, which lands on the target.
        const float step = std::min(Speed * OrvexEngine::Time::get_deltaTime(), len);
        // World space matters because LookAt turns the shot, and its local axes no longer match dx
        // and dy.
        own->Translate(Vector3(dx / len * step, dy / len * step, 0), OrvexEngine::Space::World);
        own->LookAt(t);
    }
    const Vector3 reached = own->get_position();
    // Checked after the move, so a shot that arrives goes in the same frame. Each axis is tested
    // alone: an offset of (0.015, 0.015) counts as arrived.
    if (std::fabs(reached.x - t.x) < kArrivalBox && std::fabs(reached.y - t.y) < kArrivalBox)
        OrvexEngine::Object::Destroy(get_gameObject());
}

}  // namespace Game

ORVEX_REGISTER(Game::HomingProjectile, Game::kGameImage, "", "HomingProjectile") {
    c.field(ORVEX_FIELD(Public, Anchor)).field(ORVEX_FIELD(Public, Target)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, CacheComponents)).method(ORVEX_METHOD(Public, Init), {"target", "owner"})
     .method(ORVEX_METHOD(Public, UpdateMotion));
}
