// The level manager in its least form: each planet's score filed under its sector and planet
// ids. The level manager's issue adds selection and the pending progress count.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class PlanetScore;

class LevelManager final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LevelManager);
public:
    using Scores = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<PlanetScore>>;
    static inline ScriptRef<Scores> scores;

    static void RegisterLevel(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId,
                              const ScriptRef<PlanetScore>& score);
    static ScriptRef<PlanetScore> GetScore(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId);
};

}  // namespace Game
