// The battle's particle effects: the wave director's hit and death bursts, which it spawns from
// the game pool at an enemy and which go back to it when their particles have died. Each is a
// one-shot burst of sparks around a flash that shows for as long as the effect lives: a hit in the
// blaster shot's colour, a death in orange.
#pragma once

class GameObject;
class SceneBuild;
struct BattleAssets;
namespace Game { class WaveDirector; }

struct BattleEffects {
    GameObject* hit = nullptr;
    GameObject* death = nullptr;
};

// `prefabs` places the effects in the shared assets; false, logged, when one cannot be made.
bool AddBattleEffects(SceneBuild& prefabs, const BattleAssets& assets, BattleEffects& made);
// Hands the director its hit and death effects.
void GiveDirectorEffects(Game::WaveDirector& director, const BattleEffects& effects);
