// One planet of the game data: its ids, neighbour links, objectives, score and unlocked flag,
// with the planet's own copy of its best score in the preferences. A record of the configuration:
// what the table fills in, the score and the saved or session state are not written.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class ObjectiveDef;
class LevelScoreRecord;
class ScoreThresholdVO;

class PlanetDataVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PlanetDataVO);
public:
    using Str = ScriptRef<ScriptString>;
    using Planets = System::List<ScriptRef<PlanetDataVO>>;
    static inline Str scorePrefix;
    Str id;
    Str sectorId;
    Str sectorName;
    Str name;
    ScriptRef<System::List<Str>> neighbourIds;
    ScriptRef<System::List<ScriptRef<ObjectiveDef>>> objectives;
    ScriptRef<System::List<ScriptRef<ScoreThresholdVO>>> scoreThresholds;
    ScriptRef<Planets> neighbours;
    ScriptRef<LevelScoreRecord> score;
    bool unlocked;
    bool seen;

    void ctor();
    void SetUnlocked(bool value);
    bool IsUnlocked();
    void Load();
    void SaveScore();
    void LoadScore();
    // Files the objectives with the objective manager again when it has lost them (its lists were
    // cleared), so the briefing lists what the level will draw from.
    void UpdateObjectives();
    Str ShortId();
    Str ToString() override;
    // A diagnostic round trip of the saved best score.
    void SelfTest();

private:
    static Str ScoreKey(const Str& planetId);
};

}  // namespace Game
