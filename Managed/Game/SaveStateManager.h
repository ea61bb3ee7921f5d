// Every value the game keeps between runs, one preferences entry each, under keys built here
// only; reads go to the store every time and writes are saved at once.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

// Static accessors over the preferences store, so callers need no instance and mostly pass plain
// ids, not key texts. Single values have a fixed key; those of planets, weapons and objectives
// derive theirs from the ids given. Integer and flag getters return a fixed fallback when no
// integer entry is found, and the Has methods tell whether an entry exists. Setters store what
// they are given, without a range check or a comparison with the old value.
class SaveStateManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SaveStateManager);
public:
    using Str = ScriptRef<ScriptString>;
    // Null until the encountered list is first read or written, then kept for the rest of the run.
    static inline Str encounteredListKey;

    // Paired with HasProgress and ClearProgressCreated; the three work on one entry.
    static void MarkProgressCreated();
    static bool HasProgress();
    static void ClearProgressCreated();
    static void SetProgressStage(int32_t stage);
    static int32_t GetProgressStage();
    static void DeleteProgressStage();
    static void SetProgressCounter(int32_t counter);
    static void SetLevelProgress(int32_t progress);
    static int32_t GetLevelProgress();
    // Ask this before GetMapSelection when a missing selection needs handling of its own.
    static bool HasMapSelection();
    static Str GetMapSelection();
    static void SetMapSelection(const Str& selection);
    static void SetSelectionIndex(int32_t index);
    static int32_t GetSelectionIndex();
    static void DeleteSelectionIndex();
    static bool IsMusicEnabled();
    static void SetMusicEnabled(bool enabled);
    static bool IsSoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static void SetSummaryFirst(int32_t value);
    static int32_t GetSummaryFirst();
    static void SetSummarySecond(int32_t value);
    static int32_t GetSummarySecond();
    static Str GetEncounteredList();
    static void SetEncounteredList(const Str& list);

    static Str JoinIds(const Str& a, const Str& b);
    static Str PlanetResultKeyFor(const Str& sectorId, const Str& planetId);
    static Str PlanetResultKey(const Str& joinedId);
    static Str PlanetSecondResultKey(const Str& joinedId);
    static Str PlanetUnlockedKey(const Str& sectorId, const Str& planetId);
    static void SetPlanetUnlocked(const Str& sectorId, const Str& planetId, bool value);
    static bool IsPlanetUnlocked(const Str& sectorId, const Str& planetId);
    // Overwrites both results even when the new ones are lower, so the caller decides what counts
    // as best.
    static void SavePlanetResults(const Str& sectorId, const Str& planetId, int32_t bestScore, int32_t stars);
    static int32_t GetPlanetResult(const Str& sectorId, const Str& planetId);
    static bool HasPlanetResult(const Str& sectorId, const Str& planetId);
    static void DeletePlanetResult(const Str& sectorId, const Str& planetId);
    static int32_t GetPlanetSecondResult(const Str& sectorId, const Str& planetId);

    // Separates a weapon never recorded from one recorded as not owned.
    static bool HasOwnedFlag(const Str& weaponId);
    static bool IsOwned(const Str& weaponId);
    static void SetOwned(const Str& weaponId, bool owned);
    static void SetCatalogueOwned(const Str& catalogueId, bool owned);
    static bool IsCatalogueOwned(const Str& catalogueId);
    static bool IsOwnedPrefixed(const Str& itemId);
    // Pass create as false to ask without side effects; -1 then means no level is stored.
    static int32_t GetUpgradeLevel(const Str& levelId, bool create);
    static void SetUpgradeLevel(const Str& levelId, int32_t level);
    static bool IsSelected(const Str& weaponId);
    // Changes this weapon's flag alone, so moving the selection takes another call to clear the
    // old one.
    static void SetSelected(const Str& weaponId, bool selected);
    static int32_t GetCoins();
    static void SetCoins(int32_t coins);
    // -1 when none is stored.
    static int32_t GetSlotCount();
    static void SetSlotCount(int32_t count);
    static int32_t GetLives();
    static void SetLives(int32_t lives);
    static int32_t GetProgressCount(const Str& objectiveKey);
    static void SetProgressCount(const Str& objectiveKey, int32_t count);
    static int32_t GetCounter(const Str& id);
    static void SetCounter(const Str& id, int32_t count);
    static void SetMarkedFlag(const Str& id, bool value);

    // Takes the complete key and accepts an entry of any kind, while GetFlag needs an integer.
    static bool HasKey(const Str& key);
    static bool GetFlag(const Str& key);
    static void SetFlagLogged(const Str& key, bool value);
    static int32_t GetIntOrMinusOne(const Str& key);

private:
    // The class's static initialiser: assigns the field on first use.
    static const Str& EncounteredListKey();
    // Suits counts and totals, where nothing stored and 0 mean the same.
    static int32_t GetIntOrZero(const Str& key);
    // The settings flags default to on, and the first read stores that.
    static bool GetFlagOrWriteTrue(const Str& key);
};

}  // namespace Game
