// The gunship group of the battle's prefabs: the gunship with its three weapon pods and their
// muzzles, its curving bomb and the beam its sweep carries, and its shield of three plates whose
// crack texture shows the hits taken; the hatch and the hatch boss (BattleHatches.h). The group's
// assets and prefabs live in level 0's shared assets from kGunshipGroupPathID.
#pragma once
#include "Tools/DataBuilder/BattleHatches.h"

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
struct BattleAssets;
struct BattleEffects;

struct BattleGunship {
    GameObject* gunship = nullptr;
    GameObject* curveShot = nullptr;
    GameObject* beam = nullptr;
    BattleHatches hatches;
};

// The straight volley fires the game's enemy shell `enemyShot`; the shield answers a stopped shot
// with the hit effect, the bomb bursts with the death effect. False, logged, when a part of the
// group cannot be made.
bool AddBattleGunship(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      GameObject& enemyShot, const BattleEffects& effects, BattleGunship& made);
