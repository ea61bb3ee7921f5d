// The sectors and planets of the game by id: built once from the game data, it restores each
// planet's saved state, resolves the neighbour links and tracks the current planet.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

namespace Game {

class PlanetDataVO;
class SectorDataVO;
class SectorListVO;

class PlanetTable final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PlanetTable);
public:
    using Str = ScriptRef<ScriptString>;
    using Sectors = System::Dictionary<Str, ScriptRef<SectorDataVO>>;
    static inline ScriptRef<Sectors> sectors;
    static inline ScriptRef<PlanetDataVO> currentPlanet;
    static inline ScriptRef<System::CharArray> pathSeparators;

    void Build(const ScriptRef<SectorListVO>& container);
    static ScriptRef<PlanetDataVO> GetPlanet(const Str& sectorId, const Str& planetId);
    static ScriptRef<PlanetDataVO> FindPlanetById(const Str& planetId);
    static ScriptRef<PlanetDataVO> FindPlanetByPath(const Str& path);
    static ScriptRef<PlanetDataVO> get_CurrentPlanet();
    static ScriptRef<PlanetDataVO> GetCurrentPlanet();
    static void set_CurrentPlanet(const ScriptRef<PlanetDataVO>& planet);
    static void UnlockNeighbours(const Str& sectorId, const Str& planetId);

private:
    // The static initialiser: the empty table and the path separator.
    static void EnsureStaticFields();
    static void AddPlanet(const ScriptRef<SectorDataVO>& sector, const ScriptRef<PlanetDataVO>& planet);
    static void ResolveNeighbours(const ScriptRef<PlanetDataVO>& planet);
};

}  // namespace Game
