/*
 * Translates named game values into preferences entries: each accessor builds a key text, then
 * reads, writes, tests or deletes that one entry through PrefsStore. Integer and flag reads first
 * pass HasIntegerKey, which treats an entry of the wrong kind as absent, and then fall back to a
 * default chosen by the helper used. String reads and the plain existence tests skip that check.
 * The only state held in memory is the key of the encountered list, so accessors can be called in
 * any order.
 */
#include "Managed/Game/SaveStateManager.h"

#include <string>

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

// Fixed key texts; "_" is the planet pair separator and appears in no fixed text.
const char* const kProgressCreated = "progressCreated";
// These texts are the format of the saved data: after a change to one, values stored under the old
// text are no longer found.
const char* const kProgressStage = "progressStage";
const char* const kProgressCounter = "progressCounter";
const char* const kLevelProgress = "levelProgress";
const char* const kMapSelection = "mapSelection";
const char* const kSelectionIndex = "selectionIndex";
const char* const kMusicEnabled = "musicEnabled";
const char* const kSoundEnabled = "soundEnabled";
const char* const kSummaryFirst = "summaryFirst";
const char* const kSummarySecond = "summarySecond";
const char* const kEncounteredList = "encounteredEnemyTypes";
// A planet key is this prefix, the joined ids and a suffix: sector "s1" and planet "p2" give
// "planet.s1_p2.best" for the score.
const char* const kPlanetPrefix = "planet.";
const char* const kPairSeparator = "_";
const char* const kUnlockedSuffix = ".unlocked";
const char* const kResultSuffix = ".best";
const char* const kSecondResultSuffix = ".stars";
// Serves on both sides of an id: after a weapon's id, as in "w1.owned", and before a catalogue
// item's id, as in ".ownedw1". The two entries stay apart even when the ids are equal.
const char* const kOwnedText = ".owned";
const char* const kLevelSuffix = ".level";
const char* const kCountSuffix = ".count";
const char* const kCounterPrefix = "counter.";
const char* const kMarkedPrefix = "marked.";
// The name of an analytics event, not a key in the store.
const char* const kPlanetResultEvent = "PlanetResult";
const char* const kCoins = "coins";
const char* const kSlotCount = "slotCount";
const char* const kLives = "lives";
const char* const kSelectedSuffix = ".selected";

// Keys are put together as std::string: Utf8 brings the ids over and Text turns the result back
// into a script string.
Str Text(const std::string& text) { return ScriptString::FromUtf8(text); }
std::string Utf8(const Str& text) { return ToUtf8(text); }

// Integers, and the booleans stored as integers, are read only from an integer entry: a string or
// float under such a key comes from a damaged or edited save, and the store would read it as 0 (a
// string under a weapon's level key owned the weapon). It is reported and read as absent.
bool HasIntegerKey(const Str& key) {
    // An absent key has to leave here, because it would return both defaults below just like an
    // entry of the wrong kind and be reported as damaged. Of the integers, 5 passes the first
    // probe, and 0 fails the first but passes the second, since it reads as 0 and not -1. A string
    // reads as 0 and then as -1, so it fails both.
    if (!Game::PrefsStore::HasKey(key)) return false;
    // An entry of another kind reads as whichever default is asked for.
    if (OrvexEngine::PlayerPrefs::GetInt(key, 0) != 0 || OrvexEngine::PlayerPrefs::GetInt(key, -1) != -1) return true;
    // The entry itself is left alone, so the warning comes again on each read until something
    // overwrites or deletes it.
    Game::LogWarningLine("SaveStateManager: the saved value of " + Utf8(key) + " is not an integer; it is not used");
    return false;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// A key already in the field is used as it stands, and the reading and writing of the list both
// come through here.
const SaveStateManager::Str& SaveStateManager::EncounteredListKey() {
    if (!encounteredListKey) encounteredListKey = Text(kEncounteredList);
    return encounteredListKey;
}

// The presence of the entry is the signal, not its value: HasProgress only asks whether the key
// exists. That is why clearing deletes the entry; storing false would still count as progress.
void SaveStateManager::MarkProgressCreated() { PrefsStore::SetBool(Text(kProgressCreated), true); }
bool SaveStateManager::HasProgress() { return PrefsStore::HasKey(Text(kProgressCreated)); }
void SaveStateManager::ClearProgressCreated() { PrefsStore::DeleteKey(Text(kProgressCreated)); }
void SaveStateManager::SetProgressStage(int32_t stage) { PrefsStore::SetInt(Text(kProgressStage), stage); }
// A stage of 0 and no stored stage look the same to the caller.
int32_t SaveStateManager::GetProgressStage() { return GetIntOrZero(Text(kProgressStage)); }
void SaveStateManager::DeleteProgressStage() { PrefsStore::DeleteKey(Text(kProgressStage)); }
void SaveStateManager::SetProgressCounter(int32_t counter) { PrefsStore::SetInt(Text(kProgressCounter), counter); }
void SaveStateManager::SetLevelProgress(int32_t progress) { PrefsStore::SetInt(Text(kLevelProgress), progress); }
int32_t SaveStateManager::GetLevelProgress() { return GetIntOrZero(Text(kLevelProgress)); }
bool SaveStateManager::HasMapSelection() { return PrefsStore::HasKey(Text(kMapSelection)); }
// Read as text, with no check of the entry's kind. HasMapSelection tells whether a selection was
// stored at all.
SaveStateManager::Str SaveStateManager::GetMapSelection() { return PrefsStore::GetString(Text(kMapSelection)); }
void SaveStateManager::SetMapSelection(const Str& selection) { PrefsStore::SetString(Text(kMapSelection), selection); }
void SaveStateManager::SetSelectionIndex(int32_t index) { PrefsStore::SetInt(Text(kSelectionIndex), index); }
// Index 0 can be a stored choice, so absence reads as -1, which is also the result after
// DeleteSelectionIndex.
int32_t SaveStateManager::GetSelectionIndex() { return GetIntOrMinusOne(Text(kSelectionIndex)); }
void SaveStateManager::DeleteSelectionIndex() { PrefsStore::DeleteKey(Text(kSelectionIndex)); }
// This getter can write: with no usable entry it stores true before returning it.
bool SaveStateManager::IsMusicEnabled() { return GetFlagOrWriteTrue(Text(kMusicEnabled)); }
void SaveStateManager::SetMusicEnabled(bool enabled) { PrefsStore::SetBool(Text(kMusicEnabled), enabled); }
bool SaveStateManager::IsSoundEnabled() { return GetFlagOrWriteTrue(Text(kSoundEnabled)); }
void SaveStateManager::SetSoundEnabled(bool enabled) { PrefsStore::SetBool(Text(kSoundEnabled), enabled); }
void SaveStateManager::SetSummaryFirst(int32_t value) { PrefsStore::SetInt(Text(kSummaryFirst), value); }
int32_t SaveStateManager::GetSummaryFirst() { return GetIntOrZero(Text(kSummaryFirst)); }
void SaveStateManager::SetSummarySecond(int32_t value) { PrefsStore::SetInt(Text(kSummarySecond), value); }
int32_t SaveStateManager::GetSummarySecond() { return GetIntOrZero(Text(kSummarySecond)); }
SaveStateManager::Str SaveStateManager::GetEncounteredList() { return PrefsStore::GetString(EncounteredListKey()); }
void SaveStateManager::SetEncounteredList(const Str& list) { PrefsStore::SetString(EncounteredListKey(), list); }

// The order of the ids matters, and a pair is unique only while the ids hold no "_": "a_b" with
// "c" and "a" with "b_c" both give "a_b_c".
SaveStateManager::Str SaveStateManager::JoinIds(const Str& a, const Str& b) {
    return Text(Utf8(a) + kPairSeparator + Utf8(b));
}

// For callers that hold the two ids apart; it joins them and leaves the format to PlanetResultKey.
SaveStateManager::Str SaveStateManager::PlanetResultKeyFor(const Str& sectorId, const Str& planetId) {
    return PlanetResultKey(JoinIds(sectorId, planetId));
}

// Expects an id already joined by JoinIds. A bare planet id would give a well-formed key that no
// saved result uses.
SaveStateManager::Str SaveStateManager::PlanetResultKey(const Str& joinedId) {
    return Text(kPlanetPrefix + Utf8(joinedId) + kResultSuffix);
}

SaveStateManager::Str SaveStateManager::PlanetSecondResultKey(const Str& joinedId) {
    return Text(kPlanetPrefix + Utf8(joinedId) + kSecondResultSuffix);
}

// Unlike the two result keys above, this one takes the separate ids and joins them itself.
SaveStateManager::Str SaveStateManager::PlanetUnlockedKey(const Str& sectorId, const Str& planetId) {
    return Text(kPlanetPrefix + Utf8(JoinIds(sectorId, planetId)) + kUnlockedSuffix);
}

// Locking stores false and keeps the entry. Only that direction is logged; unlocking is silent.
void SaveStateManager::SetPlanetUnlocked(const Str& sectorId, const Str& planetId, bool value) {
    if (!value) LogLine("SaveStateManager: locking planet " + Utf8(planetId) + " again");
    PrefsStore::SetBool(PlanetUnlockedKey(sectorId, planetId), value);
}

// A planet with no entry reads as locked.
bool SaveStateManager::IsPlanetUnlocked(const Str& sectorId, const Str& planetId) {
    return GetFlag(PlanetUnlockedKey(sectorId, planetId));
}

void SaveStateManager::SavePlanetResults(const Str& sectorId, const Str& planetId, int32_t bestScore, int32_t stars) {
    // Joined once, so the event and both entries name the planet in the same way.
    const Str joined = JoinIds(sectorId, planetId);
    // The event goes out before anything is stored and carries the score as text; the stars are
    // not part of it.
    AnalyticsManager::LogEvent(Text(kPlanetResultEvent), joined, Text(std::to_string(bestScore)));
    PrefsStore::SetInt(PlanetResultKey(joined), bestScore);
    PrefsStore::SetInt(PlanetSecondResultKey(joined), stars);
}

// Returns 0 both for a stored score of 0 and for no score; HasPlanetResult separates the two.
int32_t SaveStateManager::GetPlanetResult(const Str& sectorId, const Str& planetId) {
    return GetIntOrZero(PlanetResultKeyFor(sectorId, planetId));
}

// Tests existence only, so an entry of the wrong kind gives true here while GetPlanetResult
// returns 0.
bool SaveStateManager::HasPlanetResult(const Str& sectorId, const Str& planetId) {
    return PrefsStore::HasKey(PlanetResultKeyFor(sectorId, planetId));
}

// Removes the score alone. The stars and the unlocked flag have keys of their own and stay.
void SaveStateManager::DeletePlanetResult(const Str& sectorId, const Str& planetId) {
    PrefsStore::DeleteKey(PlanetResultKeyFor(sectorId, planetId));
}

int32_t SaveStateManager::GetPlanetSecondResult(const Str& sectorId, const Str& planetId) {
    return GetIntOrZero(PlanetSecondResultKey(JoinIds(sectorId, planetId)));
}

// Still true after SetOwned stored false, whereas IsOwned needs a stored true.
bool SaveStateManager::HasOwnedFlag(const Str& weaponId) { return PrefsStore::HasKey(Text(Utf8(weaponId) + kOwnedText)); }
bool SaveStateManager::IsOwned(const Str& weaponId) { return GetFlag(Text(Utf8(weaponId) + kOwnedText)); }
void SaveStateManager::SetOwned(const Str& weaponId, bool owned) {
    PrefsStore::SetBool(Text(Utf8(weaponId) + kOwnedText), owned);
}
// The text comes before the id here, so this never touches the flag that SetOwned writes for a
// weapon of the same id.
void SaveStateManager::SetCatalogueOwned(const Str& catalogueId, bool owned) {
    PrefsStore::SetBool(Text(kOwnedText + Utf8(catalogueId)), owned);
}
bool SaveStateManager::IsCatalogueOwned(const Str& catalogueId) { return GetFlag(Text(kOwnedText + Utf8(catalogueId))); }
// Builds the same key as IsCatalogueOwned, so it sees what SetCatalogueOwned stored.
bool SaveStateManager::IsOwnedPrefixed(const Str& itemId) { return GetFlag(Text(kOwnedText + Utf8(itemId))); }

// For "w1" the key is "w1.level". A stored 3 returns 3 whatever create says; with nothing stored
// the result is 0 or -1, depending on create.
int32_t SaveStateManager::GetUpgradeLevel(const Str& levelId, bool create) {
    const Str key = Text(Utf8(levelId) + kLevelSuffix);
    if (HasIntegerKey(key)) return PrefsStore::GetInt(key);
    // The store is left untouched on this path, so asking about a level does not bring it into
    // being.
    if (!create) return -1;
    // Once this is stored, later calls return 0 even without create. An entry of the wrong kind is
    // also replaced here.
    PrefsStore::SetInt(key, 0);
    return 0;
}

void SaveStateManager::SetUpgradeLevel(const Str& levelId, int32_t level) {
    PrefsStore::SetInt(Text(Utf8(levelId) + kLevelSuffix), level);
}

// Each weapon has its own flag, and nothing here keeps the selection down to one weapon.
bool SaveStateManager::IsSelected(const Str& weaponId) { return GetFlag(Text(Utf8(weaponId) + kSelectedSuffix)); }
void SaveStateManager::SetSelected(const Str& weaponId, bool selected) {
    PrefsStore::SetBool(Text(Utf8(weaponId) + kSelectedSuffix), selected);
}
int32_t SaveStateManager::GetCoins() { return GetIntOrZero(Text(kCoins)); }
// Stores the new total, not a change to it: adding 10 to 50 coins means passing 60.
void SaveStateManager::SetCoins(int32_t coins) { PrefsStore::SetInt(Text(kCoins), coins); }
int32_t SaveStateManager::GetSlotCount() { return GetIntOrMinusOne(Text(kSlotCount)); }
void SaveStateManager::SetSlotCount(int32_t count) { PrefsStore::SetInt(Text(kSlotCount), count); }
int32_t SaveStateManager::GetLives() { return GetIntOrZero(Text(kLives)); }
void SaveStateManager::SetLives(int32_t lives) { PrefsStore::SetInt(Text(kLives), lives); }

// The id comes first here, as in "kills.count", while GetCounter puts its text in front, as in
// "counter.kills". The two never share an entry for the same id.
int32_t SaveStateManager::GetProgressCount(const Str& objectiveKey) {
    return GetIntOrZero(Text(Utf8(objectiveKey) + kCountSuffix));
}
void SaveStateManager::SetProgressCount(const Str& objectiveKey, int32_t count) {
    PrefsStore::SetInt(Text(Utf8(objectiveKey) + kCountSuffix), count);
}
int32_t SaveStateManager::GetCounter(const Str& id) { return GetIntOrZero(Text(kCounterPrefix + Utf8(id))); }
void SaveStateManager::SetCounter(const Str& id, int32_t count) { PrefsStore::SetInt(Text(kCounterPrefix + Utf8(id)), count); }
void SaveStateManager::SetMarkedFlag(const Str& id, bool value) { PrefsStore::SetBool(Text(kMarkedPrefix + Utf8(id)), value); }

bool SaveStateManager::HasKey(const Str& key) { return PrefsStore::HasKey(key); }
// The kind is checked first, so GetBool is not reached for an absent or wrong-kind entry and the
// result is false.
bool SaveStateManager::GetFlag(const Str& key) { return HasIntegerKey(key) && PrefsStore::GetBool(key); }

// Takes the finished key, adding no prefix or suffix, and logs the change before storing it.
void SaveStateManager::SetFlagLogged(const Str& key, bool value) {
    LogLine("SaveStateManager: flag " + Utf8(key) + " set to " + (value ? "True" : "False"));
    PrefsStore::SetBool(key, value);
}

// Differs from GetIntOrZero only in the fallback: use this one where 0 is a meaningful stored
// value. A stored -1 cannot be told from absence.
int32_t SaveStateManager::GetIntOrMinusOne(const Str& key) { return HasIntegerKey(key) ? PrefsStore::GetInt(key) : -1; }
int32_t SaveStateManager::GetIntOrZero(const Str& key) { return HasIntegerKey(key) ? PrefsStore::GetInt(key) : 0; }

// A false stored by the player's setting is an integer entry and returns above the write, so the
// default never overrides it. An entry of the wrong kind is overwritten with true, which also ends
// its warnings.
bool SaveStateManager::GetFlagOrWriteTrue(const Str& key) {
    if (HasIntegerKey(key)) return PrefsStore::GetBool(key);
    PrefsStore::SetBool(key, true);
    return true;
}

}  // namespace Game

// Makes the key field and the public static methods known to the script runtime, with their
// parameter names. The private helpers are left out, so a new public method needs its own line
// here.
ORVEX_REGISTER(Game::SaveStateManager, Game::kGameImage, "", "SaveStateManager") {
    c.field(ORVEX_FIELD(Public, encounteredListKey))
     .method(ORVEX_STATIC_METHOD(Public, MarkProgressCreated)).method(ORVEX_STATIC_METHOD(Public, HasProgress))
     .method(ORVEX_STATIC_METHOD(Public, ClearProgressCreated))
     .method(ORVEX_STATIC_METHOD(Public, SetProgressStage), {"stage"}).method(ORVEX_STATIC_METHOD(Public, GetProgressStage))
     .method(ORVEX_STATIC_METHOD(Public, DeleteProgressStage))
     .method(ORVEX_STATIC_METHOD(Public, SetProgressCounter), {"counter"})
     .method(ORVEX_STATIC_METHOD(Public, SetLevelProgress), {"progress"}).method(ORVEX_STATIC_METHOD(Public, GetLevelProgress))
     .method(ORVEX_STATIC_METHOD(Public, HasMapSelection)).method(ORVEX_STATIC_METHOD(Public, GetMapSelection))
     .method(ORVEX_STATIC_METHOD(Public, SetMapSelection), {"selection"})
     .method(ORVEX_STATIC_METHOD(Public, SetSelectionIndex), {"index"}).method(ORVEX_STATIC_METHOD(Public, GetSelectionIndex))
     .method(ORVEX_STATIC_METHOD(Public, DeleteSelectionIndex))
     .method(ORVEX_STATIC_METHOD(Public, IsMusicEnabled)).method(ORVEX_STATIC_METHOD(Public, SetMusicEnabled), {"enabled"})
     .method(ORVEX_STATIC_METHOD(Public, IsSoundEnabled)).method(ORVEX_STATIC_METHOD(Public, SetSoundEnabled), {"enabled"})
     .method(ORVEX_STATIC_METHOD(Public, SetSummaryFirst), {"value"}).method(ORVEX_STATIC_METHOD(Public, GetSummaryFirst))
     .method(ORVEX_STATIC_METHOD(Public, SetSummarySecond), {"value"}).method(ORVEX_STATIC_METHOD(Public, GetSummarySecond))
     .method(ORVEX_STATIC_METHOD(Public, GetEncounteredList)).method(ORVEX_STATIC_METHOD(Public, SetEncounteredList), {"list"})
     .method(ORVEX_STATIC_METHOD(Public, JoinIds), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, PlanetResultKeyFor), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, PlanetResultKey), {"joinedId"})
     .method(ORVEX_STATIC_METHOD(Public, PlanetSecondResultKey), {"joinedId"})
     .method(ORVEX_STATIC_METHOD(Public, PlanetUnlockedKey), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, SetPlanetUnlocked), {"sectorId", "planetId", "value"})
     .method(ORVEX_STATIC_METHOD(Public, IsPlanetUnlocked), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, SavePlanetResults), {"sectorId", "planetId", "bestScore", "stars"})
     .method(ORVEX_STATIC_METHOD(Public, GetPlanetResult), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, HasPlanetResult), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, DeletePlanetResult), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, GetPlanetSecondResult), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, HasOwnedFlag), {"weaponId"}).method(ORVEX_STATIC_METHOD(Public, IsOwned), {"weaponId"})
     .method(ORVEX_STATIC_METHOD(Public, SetOwned), {"weaponId", "owned"})
     .method(ORVEX_STATIC_METHOD(Public, SetCatalogueOwned), {"catalogueId", "owned"})
     .method(ORVEX_STATIC_METHOD(Public, IsCatalogueOwned), {"catalogueId"})
     .method(ORVEX_STATIC_METHOD(Public, IsOwnedPrefixed), {"itemId"})
     .method(ORVEX_STATIC_METHOD(Public, GetUpgradeLevel), {"levelId", "create"})
     .method(ORVEX_STATIC_METHOD(Public, SetUpgradeLevel), {"levelId", "level"})
     .method(ORVEX_STATIC_METHOD(Public, IsSelected), {"weaponId"})
     .method(ORVEX_STATIC_METHOD(Public, SetSelected), {"weaponId", "selected"})
     .method(ORVEX_STATIC_METHOD(Public, GetCoins)).method(ORVEX_STATIC_METHOD(Public, SetCoins), {"coins"})
     .method(ORVEX_STATIC_METHOD(Public, GetSlotCount)).method(ORVEX_STATIC_METHOD(Public, SetSlotCount), {"count"})
     .method(ORVEX_STATIC_METHOD(Public, GetLives)).method(ORVEX_STATIC_METHOD(Public, SetLives), {"lives"})
     .method(ORVEX_STATIC_METHOD(Public, GetProgressCount), {"objectiveKey"})
     .method(ORVEX_STATIC_METHOD(Public, SetProgressCount), {"objectiveKey", "count"})
     .method(ORVEX_STATIC_METHOD(Public, GetCounter), {"id"}).method(ORVEX_STATIC_METHOD(Public, SetCounter), {"id", "count"})
     .method(ORVEX_STATIC_METHOD(Public, SetMarkedFlag), {"id", "value"})
     .method(ORVEX_STATIC_METHOD(Public, HasKey), {"key"}).method(ORVEX_STATIC_METHOD(Public, GetFlag), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, SetFlagLogged), {"key", "value"})
     .method(ORVEX_STATIC_METHOD(Public, GetIntOrMinusOne), {"key"});
}
