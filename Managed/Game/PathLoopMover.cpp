/*
 * Starts an endless tween of the object along its points at a steady pace, and draws the same
 * points as a gizmo. Both methods read the points array and neither changes it.
 */
#include "Managed/Game/PathLoopMover.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Linear easing keeps the pace even within a lap, and Restart begins the next lap at the start of
// the path. One lap takes 1 second, however long the path is. The current position is kept out of
// the path, so only the given points shape it.
void PathLoopMover::Start() {
    Tween::TweenKit::TweenFromTransformArgs(
        get_gameObject(), TweenTable({{Tween::Arg::waypoints(), ScriptRef<ScriptObject>::FromObject(points.Object())},
                                      {Tween::Arg::duration(), TweenValue(1.0f)},
                                      {Tween::Arg::curve(), TweenValue(Tween::TweenKit::EaseType::Linear)},
                                      {Tween::Arg::repeat(), TweenValue(Tween::TweenKit::LoopType::Restart)},
                                      {Tween::Arg::includeCurrentPosition(), TweenValue(false)}}));
}

// The library refuses a path too short to draw.
void PathLoopMover::OnDrawGizmos() {
    // The array may still be unset when gizmos are drawn.
    if (points) Tween::TweenKit::PreviewPath(points);
}

}  // namespace Game

ORVEX_REGISTER(Game::PathLoopMover, Game::kGameImage, "", "PathLoopMover") {
    c.field(ORVEX_FIELD(Public, points)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDrawGizmos));
}
