/*
 * Builds the tween's arguments as a flat list of names and values, turns it into an argument table
 * and starts the tween on its own object. The path is found by its registered name, and the delay
 * comes from the public tweenDelay field.
 */
#include "Managed/Game/PathTweenStarter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <initializer_list>

namespace { namespace ORVEX_FILE_ID {

using Value = ScriptRef<ScriptObject>;

using Orvex::Script::Box;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using Tween::TweenKit;

void PathTweenStarter::Start() {
    namespace Arg = Tween::Arg;
    // Names and values must alternate, since ArgsFromPairs reads them as pairs; a new argument
    // therefore adds two items. The values are boxed because the array holds object references.
    const std::initializer_list<Value> items = {
        Value(Arg::waypoints()), Value::FromObject(Tween::NamedObjectRegistry::Find(Name<Names::kPathTweenPathName>()).Object()),
        Value(Arg::duration()), Box<int32_t>(15),
        Value(Arg::curve()), Box(TweenKit::EaseType(14)),
        Value(Arg::faceAlongPath()), Box(true),
        Value(Arg::faceDuration()), Box(0.5),
        Value(Arg::startDelay()), Box(tweenDelay)};
    // The size follows from the list: six pairs give twelve slots, filled in order from 0 to 11.
    auto pairs = ScriptArrayOf<Value>::Create(static_cast<int32_t>(items.size()));
    int32_t i = 0;
    for (const Value& item : items) pairs->Set(i++, item);
    TweenKit::TweenFromTransformArgs(get_gameObject(), TweenKit::ArgsFromPairs(pairs));
}

}  // namespace Game

ORVEX_REGISTER(Game::PathTweenStarter, Game::kGameImage, "", "PathTweenStarter") {
    c.field(ORVEX_FIELD(Public, tweenDelay)).method(ORVEX_METHOD(Private, Start));
}
