/*
 * Keeps one planet's state and moves it to and from storage. The unlocked flag goes through
 * SaveStateManager under sector and planet id, the best score through PlayerPrefs under a key made
 * from the planet id. Load reads both, so id and sectorId must be set before it runs;
 * PlanetTable::AddPlanet does this while it builds the table.
 */
#include "Managed/Game/PlanetDataVO.h"

#include <algorithm>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/ObjectiveDef.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kShortIdLength = 3;
constexpr int32_t kSelfTestScoreLimit = 1000000;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void PlanetDataVO::ctor() {
    neighbourIds = New<System::List<Str>>();
    objectives = New<System::List<ScriptRef<ObjectiveDef>>>();
    scoreThresholds = New<System::List<ScriptRef<ScoreThresholdVO>>>();
    neighbours = New<Planets>();
    // LoadScore and SaveScore use the record without a null check, so it has to exist from
    // construction on.
    score = New<LevelScoreRecord>();
    // A planet starts as seen; PlanetTable::UnlockNeighbours clears the flag when it newly unlocks
    // one.
    seen = true;
}

void PlanetDataVO::SetUnlocked(bool value) {
    // The field changes together with the save because IsUnlocked reads the field alone.
    unlocked = value;
    SaveStateManager::SetPlanetUnlocked(sectorId, id, value);
}

bool PlanetDataVO::IsUnlocked() { return unlocked; }

void PlanetDataVO::Load() {
    unlocked = SaveStateManager::IsPlanetUnlocked(sectorId, id);
    LoadScore();
}

// Written without a save of its own: the next write that saves flushes it.
void PlanetDataVO::SaveScore() { OrvexEngine::PlayerPrefs::SetInt(ScoreKey(id), score->bestScore); }

// No score is below 0: a negative best comes from a damaged or edited save, and the record, which
// compares its best unsigned, would hold it above every later win and never keep one.
void PlanetDataVO::LoadScore() {
    const int32_t stored = OrvexEngine::PlayerPrefs::GetInt(ScoreKey(id));
    if (stored < 0)
        LogWarningLine("PlanetDataVO: the saved best score " + std::to_string(stored) + " of " + ToUtf8(id) + " is out of range; 0 is used");
    // A stored -5 becomes 0 in the record, while the preference keeps -5 until SaveScore next
    // writes it.
    score->bestScore = std::max(stored, 0);
}

void PlanetDataVO::UpdateObjectives() {
    ObjectiveManager::InitializeClass();
    // Without an id there is no key to file under, and a planet already in the map is not
    // registered a second time.
    if (!id || ObjectiveManager::DefinitionsByPlanet->ContainsKey(id)) return;
    ObjectiveManager::Instance()->RegisterDefinitions(this);
}

// Takes the first three characters, so "abcdef" gives "abc"; the id has to be at least that long.
PlanetDataVO::Str PlanetDataVO::ShortId() { return System::String::Substring(id, 0, ORVEX_FILE_ID::kShortIdLength); }

PlanetDataVO::Str PlanetDataVO::ToString() {
    // Counts the resolved links, not neighbourIds, so it shows 0 until PlanetTable has linked the
    // planets.
    return ScriptString::FromUtf8("Planet " + ToUtf8(id) + " of sector " + ToUtf8(sectorId) + " (" + ToUtf8(name) +
                                  "), neighbours: " + std::to_string(neighbours->get_Count()));
}

void PlanetDataVO::SelfTest() {
    const Str key = ScoreKey(id);
    const std::string planet = "PlanetDataVO: self test of " + ToUtf8(id) + ": ";
    // Runs alternate: one that finds a stored score deletes it and stops, the next finds none and
    // does the round trip, leaving a random score under the planet's own key.
    if (OrvexEngine::PlayerPrefs::HasKey(key)) {
        LogLine(planet + "deleting the stored score " + std::to_string(OrvexEngine::PlayerPrefs::GetInt(key)));
        OrvexEngine::PlayerPrefs::DeleteKey(key);
        return;
    }
    score->bestScore = OrvexEngine::Random::Range(0, ORVEX_FILE_ID::kSelfTestScoreLimit);
    LogLine(planet + "saving " + std::to_string(score->bestScore));
    SaveScore();
    LoadScore();
    LogLine(planet + "loaded " + std::to_string(score->bestScore));
    // Clearing the record first shows that the next value logged comes from the preferences and
    // not from memory.
    score->bestScore = 0;
    LogLine(planet + "reset to 0");
    LoadScore();
    LogLine(planet + "loaded again " + std::to_string(score->bestScore));
}

PlanetDataVO::Str PlanetDataVO::ScoreKey(const Str& planetId) {
    if (!scorePrefix) scorePrefix = ScriptString::FromUtf8(Names::kPlanetScorePrefix);
    // The sector is not part of the key, so planet ids must differ across sectors for each to have
    // its own score.
    return ScriptString::FromUtf8(ToUtf8(scorePrefix) + ToUtf8(planetId));
}

}  // namespace Game

ORVEX_REGISTER(Game::PlanetDataVO, Game::kGameImage, "", "PlanetDataVO") {
    c.field(ORVEX_FIELD(Public, scorePrefix))
     .field(ORVEX_FIELD(Public, id)).nonSerialized(ORVEX_FIELD(Public, sectorId))
     .nonSerialized(ORVEX_FIELD(Public, sectorName)).field(ORVEX_FIELD(Public, name))
     .field(ORVEX_FIELD(Public, neighbourIds)).field(ORVEX_FIELD(Public, objectives))
     .field(ORVEX_FIELD(Public, scoreThresholds)).nonSerialized(ORVEX_FIELD(Public, neighbours))
     .nonSerialized(ORVEX_FIELD(Public, score)).nonSerialized(ORVEX_FIELD(Public, unlocked))
     .nonSerialized(ORVEX_FIELD(Public, seen))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetUnlocked), {"value"}).method(ORVEX_METHOD(Public, IsUnlocked))
     .method(ORVEX_METHOD(Public, Load)).method(ORVEX_METHOD(Public, SaveScore)).method(ORVEX_METHOD(Public, LoadScore))
     .method(ORVEX_METHOD(Public, UpdateObjectives)).method(ORVEX_METHOD(Public, ShortId)).method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, SelfTest))
     .attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
