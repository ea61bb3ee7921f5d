/*
 * Keeps a beam standing on the ground below an enemy. Each MoveStep casts a ray down from the
 * origin, widening and placing the beam where it strikes ground and narrowing it where it strikes
 * something else. Stopping goes through Disarm, which starts a coroutine that narrows the beam to
 * nothing and then deactivates the whole object.
 */
#include "Managed/Game/EnemyGroundBeam.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// How far the beam reaches down, the layer it grows on, and how fast it grows and collapses.
constexpr float kRayLength = 40.0f;
constexpr int32_t kGroundLayer = 10;
constexpr float kGrowRate = 3.0f;
// Between the two scales the distance is about 1.41, so a full collapse takes about 0.24 seconds
// at this rate, against 0.47 at the growing rate.
constexpr float kCollapseRate = 6.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// The collapsed scale keeps y at 1, so the beam changes in width and not in length.
void EnemyGroundBeam::ctor() {
    EnemyBeam::ctor();
    CollapsedScale = Vector3(0, 1, 0);
    FullScale = Vector3(1, 1, 1);
}

void EnemyGroundBeam::Awake() {
    if (!IsLive(RayOrigin)) RayOrigin = get_transform();
}

void EnemyGroundBeam::Start() { ShowPayload(true); }

// The ray follows the origin's own down direction, so it tilts with it. With no hit in range the
// step ends early and the beam keeps its size and place.
void EnemyGroundBeam::MoveStep() {
    if (!IsLive(RayOrigin) || !IsLive(Payload)) return;
    const Vector3 up = RayOrigin->get_up();
    OrvexEngine::RaycastHit hit{};
    if (!OrvexEngine::Physics::Raycast(RayOrigin->get_position(), Vector3(-up.x, -up.y, -up.z), hit, kRayLength, GroundMask)) return;
    const ScriptRef<Transform> beam = Payload->get_transform();
    const float step = OrvexEngine::Time::get_deltaTime();
    const ScriptRef<OrvexEngine::Collider> struck = hit.get_collider();
    // GroundMask decides what the ray can strike; this test then tells ground from the other
    // things it lets through.
    if (IsLive(struck) && struck->get_gameObject()->get_layer() == kGroundLayer) {
        if (!(beam->get_localScale() == FullScale))
            beam->set_localScale(Vector3::MoveTowards(beam->get_localScale(), FullScale, kGrowRate * step));
        // The world position is set afresh on each step, so the one-unit drop in the parent's
        // space below does not add up over time.
        beam->set_position(hit.get_point());
        const Vector3 local = beam->get_localPosition();
        beam->set_localPosition(Vector3(local.x, local.y - 1.0f, local.z));
    } else {
        // Something other than ground narrows the beam at the growing rate; the faster rate
        // belongs to CollapseRoutine.
        beam->set_localScale(Vector3::MoveTowards(beam->get_localScale(), CollapsedScale, kGrowRate * step));
    }
}

void EnemyGroundBeam::StopLoop() {
    EnemyBeam::StopLoop();
    Armed = false;
    Disarm();
    ShowPayload(false);
}

// The check is needed because a coroutine cannot be started on an inactive object.
void EnemyGroundBeam::Disarm() {
    EnemyBeam::Disarm();
    if (get_gameObject()->get_activeSelf()) StartCoroutine(Name<Names::kCollapseRoutine>());
}

// MoveTowards stops exactly at its target, so the comparison does end the loop. If the payload is
// destroyed midway the loop ends too, and the object is still deactivated.
Enumerator EnemyGroundBeam::CollapseRoutine() {
    while (IsLive(Payload) && !(Payload->get_transform()->get_localScale() == CollapsedScale)) {
        const ScriptRef<Transform> beam = Payload->get_transform();
        beam->set_localScale(Vector3::MoveTowards(beam->get_localScale(), CollapsedScale, kCollapseRate * OrvexEngine::Time::get_deltaTime()));
        auto step = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield step;
    }
    get_gameObject()->SetActive(false);
}

// Cancels a pending timed call of the named method first, so the beam is not stopped a second time
// later.
void EnemyGroundBeam::Vanish() {
    CancelInvoke(Name<Names::kBeamVanishMethod>());
    StopLoop();
}

}  // namespace Game

// The private methods are registered as well: CollapseRoutine is started by name, and Awake and
// Start are called by the engine.
ORVEX_REGISTER(Game::EnemyGroundBeam, Game::kGameImage, "", "EnemyGroundBeam") {
    c.field(ORVEX_FIELD(Public, RayOrigin)).field(ORVEX_FIELD(Public, GroundMask))
     .field(ORVEX_FIELD(Public, CollapsedScale)).field(ORVEX_FIELD(Public, FullScale))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, MoveStep))
     .method(ORVEX_METHOD(Public, StopLoop)).method(ORVEX_METHOD(Public, Disarm)).method(ORVEX_METHOD(Public, Vanish))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, CollapseRoutine));
}
