/*
 * Runs a level's objectives from definition to completion. RegisterDefinitions gathers definitions
 * per planet, and these stay when a level is reset. InitObjectives then clears the previous level,
 * builds the planet's unfinished objectives, picks up to the requested count and activates them.
 * The lists are static and so shared by every instance: created holds the candidates, level the
 * picked ones, active those subscribed to game events. Completions come back through
 * OnObjectiveCompleted, which records and relays them, while the counts per planet are read from
 * saved flags instead of these lists.
 */
#include "Managed/Game/ObjectiveManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveKinds.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/TimeLimitObjective.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The four parts are joined with no separator, so their order and exact text make up the key: "1",
// "Moon", "Combo" and "a" give "1MoonComboa". Changing either would miss flags that are already
// saved.
ScriptRef<ScriptString> Joined(const std::string& a, const ScriptRef<ScriptString>& b, const ScriptRef<ScriptString>& c,
                               const ScriptRef<ScriptString>& d) {
    return ScriptString::FromUtf8(a + ToUtf8(b) + ToUtf8(c) + ToUtf8(d));
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void ObjectiveManager::ctor() { SkipEnabled = true; }

// Each container is made only when missing, so repeated calls keep what is already stored.
void ObjectiveManager::InitializeClass() {
    if (!ActiveObjectives) ActiveObjectives = New<Objectives>();
    if (!LevelObjectives) LevelObjectives = New<Objectives>();
    if (!CreatedObjectives) CreatedObjectives = New<Objectives>();
    if (!CompletedObjectives) CompletedObjectives = New<Objectives>();
    if (!DefinitionsByPlanet) DefinitionsByPlanet = New<DefinitionMap>();
    if (!KindIndex) {
        KindIndex = New<KindMap>();
        // Inverts the name table, so that "NoHurt" finds 0 and "Score" finds 25.
        for (int32_t i = 0; i < kObjectiveKindCount; ++i) KindIndex->set_Item(ScriptString::FromUtf8(ObjectiveKindName(i)), i);
    }
}

// Tries the remembered manager, then one present in the scene, and creates one only when both
// fail. IsLive is asked instead of a plain null test because a reference can outlast the engine
// object it points to.
ScriptRef<ObjectiveManager> ObjectiveManager::Instance() {
    InitializeClass();
    if (IsLive(SingletonInstance)) return SingletonInstance;
    SingletonInstance = FindExact<ObjectiveManager>();
    if (IsLive(SingletonInstance)) return SingletonInstance;
    SingletonInstance = CreateOnNewObject<ObjectiveManager>(Name<Names::kObjectiveManagerObject>());
    // Only a manager created here is marked to survive scene loads; one found in a scene keeps the
    // lifetime it already had.
    OrvexEngine::Object::DontDestroyOnLoad(ScriptRef<OrvexEngine::Object>(SingletonInstance->get_gameObject()));
    return SingletonInstance;
}

void ObjectiveManager::Awake() { InitializeClass(); }

void ObjectiveManager::OnEnable() {
    // The handler is bound by method name, and OnDisable has to name the same object and method
    // for the removal to match this addition.
    UI_Gameplay_ObjectiveElement::add_CompletionRequested(
        BindDelegate<System::Func<Str, bool>>(this, "BuyObjective"));
}

void ObjectiveManager::OnDisable() {
    UI_Gameplay_ObjectiveElement::remove_CompletionRequested(
        BindDelegate<System::Func<Str, bool>>(this, "BuyObjective"));
}

// Needs an objective that is not null. A second registration is refused because it would subscribe
// the handlers twice, and each game event would then reach the objective twice.
void ObjectiveManager::Register(const ScriptRef<Objective>& objective) {
    InitializeClass();
    if (ActiveObjectives->Contains(objective)) {
        LogWarningLine("Objective " + ToUtf8(objective->id) + " is already active");
        return;
    }
    ActiveObjectives->Add(objective);
    objective->Subscribe();
}

void ObjectiveManager::Unregister(const ScriptRef<Objective>& objective) {
    InitializeClass();
    // Remove also serves as the membership test, so Unsubscribe runs only for an objective that
    // was in the active list.
    if (!ActiveObjectives->Remove(objective)) {
        LogWarningLine("Objective " + ToUtf8(objective->id) + " is not active");
        return;
    }
    objective->Unsubscribe();
}

void ObjectiveManager::DeactivateAll() {
    InitializeClass();
    // Unregister removes from ActiveObjectives, so the loop walks a copy; walking the list itself
    // would change it during the iteration.
    const ScriptRef<Objectives> snapshot = New<Objectives>(ActiveObjectives);
    for (const ScriptRef<Objective>& objective : *snapshot) Unregister(objective);
}

// Planets with the same id share one list, to which each call appends. A planet without objectives
// still gets an empty entry.
void ObjectiveManager::RegisterDefinitions(const ScriptRef<PlanetDataVO>& planet) {
    InitializeClass();
    ScriptRef<Definitions> definitions;
    if (!DefinitionsByPlanet->TryGetValue(planet->id, definitions)) {
        definitions = New<Definitions>();
        DefinitionsByPlanet->Add(planet->id, definitions);
    }
    if (planet->objectives) definitions->AddRange(planet->objectives);
}

// Empties the level's lists and unsubscribes what is active. The definitions and the kind index
// are left alone, since the next level is built from them.
void ObjectiveManager::ResetLevel() {
    InitializeClass();
    LogLine("Objectives: level reset");
    CreatedObjectives->Clear();
    CompletedObjectives->Clear();
    LevelObjectives->Clear();
    DeactivateAll();
}

// The old objectives are deactivated before new ones are built, so no earlier objective keeps
// listening into the new level. Activation comes last, once LevelObjectives holds the final
// selection.
void ObjectiveManager::InitObjectives(const Str& planetKey, int32_t count) {
    DeactivateAll();
    PrepareLevel(planetKey, count);
    for (const ScriptRef<Objective>& objective : *LevelObjectives) {
        const std::string key = ToUtf8(objective->SaveKey());
        LogLine("Objectives: activating " + key);
        LogLine(key + " in state " + std::to_string(objective->state));
        objective->Activate();
    }
}

void ObjectiveManager::PrepareLevel(const Str& planetKey, int32_t count) {
    ResetLevel();
    ScriptRef<Definitions> definitions;
    // A null or unknown planet key creates nothing, which leaves the level with an empty selection
    // instead of failing.
    if (planetKey && DefinitionsByPlanet->TryGetValue(planetKey, definitions))
        for (const ScriptRef<ObjectiveDef>& def : *definitions) CreateObjective(def);
    // SelectNew returns a fresh list that replaces the one ResetLevel emptied, so a reference
    // taken to the old list does not see the new selection.
    LevelObjectives = SelectNew(count);
}

void ObjectiveManager::CreateObjective(const ScriptRef<ObjectiveDef>& def) {
    InitializeClass();
    int32_t index = -1;
    // The tests run in this order so that a null kind is never used as a dictionary key. A failed
    // lookup logs the kind and skips just this definition; the caller goes on with the next.
    if (!def->kind || !KindIndex->TryGetValue(def->kind, index) || index >= kObjectiveKindCount) {
        LogErrorLine("Objectives: unknown kind '" + ToUtf8(def->kind) + "', no objective made");
        return;
    }
    const ScriptRef<Objective> objective = NewObjectiveOfKind(index);
    if (!objective) return;
    objective->Init(def);
    // The state is known only after Init. An objective already complete then is dropped before it
    // gets a handler or a place among the candidates, so it can't be selected again.
    if (objective->state == Objective::Complete) return;
    objective->add_Completed(BindDelegate<Objective::CompletedHandler>(this, "OnObjectiveCompleted"));
    CreatedObjectives->Add(objective);
}

void ObjectiveManager::OnObjectiveCompleted(const ScriptRef<Objective>& objective) {
    InitializeClass();
    // The list takes an objective once, while the event below is raised on every call.
    if (!CompletedObjectives->Contains(objective)) CompletedObjectives->Add(objective);
    RaiseEvent(ObjectiveCompleted, objective);
}

// Picks in creation order and clears Selectable on each pick, so a later call continues with the
// remaining ones. With A, B and C created, B not selectable and a count of 2, it returns A and C.
// Fewer than count come back when the candidates run out.
ScriptRef<ObjectiveManager::Objectives> ObjectiveManager::SelectNew(int32_t count) {
    InitializeClass();
    const ScriptRef<Objectives> selected = New<Objectives>();
    // The count is tested before each pick, so that 0 selects none.
    for (const ScriptRef<Objective>& objective : *CreatedObjectives) {
        if (selected->get_Count() >= count) break;
        if (!objective->Selectable) continue;
        selected->Add(objective);
        objective->Selectable = false;
    }
    return selected;
}

// With nothing shown yet this is SelectNew. Otherwise it leaves Selectable set on what it returns,
// so repeated calls can give the same objectives until the caller includes them in shown.
ScriptRef<ObjectiveManager::Objectives> ObjectiveManager::SelectMore(const ScriptRef<Objectives>& shown, int32_t count) {
    if (!shown || shown->get_Count() == 0) return SelectNew(count);
    const ScriptRef<Objectives> selected = New<Objectives>();
    for (const ScriptRef<Objective>& objective : *CreatedObjectives) {
        if (selected->get_Count() >= count) break;
        if (objective->Selectable && !shown->Contains(objective)) selected->Add(objective);
    }
    return selected;
}

void ObjectiveManager::EvaluateAll() {
    InitializeClass();
    LogLine("Objectives: evaluating the level's objectives");
    // Evaluates over a copy, so that changes to LevelObjectives made while an objective settles do
    // not disturb the loop.
    const ScriptRef<Objectives> level = New<Objectives>(LevelObjectives);
    for (const ScriptRef<Objective>& objective : *level) objective->Evaluate();
}

void ObjectiveManager::StartTimers() {
    InitializeClass();
    // The cast gives null for the other kinds, so only time limits are started.
    for (const ScriptRef<Objective>& objective : *LevelObjectives)
        if (const ScriptRef<TimeLimitObjective> timed = as_cast<TimeLimitObjective>(objective)) timed->StartTimer();
}

// Returns true only when an objective was finished and paid for. Completed ones are passed over,
// so a later objective with the same id can still match. The first open match decides: if its
// price can't be afforded, the search ends with false.
bool ObjectiveManager::BuyObjective(const Str& id) {
    if (!SkipEnabled) return false;
    InitializeClass();
    for (const ScriptRef<Objective>& objective : *LevelObjectives) {
        if (!id || !objective->id || ToUtf8(objective->id) != ToUtf8(id) || objective->state == Objective::Complete) continue;
        if (!LevelManager::CanAfford(objective->skipPrice)) return false;
        // Bought before its price is spent: the price is a coin change, which an objective still
        // listening could count towards its own completion and reward.
        PrefsStore::Batch purchase;
        objective->Finish(true);
        LevelManager::Spend(objective->skipPrice);
        return true;
    }
    return false;
}

// Counts the definitions whose saved flag equals the argument. With five definitions and two flags
// set, true gives 2 and false gives 3; a planet without a list gives 0 for both.
int32_t ObjectiveManager::CountWithFlag(const ScriptRef<PlanetDataVO>& planet, bool complete) {
    int32_t found = 0;
    if (!planet->objectives) return 0;
    for (const ScriptRef<ObjectiveDef>& def : *planet->objectives)
        if (IsCompleted(planet, def) == complete) ++found;
    return found;
}

bool ObjectiveManager::IsCompleted(const ScriptRef<PlanetDataVO>& planet, const ScriptRef<ObjectiveDef>& def) {
    return SaveStateManager::GetFlag(ORVEX_FILE_ID::Joined(ToUtf8(planet->sectorId), planet->id, def->kind, def->id));
}

int32_t ObjectiveManager::CountCompleted(const ScriptRef<PlanetDataVO>& planet) { return CountWithFlag(planet, true); }
int32_t ObjectiveManager::CountIncomplete(const ScriptRef<PlanetDataVO>& planet) { return CountWithFlag(planet, false); }

// Clears the flags IsCompleted reads, which works only if prefix is the planet's sector id and
// planetKey its id, since the joined keys have to be identical. Objectives already built keep
// their state.
void ObjectiveManager::ResetPlanetObjectives(const Str& prefix, const Str& planetKey) {
    InitializeClass();
    ScriptRef<Definitions> definitions;
    if (!planetKey || !DefinitionsByPlanet->TryGetValue(planetKey, definitions)) return;
    for (const ScriptRef<ObjectiveDef>& def : *definitions)
        SaveStateManager::SetFlagLogged(ORVEX_FILE_ID::Joined(ToUtf8(prefix), planetKey, def->kind, def->id), false);
}

void ObjectiveManager::ResetWaveCounters() {
    InitializeClass();
    // Walks the active list, not the level's, so an objective that has been unregistered keeps its
    // last count.
    for (const ScriptRef<Objective>& objective : *ActiveObjectives)
        if (objective->waveScoped) objective->waveCount = 0;
}

}  // namespace Game

// BuyObjective and OnObjectiveCompleted are also named as strings where their delegates are bound,
// so renaming either means changing both places.
ORVEX_REGISTER(Game::ObjectiveManager, Game::kGameImage, "", "ObjectiveManager") {
    c.field(ORVEX_FIELD(Public, SingletonInstance)).field(ORVEX_FIELD(Public, ActiveObjectives))
     .field(ORVEX_FIELD(Public, LevelObjectives)).field(ORVEX_FIELD(Public, CreatedObjectives))
     .field(ORVEX_FIELD(Public, CompletedObjectives)).field(ORVEX_FIELD(Public, ListSettled))
     .field(ORVEX_FIELD(Public, DefinitionsByPlanet)).field(ORVEX_FIELD(Public, KindIndex))
     .event(ORVEX_STATIC_EVENT_OF(Public, ObjectiveCompleted)).field(ORVEX_FIELD(Public, SkipEnabled))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Private, InitializeClass)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_STATIC_METHOD(Public, Register), {"objective"}).method(ORVEX_STATIC_METHOD(Public, Unregister), {"objective"})
     .method(ORVEX_STATIC_METHOD(Public, DeactivateAll)).method(ORVEX_METHOD(Public, RegisterDefinitions), {"planet"})
     .method(ORVEX_METHOD(Public, InitObjectives), {"planetKey", "count"})
     .method(ORVEX_METHOD(Public, PrepareLevel), {"planetKey", "count"}).method(ORVEX_METHOD(Public, ResetLevel))
     .method(ORVEX_METHOD(Public, CreateObjective), {"def"})
     .method(ORVEX_METHOD(Public, OnObjectiveCompleted), {"objective"})
     .method(ORVEX_METHOD(Public, SelectNew), {"count"}).method(ORVEX_METHOD(Public, SelectMore), {"shown", "count"})
     .method(ORVEX_METHOD(Public, EvaluateAll)).method(ORVEX_METHOD(Public, StartTimers))
     .method(ORVEX_METHOD(Public, BuyObjective), {"id"})
     .method(ORVEX_METHOD(Public, CountCompleted), {"planet"}).method(ORVEX_METHOD(Public, CountIncomplete), {"planet"})
     .method(ORVEX_STATIC_METHOD(Public, IsCompleted), {"planet", "def"})
     .method(ORVEX_METHOD(Public, ResetPlanetObjectives), {"prefix", "planetKey"})
     .method(ORVEX_METHOD(Public, ResetWaveCounters)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
