/*
 * Moves a body by the steps that a StepDriver hands out. Launch picks the body and passes the path
 * to FollowPath, which subscribes to the driver's end and starts its chain; after that each Tick
 * fetches a delta and sends it through Move to Advance. The driver must be set before Tick and the
 * body before any movement.
 */
#include "Managed/Game/PathMover.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Adding and removing each build a new delegate, so both go through here to get the same target
// and method name.
ScriptRef<System::Action<>> PathFinishedHandler(Game::PathMover* mover) {
    return BindDelegate<System::Action<>>(ScriptRef<Game::PathMover>(mover), "OnPathFinished");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void PathMover::OnPathFinished() {
    // Only the subscription ends here; the driver field keeps its reference.
    if (driver) driver->remove_Finished(PathFinishedHandler(this));
}

void PathMover::SetBodyTransform(const ScriptRef<OrvexEngine::Transform>& transform) { body = transform; }

bool PathMover::Tick() {
    const OrvexEngine::Vector2 delta = driver->GetDelta();
    Move(delta.x, delta.y);
    return true;
}

void PathMover::FollowPath(const ScriptRef<StepDriver>& path) {
    if (!path) {
        LogErrorLine("Path mover on '" + ToUtf8(get_gameObject()->get_name()) + "' was given no path to follow");
        return;
    }
    driver = path;
    // Subscribed before the chain starts, so that an end raised during StartChain is not missed.
    driver->add_Finished(PathFinishedHandler(this));
    driver->StartChain(startStep);
}

void PathMover::Advance(float a, float b) { body->Translate(OrvexEngine::Vector3{a, b, 0.0f}); }

// Tick moves through this virtual step, so a subclass can change how a delta is applied without
// touching Tick.
void PathMover::Move(float a, float b) { Advance(a, b); }

void PathMover::Launch(const ScriptRef<StepDriver>& path, float, float) {
    // A body chosen earlier is kept; otherwise the mover moves its own object.
    if (!body) body = get_transform();
    FollowPath(path);
}

}  // namespace Game

ORVEX_REGISTER(Game::PathMover, Game::kGameImage, "", "PathMover") {
    c.field(ORVEX_FIELD(Public, body)).field(ORVEX_FIELD(Public, driver)).field(ORVEX_FIELD(Public, startStep))
     .method(ORVEX_METHOD(Public, OnPathFinished)).method(ORVEX_METHOD(Public, SetBodyTransform), {"transform"})
     .method(ORVEX_METHOD(Public, Tick)).method(ORVEX_METHOD(Public, FollowPath), {"path"})
     .method(ORVEX_METHOD(Public, Advance), {"a", "b"}).method(ORVEX_METHOD(Public, Move), {"a", "b"})
     .method(ORVEX_METHOD(Public, Launch), {"path", "angle", "distance"});
}
