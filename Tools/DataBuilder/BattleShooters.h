// The battle's shooting enemies beyond the twin shooter: the volley shooter that throws bombs, the
// carrier that projects its ground beam, the alternating shooter with four muzzles, the paced
// shooter with its flipped shells and the cycling shooter that fires its cycle of shells in turn,
// each attacking on a timer, with the enemy shots they fire and the clips their attacks play.
#pragma once
#include <vector>

#include "Tools/DataBuilder/BattleEnemyShots.h"

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
struct BattleAssets;

struct BattleShooters {
    GameObject* volley = nullptr;
    GameObject* carrier = nullptr;
    GameObject* alternating = nullptr;
    GameObject* paced = nullptr;
    GameObject* cycling = nullptr;
    BattleEnemyShots shots;

    // The five enemies, in a fixed order.
    std::vector<GameObject*> Enemies() const;
    // The enemies, then their shots and blasts: every prefab the game pool holds of the group.
    std::vector<GameObject*> All() const;
};

// The group's clips go to level 0's shared assets from kShooterGroupPathID on, its prefabs from
// kShooterGroupPathID + kBattleGroupPrefabOffset, and both join the level's preloaded assets;
// false, logged, when one cannot be made.
bool AddBattleShooters(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                       BattleShooters& made);
