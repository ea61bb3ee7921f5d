/*
 * Counts hits of one kind of shot in a sliding window of seconds and completes once enough fall
 * inside it. The parameter text sets window and needed; each hit event then adds its time to
 * hitTimes, drops the times that have grown too old and compares the count with needed. hitTimes
 * is null until the first event and is kept oldest first, which ProgressText relies on.
 */
#include "Managed/Game/TimedHitsObjective.h"

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The fallback window and hits.
constexpr int32_t kDefaultWindow = 15;
constexpr int32_t kDefaultNeeded = 7;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// A definition without a parameter keeps the fallback: no hit needed would complete it on any hit.
void TimedHitsObjective::ctor() {
    Objective::ctor();
    window = ORVEX_FILE_ID::kDefaultWindow;
    needed = ORVEX_FILE_ID::kDefaultNeeded;
}

// "window_needed"; fewer than one hit needed is as unparsable as text that is no number.
int32_t TimedHitsObjective::ParseParameter(const Str& node) {
    // "15_7" splits at the first underscore into a window of 15 and 7 hits; "15_7_2" fails, as
    // "7_2" is no number.
    const std::string text = ToUtf8(node);
    const size_t split = text.find('_');
    int32_t parsedWindow = 0, parsedNeeded = 0;
    if (split != std::string::npos &&
        System::Int32::TryParse(ScriptString::FromUtf8(text.substr(0, split)), parsedWindow) &&
        System::Int32::TryParse(ScriptString::FromUtf8(text.substr(split + 1)), parsedNeeded) && parsedNeeded >= 1) {
        // Both fields change together and only after the checks have passed. The 0 returned means
        // success and is not a parameter value.
        window = parsedWindow;
        needed = parsedNeeded;
        return 0;
    }
    LogErrorLine("Objective " + ToUtf8(id) + ": unparsable parameter '" + text + "'");
    return kUnparsable;
}

void TimedHitsObjective::SetParameter(const Str& node) {
    if (ParseParameter(node) == 0) return;
    // Puts the fallback back, or a failed text would leave an earlier parameter in force.
    window = ORVEX_FILE_ID::kDefaultWindow;
    needed = ORVEX_FILE_ID::kDefaultNeeded;
}

void TimedHitsObjective::Subscribe() { Listen(&AddoProjectile::add_ShotHit, "OnGameEvent"); }
void TimedHitsObjective::Unsubscribe() { Listen(&AddoProjectile::remove_ShotHit, "OnGameEvent"); }

void TimedHitsObjective::OnGameEvent(int32_t, const ScriptRef<AddoProjectile>& projectile) {
    // Once complete, the list freezes, so the text goes on showing the hits that completed it.
    if (state == Complete) return;
    if (!hitTimes) hitTimes = New<System::List<float>>();
    const float now = OrvexEngine::Time::get_timeSinceLevelLoad();
    // The object's name need only contain the counted name, so a suffix does not matter. Other
    // shots add no time but still lead to the pruning below.
    if (IsLive(projectile) && ToUtf8(projectile->get_gameObject()->get_name()).find(kCountedShotName) != std::string::npos)
        hitTimes->Add(now);
    // Builds a new list, as the old one must not change while it is walked. With a window of 15
    // and a hit at 18, earlier times 2, 3 and 10 keep 3 and 10: an age of exactly 15 still counts.
    const ScriptRef<System::List<float>> kept = New<System::List<float>>();
    for (float time : *hitTimes)
        if (now - time <= static_cast<float>(window)) kept->Add(time);
    hitTimes = kept;
    if (hitTimes->get_Count() >= needed) state = Complete;
}

float TimedHitsObjective::Progress() {
    if (state == Complete) return 1.0f;
    const int32_t hits = hitTimes ? hitTimes->get_Count() : 0;
    return static_cast<float>(hits / needed);
}

Objective::Str TimedHitsObjective::ProgressText() {
    const int32_t hits = hitTimes ? hitTimes->get_Count() : 0;
    // Hits at 3, 10 and 18 give "3 hits in 15 s"; a single hit has no span.
    const float span = hits >= 2 ? hitTimes->get_Item(hits - 1) - hitTimes->get_Item(0) : 0.0f;
    return ScriptString::FromUtf8(std::to_string(hits) + " hits in " + ToUtf8(System::Single::ToString(span)) + " s");
}

}  // namespace Game

ORVEX_REGISTER(Game::TimedHitsObjective, Game::kGameImage, "", "TimedHitsObjective") {
    c.field(ORVEX_FIELD(Public, hitTimes)).field(ORVEX_FIELD(Public, window)).field(ORVEX_FIELD(Public, needed))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ParseParameter), {"node"}).method(ORVEX_METHOD(Public, SetParameter), {"node"})
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"hits", "projectile"});
}
