// The tutorial of the first planet's battle: a step list that stands in for the battle's first
// list while a home has not played it, with the steps that teach shooting and clearing a wave.
#pragma once

class BuildObjectTable;
class GameObject;
class SceneBuild;
namespace Game { class MajorWave_Lists; class MinorWaveList; }

// Under `waveObject`, beside `plainList`, whose spawners it runs; false, logged, when a part
// cannot be made.
bool AddBattleTutorial(SceneBuild& scene, const BuildObjectTable& table, GameObject& waveObject, Game::MajorWave_Lists& wave,
                       Game::MinorWaveList& plainList);
