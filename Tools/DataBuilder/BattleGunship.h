// The gunship group of the battle's prefabs: the gunship with its three weapon pods and their
// muzzles and its shield of three plates whose crack texture shows the hits taken; the hatch and
// the hatch boss (BattleHatches.h). The group's assets and prefabs live in level 0's shared assets
// from kGunshipGroupPathID.
#pragma once
#include "Tools/DataBuilder/BattleHatches.h"

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
struct BattleAssets;
struct BattleEffects;
struct BattleEnemyShots;

struct BattleGunship {
    GameObject* gunship = nullptr;
    BattleHatches hatches;
};

// The straight volley fires the game's enemy shell `enemyShot`, the curving volley the shooters'
// bomb and the sweep carries their beam; the shield answers a stopped shot with the hit effect.
// False, logged, when a part of the group cannot be made.
bool AddBattleGunship(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& enemyShot, const BattleEnemyShots& shots, const BattleEffects& effects, BattleGunship& made);
