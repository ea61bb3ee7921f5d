/*
 * Builds a two-level lookup, sectors by id and each sector's planets by id, and answers queries
 * from it. Build first adds the sectors and planets, restoring saved state on the way, and then
 * links neighbours in a second pass. Planets are found by both ids, by planet id alone, or by a
 * path that joins the two. The table and the current planet are static, so all callers share them.
 */
#include "Managed/Game/PlanetTable.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/SectorDataVO.h"
#include "Managed/Game/SectorListVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Paths and the saved planet pair keys join ids with it, so no id may contain it.
constexpr char16_t kPathSeparator = u'_';

bool HasSeparator(const ScriptRef<ScriptString>& id) {
    // A missing id is refused by the same test, since it could not serve as a key.
    return !id || System::String::IndexOf(id, kPathSeparator) >= 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void PlanetTable::EnsureStaticFields() {
    // The table doubles as the mark that the statics are made. The lookups call this too, so one
    // that comes before Build meets an empty table and not a null one.
    if (sectors) return;
    sectors = New<Sectors>();
    pathSeparators = System::CharArray::Create(1);
    (*pathSeparators)[0] = kPathSeparator;
}

void PlanetTable::Build(const ScriptRef<SectorListVO>& container) {
    EnsureStaticFields();
    for (ScriptRef<SectorDataVO> sector : *container->sectors) {
        if (HasSeparator(sector->id)) {
            LogErrorLine("PlanetTable: refusing sector '" + ToUtf8(sector->id) + "': ids must not contain '_'");
            // The planets of a refused sector are skipped with it.
            continue;
        }
        sectors->Add(sector->id, sector);
        for (ScriptRef<PlanetDataVO> planet : *sector->planetList) AddPlanet(sector, planet);
    }
    // A path may name a planet of a sector further down the list, so linking inside the first loop
    // would report it as unknown.
    for (auto entry : *sectors)
        for (auto planet : *entry.Value->planets) ResolveNeighbours(planet.Value);
}

void PlanetTable::AddPlanet(const ScriptRef<SectorDataVO>& sector, const ScriptRef<PlanetDataVO>& planet) {
    if (HasSeparator(planet->id)) {
        LogErrorLine("PlanetTable: refusing planet '" + ToUtf8(planet->id) + "' of sector '" + ToUtf8(sector->id) +
                     "': ids must not contain '_'");
        return;
    }
    // Must come before Load and SetUnlocked, which pass sectorId to the save.
    planet->sectorName = sector->name;
    planet->sectorId = sector->id;
    if (planet->scoreThresholds) planet->score->SetThresholds(planet->scoreThresholds);
    // Every planet restores its saved state, with or without thresholds.
    planet->Load();
    // The first planet accepted becomes the current one and is unlocked whatever its save says.
    if (!currentPlanet) {
        currentPlanet = planet;
        planet->SetUnlocked(true);
    }
    sector->planets->Add(planet->id, planet);
    ObjectiveManager::Instance()->RegisterDefinitions(planet);
    // Registered after Load, so the record already holds the saved best score.
    LevelManager::RegisterRecord(sector->id, planet->id, planet->score);
}

void PlanetTable::ResolveNeighbours(const ScriptRef<PlanetDataVO>& planet) {
    for (Str reference : *planet->neighbourIds) {
        ScriptRef<PlanetDataVO> neighbour = FindPlanetByPath(reference);
        if (neighbour) {
            // The link goes one way: the neighbour does not get this planet in its own list.
            // Unknown references are skipped, so neighbours can be shorter than neighbourIds.
            planet->neighbours->Add(neighbour);
            continue;
        }
        LogWarningLine("PlanetTable: planet '" + ToUtf8(planet->id) + "' names the unknown neighbour '" +
                       ToUtf8(reference) + "'");
    }
}

ScriptRef<PlanetDataVO> PlanetTable::GetPlanet(const Str& sectorId, const Str& planetId) {
    EnsureStaticFields();
    // For ids known to be in the table; use the Find methods where a planet may be missing, as
    // they answer with null.
    return sectors->get_Item(sectorId)->planets->get_Item(planetId);
}

ScriptRef<PlanetDataVO> PlanetTable::FindPlanetById(const Str& planetId) {
    EnsureStaticFields();
    ScriptRef<PlanetDataVO> found;
    for (auto entry : *sectors)
        if (entry.Value->planets->TryGetValue(planetId, found)) return found;
    return nullptr;
}

ScriptRef<PlanetDataVO> PlanetTable::FindPlanetByPath(const Str& path) {
    EnsureStaticFields();
    if (!path) return nullptr;
    ScriptRef<System::StringArray> parts = System::String::Split(path, pathSeparators);
    // "a_b" means planet b of sector a; "a" splits into one part and "a_b_c" into three, and both
    // give null.
    if (parts->GetLength() != 2) return nullptr;
    ScriptRef<SectorDataVO> sector;
    ScriptRef<PlanetDataVO> planet;
    if (!sectors->TryGetValue(parts->Get(0), sector) || !sector->planets->TryGetValue(parts->Get(1), planet)) return nullptr;
    return planet;
}

ScriptRef<PlanetDataVO> PlanetTable::get_CurrentPlanet() { return currentPlanet; }
ScriptRef<PlanetDataVO> PlanetTable::GetCurrentPlanet() { return currentPlanet; }
void PlanetTable::set_CurrentPlanet(const ScriptRef<PlanetDataVO>& planet) { currentPlanet = planet; }

void PlanetTable::UnlockNeighbours(const Str& sectorId, const Str& planetId) {
    for (ScriptRef<PlanetDataVO> neighbour : *GetPlanet(sectorId, planetId)->neighbours) {
        // The first call for a planet unlocks its neighbour and marks it unseen; a second call
        // finds it unlocked and marks it seen.
        if (neighbour->IsUnlocked()) {
            neighbour->seen = true;
            continue;
        }
        neighbour->SetUnlocked(true);
        neighbour->seen = false;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::PlanetTable, Game::kGameImage, "", "PlanetTable") {
    c.field(ORVEX_FIELD(Public, sectors)).field(ORVEX_FIELD(Public, currentPlanet))
     .field(ORVEX_FIELD(Public, pathSeparators))
     .method(ORVEX_METHOD(Public, Build), {"container"})
     .method(ORVEX_STATIC_METHOD(Public, GetPlanet), {"sectorId", "planetId"})
     .method(ORVEX_STATIC_METHOD(Public, FindPlanetById), {"planetId"})
     .method(ORVEX_STATIC_METHOD(Public, FindPlanetByPath), {"path"})
     .method(ORVEX_STATIC_METHOD(Public, get_CurrentPlanet)).method(ORVEX_STATIC_METHOD(Public, GetCurrentPlanet))
     .method(ORVEX_STATIC_METHOD(Public, set_CurrentPlanet), {"planet"})
     .method(ORVEX_STATIC_METHOD(Public, UnlockNeighbours), {"sectorId", "planetId"});
}
