/*
 * Looks up the demo path by name once at the start, puts the object on its first point and hands
 * the whole path to the tween library. The found path stays in a public field.
 */
#include "Managed/Game/PathTweenMover.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
// Duration of the whole run along the path, in seconds.
constexpr float kPathSeconds = 4.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

// An unknown or empty path leaves the object where it is.
void PathTweenMover::Start() {
    path = Tween::NamedObjectRegistry::Find(Name<Names::kDemoPathName>());
    // Both checks are needed: the lookup may find nothing, and an empty array has no element 0 to
    // jump to.
    if (!path || path->GetLength() == 0) return;
    // Moved before the tween is created, so the tween finds the object already at the path's
    // beginning.
    get_transform()->set_position((*path)[0]);
    Tween::TweenKit::TweenFromTransformArgs(
        get_gameObject(), TweenTable({{Tween::Arg::waypoints(), ScriptRef<ScriptObject>::FromObject(path.Object())},
                                      {Tween::Arg::duration(), TweenValue(ORVEX_FILE_ID::kPathSeconds)}}));
}

}  // namespace Game

ORVEX_REGISTER(Game::PathTweenMover, Game::kGameImage, "", "PathTweenMover") {
    c.field(ORVEX_FIELD(Public, path)).method(ORVEX_METHOD(Private, Start));
}
