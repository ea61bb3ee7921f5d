/*
 * Drives one planet on the sector map, from its saved score to its reveal and its click. Awake
 * gathers the path bars and the collider, which SetLinks and Hide need later. Setup takes the
 * record, derives the scene name, restores score and stars, and reveals the planet if it is
 * unlocked. The record's seen flag ties the parts together: PlayReveal sets it, and SetLinks reads
 * it to choose between filling a bar slowly and filling it at once.
 */
#include "Managed/Game/SectorMap_Planet.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SectorMap_PathBar.h"
#include "Managed/Game/SectorMap_PlanetLabel.h"
#include "Managed/Game/SectorMap_PlanetPip.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

constexpr float kPipDelay = 1.0f;
constexpr float kPipStep = 0.25f;
const OrvexEngine::Color kAllDoneColor(0.98f, 0.91f, 0.0f, 1.0f);
const OrvexEngine::Color kOpenColor(0.0f, 0.698f, 0.98f, 1.0f);

// A part that is missing or no integer reads as 0, and so does a negative one.
int32_t PartOrZero(const ScriptRef<System::StringArray>& parts, int32_t index) {
    int32_t value = 0;
    if (index >= parts->GetLength() || !System::Int32::TryParse(parts->Get(index), value)) return 0;
    return std::max(0, value);
}

}  // namespace ORVEX_FILE_ID
}  // namespace

using Str = SectorMap_Planet::Str;

void SectorMap_Planet::ctor() {
    SceneLoadCarrier::ctor();
    pulseScale = 1.0f;
    pulseAmount = 0.25f;
}

void SectorMap_Planet::Awake() {
    pathBars = GetComponentsInChildren<SectorMap_PathBar>(true);
    clickCollider = GetComponent<OrvexEngine::Collider>();
}

// With no record the call stops before it touches the scene name, score or label. The score is
// restored before the coroutine starts, so the stars are in place by the time anything delayed
// reads them.
void SectorMap_Planet::Setup(const ScriptRef<PlanetDataVO>& planetRecord, bool allUnlocked) {
    record = planetRecord;
    if (!record) return;
    targetScene = SceneNameOf(record);
    RestoreScore();
    // The record's unlocked flag is also what reveals it on the map.
    if (record->unlocked || allUnlocked) {
        PlayReveal();
        StartCoroutine(Name<Names::kMapPlanetIdleCoroutine>());
    }
    nameTag = GetComponentInChildren<SectorMap_PlanetLabel>();
    if (IsLive(nameTag)) nameTag->SetText(record->ShortId());
}

void SectorMap_Planet::RestoreScore() {
    // The level tally stores "score,stars" under the planet's joined key.
    const Str key = System::String::Concat(Name<Names::kSavedLevelScorePrefix>(), LevelManager::MakeKey(record->sectorId, record->id));
    // With no stored text, bestScore and starsEarned keep the values they had.
    if (!PrefsStore::HasKey(key)) return;
    const Str text = PrefsStore::GetString(key);
    if (System::String::IsNullOrEmpty(text)) return;
    ParseStoredScore(text, bestScore, starsEarned);
}

// With a comma as separator, "1200,2" gives score 1200 and stars 2, "1200" gives 1200 and 0, and
// "-5,2" gives 0 and 2. Null text is split as an empty string, so both results are 0.
void SectorMap_Planet::ParseStoredScore(const Str& text, int32_t& score, int32_t& stars) {
    const ScriptRef<System::StringArray> parts =
        System::String::Split(text ? text : ""_s, {static_cast<char16_t>(Names::kBestValueSeparator[0])});
    score = ORVEX_FILE_ID::PartOrZero(parts, 0);
    stars = ORVEX_FILE_ID::PartOrZero(parts, 1);
    // More stars than a level earns would count past the campaign's possible total on the map.
    if (stars > Names::kMostStarsPerLevel) {
        LogWarningLine("SectorMap_Planet: the stored stars " + std::to_string(stars) + " are more than a level earns; 0 are used");
        stars = 0;
    }
}

Str SectorMap_Planet::SceneNameOf(const ScriptRef<PlanetDataVO>& planetRecord) {
    // Without an id the result is empty rather than the level word alone.
    if (!planetRecord || System::String::IsNullOrEmpty(planetRecord->id)) return ""_s;
    return System::String::Concat(Name<Names::kLevelSceneWord>(), planetRecord->id);
}

// Fills the bars that lead to linked planets whose record is unlocked. It first collects the bars
// whose target has the same planetKey as such a planet, then starts them. It needs the path bars
// Awake found and does nothing without them.
void SectorMap_Planet::SetLinks(const ScriptRef<PlanetArray>& linked, float delay) {
    if (!linked || linked->GetLength() == 0 || !pathBars) return;
    const ScriptRef<System::List<ScriptRef<SectorMap_PathBar>>> collected = New<System::List<ScriptRef<SectorMap_PathBar>>>();
    for (int32_t i = 0; i < linked->GetLength(); ++i) {
        const ScriptRef<SectorMap_Planet> planet = linked->Get(i);
        if (!IsLive(planet) || !planet->record || !planet->record->unlocked) continue;
        for (int32_t j = 0; j < pathBars->GetLength(); ++j) {
            const ScriptRef<SectorMap_PathBar> bar = pathBars->Get(j);
            if (IsLive(bar) && IsLive(bar->targetPlanet) && System::String::CompareOrdinal(bar->targetPlanet->planetKey, planet->planetKey) == 0)
                collected->Add(bar);
        }
    }
    // A planet that has been seen fills its bars at once. PlayReveal sets that flag, so a delay
    // has effect only if this runs while the record is still unseen.
    if (collected->get_Count() > 0 && record && record->seen) delay = 0.0f;
    for (int32_t i = 0; i < collected->get_Count(); ++i) {
        const ScriptRef<SectorMap_PathBar> bar = collected->get_Item(i);
        const ScriptRef<PlanetDataVO> target = bar->targetPlanet->record;
        // A target already seen also gets 0, and a fill of 0 raises no PlanetReached; an unseen
        // target gets the delay and is announced at the end.
        bar->Fill(target && target->seen ? 0.0f : delay);
    }
}

// Runs once until ResetReveal. A missing animation skips just the clip: the record is still marked
// seen, and the marker still gets its colour. Two open objectives give kOpenColor; none open, or
// no record at all, gives kAllDoneColor.
void SectorMap_Planet::PlayReveal() {
    if (revealPlayed) return;
    const ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (IsLive(animation)) animation->Play();
    int32_t open = 0;
    if (record) {
        record->seen = true;
        open = ObjectiveManager::Instance()->CountIncomplete(record);
        LogLine("Planet " + ToUtf8(record->id) + " revealed with " + std::to_string(open) + " objectives open");
    }
    revealPlayed = true;
    if (IsLive(markerWidget)) markerWidget->set_color(open == 0 ? ORVEX_FILE_ID::kAllDoneColor : ORVEX_FILE_ID::kOpenColor);
}

void SectorMap_Planet::PlayRevealIfAnimated() {
    if (IsLive(get_animation())) PlayReveal();
}

// Lets PlayReveal run again; the record stays marked as seen.
void SectorMap_Planet::ResetReveal() { revealPlayed = false; }

void SectorMap_Planet::Hide() {
    get_gameObject()->SetActive(false);
    if (IsLive(clickCollider)) clickCollider->set_enabled(false);
}

// The event is static and shared by the planets, so the clicked one passes itself along.
void SectorMap_Planet::OnClicked() {
    if (Clicked) RaiseEvent(Clicked, ScriptRef<SectorMap_Planet>(this));
}

// With three pips and two stars, the first pip lights after 1 s, the second at 1.25 s, and the
// third is set unlit at 1.5 s. A pip that is not live still takes its 0.25 s step, which keeps the
// rhythm and the star count by position.
Enumerator SectorMap_Planet::LightPips() {
    const auto pips = GetComponentsInChildren<SectorMap_PlanetPip>(true);
    auto delay = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kPipDelay);
    co_yield delay;
    for (int32_t i = 0; i < pips->GetLength(); ++i) {
        const ScriptRef<SectorMap_PlanetPip> pip = pips->Get(i);
        if (IsLive(pip)) {
            if (i < starsEarned) pip->SetLit();
            else pip->SetUnlit();
        }
        auto step = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kPipStep);
        co_yield step;
    }
}

}  // namespace Game

// RestoreScore is absent here because it is private and Setup calls it directly. revealPlayed is
// registered as private although the C++ field is public.
ORVEX_REGISTER(Game::SectorMap_Planet, Game::kGameImage, "", "SectorMap_Planet") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Clicked))
     .field(ORVEX_FIELD(Public, tableKey)).field(ORVEX_FIELD(Public, planetKey)).field(ORVEX_FIELD(Public, record))
     .field(ORVEX_FIELD(Public, nameTag)).field(ORVEX_FIELD(Public, pathBars)).field(ORVEX_FIELD(Public, clickCollider))
     .field(ORVEX_FIELD(Public, markerWidget)).field(ORVEX_FIELD(Public, pulseScale)).field(ORVEX_FIELD(Public, pulseAmount))
     .field(ORVEX_FIELD(Private, revealPlayed)).field(ORVEX_FIELD(Public, starsEarned)).field(ORVEX_FIELD(Public, bestScore))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, Setup), {"planetRecord", "allUnlocked"}).method(ORVEX_METHOD(Public, SetLinks), {"linked", "delay"})
     .method(ORVEX_METHOD(Public, PlayReveal)).method(ORVEX_METHOD(Public, PlayRevealIfAnimated))
     .method(ORVEX_METHOD(Public, ResetReveal)).method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, OnClicked))
     .method(ORVEX_STATIC_METHOD(Public, ParseStoredScore), {"text", "score", "stars"})
     .method(ORVEX_STATIC_METHOD(Public, SceneNameOf), {"planetRecord"}).method(ORVEX_METHOD(Public, LightPips));
}
