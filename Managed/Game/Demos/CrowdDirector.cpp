/*
 * Turns each new press into a ray from the main camera and, where it hits, gives every agent a
 * destination there, shifted by its offset from Start. Update handles the presses first and then
 * has Watch compare each agent with its place, so a new order is already in force in the same
 * frame. The per-agent arrays share the index of `agents` and are sized once in Start, so the
 * number of agents must not change afterwards.
 */
#include "Managed/Game/Demos/CrowdDirector.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/NavMeshAgent.h"
#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// Close enough in the ground plane, and on the same level.
constexpr float kArrivalDistance = 0.2f;
// Without the height test, an agent directly below its place on the ledge would count as arrived.
constexpr float kArrivalHeight = 0.5f;

std::string Where(const Vector3& at) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", double(at.x), double(at.y), double(at.z));
    return text;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Input;
using OrvexEngine::Object;
using OrvexEngine::Vector3;

void CrowdDirector::ctor() { ledgeHeight = 1.5f; }

// The grid is the block the agents stand in at the start, each place where its agent stands
// relative to the block's centre.
void CrowdDirector::Start() {
    const int32_t count = agents->GetLength();
    offsets = ScriptArrayOf<Vector3>::Create(count);
    places = ScriptArrayOf<Vector3>::Create(count);
    walking = ScriptArrayOf<int32_t>::Create(count);
    risen = ScriptArrayOf<int32_t>::Create(count);
    Vector3 centre{0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < count; ++i) {
        (*offsets)[i] = agents->Get(i)->get_transform()->get_position();
        // Each position is divided before it is added, so the sum is the mean: agents at x 1 and 3
        // give a centre of 2 and offsets of -1 and 1. With no agents the loop never divides.
        centre = centre + (*offsets)[i] / float(count);
    }
    // The height is dropped, so that every place lies at the height of the touched point.
    for (int32_t i = 0; i < count; ++i) (*offsets)[i] = Vector3{(*offsets)[i].x - centre.x, 0.0f, (*offsets)[i].z - centre.z};
}

void CrowdDirector::Send(Vector3 point) {
    LogLine("A touch at " + ORVEX_FILE_ID::Where(point) + " sends " + std::to_string(agents->GetLength()) + " agents");
    // One time serves all agents, so an arrival is always timed from the latest order, even for an
    // agent still on its way from an earlier one.
    sentAt = OrvexEngine::Time::get_timeSinceLevelLoad();
    for (int32_t i = 0; i < agents->GetLength(); ++i) {
        (*places)[i] = point + (*offsets)[i];
        (*walking)[i] = 1;
        // A refused destination is only logged; the agent stays marked as walking, with the new
        // place as its goal.
        if (!agents->Get(i)->SetDestination((*places)[i]))
            LogLine(ToUtf8(agents->Get(i)->get_name()) + " cannot be sent to " + ORVEX_FILE_ID::Where((*places)[i]));
    }
}

void CrowdDirector::Watch(int32_t index) {
    const ScriptRef<OrvexEngine::NavMeshAgent> agent = agents->Get(index);
    const Vector3 at = agent->get_transform()->get_position();
    // `risen` is never cleared, so coming down and climbing again logs nothing more.
    if ((*risen)[index] == 0 && at.y > ledgeHeight) {
        (*risen)[index] = 1;
        LogLine(ToUtf8(agent->get_name()) + " crossed the off-mesh link up to the ledge");
    }
    const Vector3 place = (*places)[index];
    // `walking` is 0 until the first order, which keeps the unset places from being taken for
    // arrivals. Both limits are strict: 0.1 off in x and in z is about 0.14 away and counts as
    // arrived.
    if ((*walking)[index] == 0 || std::hypot(at.x - place.x, at.z - place.z) >= ORVEX_FILE_ID::kArrivalDistance ||
        std::fabs(at.y - place.y) >= ORVEX_FILE_ID::kArrivalHeight)
        return;
    (*walking)[index] = 0;
    char after[48];
    std::snprintf(after, sizeof after, " after %.1f s", double(OrvexEngine::Time::get_timeSinceLevelLoad() - sentAt));
    LogLine(ToUtf8(agent->get_name()) + " reached its place at " + ORVEX_FILE_ID::Where(at) + after);
}

// Without a main camera, or when the ray hits nothing, the agents keep their current orders.
void CrowdDirector::SendTowards(Vector3 screenPoint) {
    ScriptRef<OrvexEngine::Camera> view = OrvexEngine::Camera::get_main();
    OrvexEngine::RaycastHit hit{};
    if (Object::op_Implicit(view) && OrvexEngine::Physics::Raycast(view->ScreenPointToRay(screenPoint), hit)) Send(hit.get_point());
}

// Every finger that comes down sends the agents, also while another is held; the mouse, which
// stands for all the fingers at once, is read only without any.
void CrowdDirector::Update() {
    // If several fingers come down in one frame, each one that hits gives an order and the last
    // replaces the others.
    for (int32_t i = 0; i < Input::get_touchCount(); ++i) {
        const OrvexEngine::Touch touch = Input::GetTouch(i);
        if (touch.get_stage() != OrvexEngine::TouchStage::Began) continue;
        const OrvexEngine::Vector2 at = touch.get_screenPosition();
        SendTowards(Vector3{at.x, at.y, 0.0f});
    }
    if (Input::get_touchCount() == 0 && Input::GetMouseButtonDown(0)) SendTowards(Input::get_mousePosition());
    for (int32_t i = 0; i < agents->GetLength(); ++i) Watch(i);
}

}  // namespace Game

ORVEX_REGISTER(Game::CrowdDirector, Game::kGameImage, "", "CrowdDirector") {
    c.field(ORVEX_FIELD(Public, agents)).field(ORVEX_FIELD(Public, ledgeHeight)).field(ORVEX_FIELD(Private, offsets))
     .field(ORVEX_FIELD(Private, places)).field(ORVEX_FIELD(Private, walking))
     .field(ORVEX_FIELD(Private, risen)).field(ORVEX_FIELD(Private, sentAt))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
