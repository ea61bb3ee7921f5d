/*
 * Carries the life cycle shared by objectives. Init copies the definition and restores the saved
 * completion; Activate clears the run's flags and registers with the manager; Evaluate or a
 * subclass's event then leads to Finish, which saves, reports, rewards and unregisters. The state
 * decides what Finish does, so it has to be set beforehand, as CompleteAndFinish does. Subclasses
 * fill in the parameter, subscription and progress hooks.
 */
#include "Managed/Game/Objective.h"

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/WorldSettings.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kSeparator[] = "/";
constexpr char kInProgressText[] = "In progress";
constexpr char kClosedText[] = "Closed";
constexpr char kCompleteText[] = "Complete";
constexpr char kFailedText[] = "Failed";
// Outside a level's settings the key is this prefix and the kind.
constexpr char kSaveKeyPrefix[] = "objective.";
constexpr char kCompletedEvent[] = "ObjectiveCompleted";

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// A default that Init replaces with the definition's kind. The kind is part of the save key.
void Objective::ctor() { kind = Text("Objective"); }

Objective::Str Objective::StatusText() {
    switch (state) {
        case Failed: return Text(kFailedText);
        case Complete: return Text(kCompleteText);
        case Closed: return Text(kClosedText);
        // Covers in progress and also a state value outside the named ones.
        default: return Text(kInProgressText);
    }
}

Objective::Str Objective::Description() { return description; }
Objective::Str Objective::ProgressText() { return Text(""); }
float Objective::Progress() { return 0.0f; }
// This and the neighbouring empty bodies are defaults, so a subclass overrides only the steps it
// needs.
void Objective::ResetProgress() {}
void Objective::Unsubscribe() {}
void Objective::Subscribe() {}
void Objective::LoadProgress() {}
void Objective::SetParameter(const Str&) {}
void Objective::OnWaveEnd() {}

void Objective::Evaluate() {
    // One evaluation per activation: Evaluated stays set until Activate clears it. A closed
    // objective is left alone.
    if (Evaluated || state == Closed) return;
    Evaluated = true;
    // The state is not changed here, so an objective still in progress finishes without a saved
    // flag or a reward.
    FinishNormally();
}

// An ordinary finish acts on the state it finds. A forced one marks the objective complete
// whatever its state, and runs even if it had finished before.
void Objective::Finish(bool force) {
    // Stops a repeated ordinary finish from raising the reward again.
    if (!force && Finished) return;
    // The completed flag and the reward's coins are saved together: a kill between them lost the reward.
    PrefsStore::Batch finish;
    if (state == Complete || force) SaveStateManager::SetFlagLogged(SaveKey(), true);
    const ScriptRef<PlanetDataVO> planet = PlanetTable::get_CurrentPlanet();
    // With no current planet the event is logged with an empty name.
    const Str planetName = planet ? planet->name : Text("");
    // Tested before the forced branch sets the state, so forcing an objective that is in progress
    // saves and logs it but raises neither Rewarded nor Completed. Moving the forced branch up
    // would pay the reward too.
    if (state == Complete) {
        AnalyticsManager::LogEvent(Text(kCompletedEvent), planetName, id);
        RaiseEvent(Rewarded, reward);
        RaiseEvent(Completed, ScriptRef<Objective>(this));
    }
    if (force) {
        AnalyticsManager::LogEvent(Text(kCompletedEvent), planetName, id);
        state = Complete;
    }
    // Reached for failed and unfinished objectives as well, so a finished objective leaves the
    // manager whatever its outcome.
    ObjectiveManager::Unregister(ScriptRef<Objective>(this));
    Finished = true;
}

void Objective::FinishNormally() { Finish(false); }

void Objective::Activate() {
    // Both flags are cleared before registering; otherwise Evaluate and Finish would return at
    // once on a second activation. The state is kept as it is.
    Evaluated = false;
    Finished = false;
    ObjectiveManager::Register(ScriptRef<Objective>(this));
}

int32_t Objective::ParseParameter(const Str& node) {
    int32_t value = 0;
    // "12" gives 12. Null, "12x" and a number too large for 32 bits, such as "3000000000", are
    // logged and give kUnparsable.
    if (node && System::Int32::TryParse(node, value)) return value;
    LogErrorLine("Objective " + ToUtf8(id) + ": unparsable parameter '" + ToUtf8(node) + "'");
    return kUnparsable;
}

void Objective::ApplyParameter(const Str& node) {
    // Empty text counts as no parameter, so it never reaches SetParameter and logs no parse error.
    if (HasParameterText(node)) SetParameter(node);
}

bool Objective::HasParameterText(const Str& node) { return node && node->GetLength() > 0; }

int32_t Objective::get_state() { return state; }
void Objective::set_state(int32_t value) { state = value; }
bool Objective::get_Selectable() { return Selectable; }
void Objective::set_Selectable(bool value) { Selectable = value; }
Objective::Str Objective::get_id() { return id; }
int32_t Objective::get_reward() { return reward; }
int32_t Objective::get_skipPrice() { return skipPrice; }
bool Objective::IsComplete() { return state == Complete; }

// The parts are joined without a separator: sector "S1", planet "P2", kind "Hit" and id "7" give
// "S1P2Hit7". Without live world settings the key is "objective.Hit" and the id plays no part.
// Completion flags are stored under this text, so changing its make-up would orphan those already
// saved.
Objective::Str Objective::SaveKey() {
    const ScriptRef<WorldSettings> world = FindExact<WorldSettings>();
    if (IsLive(world)) return Text(ToUtf8(world->sectorKey) + ToUtf8(world->planetKey) + ToUtf8(kind) + ToUtf8(id));
    return Text(kSaveKeyPrefix + ToUtf8(kind));
}

// The order matters: kind and id come first because SaveKey and the parse error use them, and the
// parameter is applied before LoadProgress, so a subclass's loading can rely on it.
void Objective::Init(const ScriptRef<ObjectiveDef>& def) {
    kind = def->kind;
    id = def->id;
    description = def->description;
    reward = def->reward;
    skipPrice = def->skipPrice;
    if (def->parameter) ApplyParameter(def->parameter);
    // Only completion is restored; an objective that failed earlier starts in progress again.
    state = SaveStateManager::GetFlag(SaveKey()) ? Complete : InProgress;
    Selectable = state != Complete;
    // A completed objective cannot be selected, so its progress is not loaded.
    if (Selectable) LoadProgress();
}

// A target of 0 or less is no share of anything: 0 until complete, where it divided to no number.
float Objective::CountProgress(int32_t count, int32_t target) {
    // Completion outranks the count, so an objective forced complete at 0 of 4 still shows full
    // progress.
    if (state == Complete) return 1.0f;
    // The casts come before the division: 3 of 4 gives 0.75, where integer division would give 0.
    // The share is not capped at 1.
    return target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.0f;
}

// A count of 3 and a target of 4 give "3/4".
Objective::Str Objective::CountText(int32_t count, int32_t target) {
    return Text(ToUtf8(System::Int32::ToString(count)) + kSeparator + ToUtf8(System::Int32::ToString(target)));
}

void Objective::CompleteAndFinish() {
    // Set before finishing, because Finish saves the flag and raises the reward only for a state
    // that is already Complete, unless forced.
    state = Complete;
    FinishNormally();
}

}  // namespace Game

ORVEX_REGISTER(Game::Objective::CompletedHandler, Game::kGameImage, "", "CompletedHandler") { c.nestedIn<Game::Objective>(); }
ORVEX_REGISTER(Game::Objective::RewardHandler, Game::kGameImage, "", "RewardHandler") { c.nestedIn<Game::Objective>(); }
// Rewarded is a static event, so one listener hears every objective, while Completed belongs to a
// single objective. The names given here are what scripts and name-based handlers look up, so a
// renamed method must be renamed here too.
ORVEX_REGISTER(Game::Objective, Game::kGameImage, "", "Objective") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Rewarded))
     .field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, id)).field(ORVEX_FIELD(Public, description))
     .event(ORVEX_EVENT_OF(Public, Completed))
     .field(ORVEX_FIELD(Public, state)).field(ORVEX_FIELD(Public, reward)).field(ORVEX_FIELD(Public, skipPrice))
     .field(ORVEX_FIELD(Public, Evaluated)).field(ORVEX_FIELD(Public, Finished)).field(ORVEX_FIELD(Public, Selectable))
     .field(ORVEX_FIELD(Public, waveScoped)).field(ORVEX_FIELD(Public, waveCount))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, StatusText)).method(ORVEX_METHOD(Public, Description))
     .method(ORVEX_METHOD(Public, ProgressText)).method(ORVEX_METHOD(Public, Progress))
     .method(ORVEX_METHOD(Public, ResetProgress)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Evaluate))
     .method(ORVEX_METHOD(Public, Finish), {"force"}).method(ORVEX_METHOD(Public, FinishNormally))
     .method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, ParseParameter), {"node"})
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, ApplyParameter), {"node"})
     .method(ORVEX_METHOD(Public, LoadProgress)).method(ORVEX_METHOD(Public, OnWaveEnd))
     .method(ORVEX_METHOD(Public, get_state)).method(ORVEX_METHOD(Public, set_state), {"value"})
     .method(ORVEX_METHOD(Public, get_Selectable)).method(ORVEX_METHOD(Public, set_Selectable), {"value"})
     .method(ORVEX_METHOD(Public, get_id)).method(ORVEX_METHOD(Public, get_reward)).method(ORVEX_METHOD(Public, get_skipPrice))
     .method(ORVEX_METHOD(Public, IsComplete)).method(ORVEX_METHOD(Public, SaveKey))
     .method(ORVEX_METHOD(Public, Init), {"def"}).method(ORVEX_STATIC_METHOD(Public, HasParameterText), {"node"})
     .method(ORVEX_METHOD(Protected, CountProgress), {"count", "target"})
     .method(ORVEX_STATIC_METHOD(Protected, CountText), {"count", "target"})
     .method(ORVEX_METHOD(Protected, CompleteAndFinish));
}
