#include "Managed/Game/PathLoopMover.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/TweenLibrary.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
template <class T> ScriptRef<ScriptObject> Boxed(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }
}  // namespace ORVEX_FILE_ID
}  // namespace

void PathLoopMover::Start() {
    using ORVEX_FILE_ID::Boxed;
    StartTween(Names::kPathTweenBuilder, get_gameObject(),
               {{Names::kTweenWaypoints, ScriptRef<ScriptObject>::FromObject(points.Object())},
                {Names::kTweenDuration, Boxed(1.0f)},
                {Names::kTweenCurve, Boxed(Tween::TweenKit::EaseType::Linear)},
                {Names::kTweenRepeat, Boxed(Tween::TweenKit::LoopType::Restart)},
                {Names::kTweenIncludeCurrentPosition, Boxed(false)}});
}

}  // namespace Game

ORVEX_REGISTER(Game::PathLoopMover, Game::kGameImage, "", "PathLoopMover") {
    c.field(ORVEX_FIELD(Public, points)).method(ORVEX_METHOD(Private, Start));
}
