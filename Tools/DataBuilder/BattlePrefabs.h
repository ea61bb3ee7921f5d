// The battle's prefabs, game objects of the level's shared assets that the scene's pools, spawners
// and weapons clone: the walker and the twin shooter with their shots, the blaster's shot, the coin,
// the building block, the hit and death effects, the sound manager and the finger gestures'
// recognizers; and the weapons, which are made after them in a group of their own.
#pragma once
#include "Tools/DataBuilder/BattleEffects.h"
#include "Tools/DataBuilder/BattleShooters.h"
#include "Tools/DataBuilder/BattleWeapons.h"
#include "Tools/DataBuilder/BattleGunship.h"
#include "Tools/DataBuilder/BattleModuleEnemies.h"

class GameObject;
class SceneBuild;
struct BattleAssets;

struct BattlePrefabs {
    GameObject* walker = nullptr;
    GameObject* twinShooter = nullptr;
    GameObject* enemyShot = nullptr;
    GameObject* blasterShot = nullptr;
    GameObject* coin = nullptr;
    GameObject* block = nullptr;
    GameObject* impact = nullptr;
    BattleEffects effects;
    BattleShooters shooters;
    BattleWeapons weapons;
    BattleGunship gunship;
    BattleModuleEnemies modules;
    GameObject* soundManager = nullptr;
    // The per-finger recognizers the HUD hears: motion (down, up, stationary), drag and tap.
    GameObject* fingerMotion = nullptr;
    GameObject* fingerDrag = nullptr;
    GameObject* fingerTap = nullptr;
};

// `prefabs` places its objects in the shared assets; false, logged, when one cannot be made.
bool AddBattlePrefabs(SceneBuild& prefabs, const BattleAssets& assets, BattlePrefabs& made);
