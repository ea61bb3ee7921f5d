/*
 * Handles a hit in one of two ways: striking the player explodes the shell at once, while striking
 * the ground starts a coroutine that waits, moves the shell down by its own height and then
 * explodes it. The sink changes the collider and the gravity setting, so it saves both first, and
 * the next Launch puts them back.
 */
#include "Managed/Game/SinkingEnemyProjectile.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void SinkingEnemyProjectile::ctor() {
    // The base defaults go in first, then the two sink times of this class.
    EnemyProjectile::ctor();
    SinkDelay = 1.0f;
    SinkTime = 1.0f;
}

bool SinkingEnemyProjectile::get_Flag() { return Flag; }
void SinkingEnemyProjectile::set_Flag(bool value) { Flag = value; }

void SinkingEnemyProjectile::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    // SinkRoutine clears `armed`, so further contacts during the sink are ignored.
    if (!armed || !other) return;
    const ScriptRef<OrvexEngine::GameObject> struck = other->get_gameObject();
    if (struck->CompareTag(Name<Names::kPlayerTag>())) {
        Announce();
        Explode(other->get_transform());
    } else if (struck->CompareTag(Name<Names::kGroundTag>())) {
        StartCoroutine(Name<Names::kSinkRoutine>(), ScriptRef<ScriptObject>(other));
    }
}

void SinkingEnemyProjectile::Launch(float angle) {
    // Restores before the base launch, so that the shell starts with its former trigger and
    // gravity settings. Clearing `sank` lets the next sink save them afresh.
    if (sank) {
        if (const ScriptRef<OrvexEngine::Collider> own = get_collider(); IsLive(own)) own->set_isTrigger(wasTrigger);
        if (const ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody(); IsLive(body)) body->set_useGravity(usedGravity);
        sank = false;
    }
    EnemyProjectile::Launch(angle);
}

Enumerator SinkingEnemyProjectile::SinkRoutine(ScriptRef<OrvexEngine::Collider> ground) {
    const ScriptRef<OrvexEngine::Collider> own = get_collider();
    const ScriptRef<OrvexEngine::Rigidbody> body = get_rigidbody();
    // Saves the settings once per launch: a second run would otherwise record the values the first
    // had already changed.
    if (!sank) {
        wasTrigger = IsLive(own) && own->get_isTrigger();
        usedGravity = IsLive(body) && body->get_useGravity();
        sank = true;
    }
    if (IsLive(own)) own->set_isTrigger(false);
    armed = false;
    if (IsLive(body)) body->set_useGravity(false);
    auto delay = New<OrvexEngine::WaitForSeconds>(SinkDelay);
    co_yield delay;
    const ScriptRef<OrvexEngine::Transform> transform = get_transform();
    // Read after the delay, so the sink starts from where the shell is by then.
    const Vector3 start = transform->get_position();
    const float depth = IsLive(own) ? own->get_bounds().get_size().y : 0.0f;
    // Holds the shell's up direction; the subtraction below turns it downwards. With up (0, 1, 0),
    // start height 5 and depth 2, the end height is 3.
    const Vector3 down = Vector3::Normalize(transform->get_up());
    const Vector3 end(start.x - down.x * depth, start.y - down.y * depth, start.z - down.z * depth);
    float elapsed = 0;
    // A SinkTime of 0 skips the loop, and with it the division, and the shell explodes straight
    // away.
    while (elapsed < SinkTime) {
        elapsed += OrvexEngine::Time::get_deltaTime();
        transform->set_position(Vector3::Lerp(start, end, elapsed / SinkTime));
        auto frameEnd = New<OrvexEngine::WaitForEndOfFrame>();
        co_yield frameEnd;
    }
    // The ground may have been destroyed during the waits, so it is tested again before its
    // transform is used.
    Explode(IsLive(ground) ? ground->get_transform() : nullptr);
}

}  // namespace Game

ORVEX_REGISTER(Game::SinkingEnemyProjectile, Game::kGameImage, "", "SinkingEnemyProjectile") {
    c.field(ORVEX_FIELD(Public, SinkDelay)).field(ORVEX_FIELD(Public, SinkTime)).field(ORVEX_FIELD(Public, Flag))
     .nonSerialized(ORVEX_FIELD(Public, sank)).nonSerialized(ORVEX_FIELD(Public, wasTrigger))
     .nonSerialized(ORVEX_FIELD(Public, usedGravity))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Launch), {"angle"})
     .method(ORVEX_METHOD(Public, get_Flag)).method(ORVEX_METHOD(Public, set_Flag), {"value"})
     .method(ORVEX_METHOD(Protected, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Private, SinkRoutine), {"ground"});
}
