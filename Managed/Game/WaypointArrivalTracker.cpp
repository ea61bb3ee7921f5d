/*
 * Walks a list of checkpoints by testing each frame whether the object is near the current one.
 * currentTarget is a copy of that checkpoint's position, taken when it becomes the target, so
 * moving the checkpoint afterwards has no effect.
 */
#include "Managed/Game/WaypointArrivalTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kArrivalDistance = 1.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

void WaypointArrivalTracker::ctor() { checkpoints = New<System::List<ScriptRef<OrvexEngine::Transform>>>(); }

// The list must hold an entry at targetIndex by now, as no check is made.
void WaypointArrivalTracker::Start() { currentTarget = checkpoints->get_Item(targetIndex)->get_position(); }

void WaypointArrivalTracker::Update() {
    ScriptRef<OrvexEngine::Transform> transform = get_transform();
    // A distance of exactly 1 counts as arrival.
    if (OrvexEngine::Vector3::Distance(transform->get_position(), currentTarget) > ORVEX_FILE_ID::kArrivalDistance) return;
    LogLine("WaypointArrivalTracker: reached checkpoint " + std::to_string(targetIndex));
    transform->set_position(currentTarget);
    ++targetIndex;
    if (targetIndex == checkpoints->get_Count()) {
        // The index now equals the count, so the return must come before the lookup below: with 3
        // checkpoints, index 3 has no entry.
        DestroyImmediate(get_gameObject());
        return;
    }
    currentTarget = checkpoints->get_Item(targetIndex)->get_position();
}

}  // namespace Game

ORVEX_REGISTER(Game::WaypointArrivalTracker, Game::kGameImage, "", "WaypointArrivalTracker") {
    c.field(ORVEX_FIELD(Public, checkpoints)).field(ORVEX_FIELD(Public, currentTarget)).field(ORVEX_FIELD(Public, targetIndex))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
