// The player's weapons as the game data registry finds them: every kind's prefab at its three tiers
// (muzzle, aim pivot, the fire clip on the weapon's animation, charges, interval, the fire input
// it hears, and what the kind adds: spread lists, the gatling's barrel and particles, the capture
// effects, the remote bomb's explosions) and the shots they fire, loaded as resources by the paths
// the weapon records name.
#pragma once
#include <vector>

class BuildObjectTable;
class BuildObjects;
class BuildScripts;
class GameObject;
struct BattleAssets;
struct BattlePrefabs;

enum class WeaponKind { Plain, Blaster, Spread, RemoteBomb, Capture, Homing, Gatling, Count };
inline constexpr int kWeaponKindCount = static_cast<int>(WeaponKind::Count);
inline constexpr int kWeaponTierCount = 3;

struct BattleWeapons {
    GameObject* tiers[kWeaponKindCount][kWeaponTierCount] = {};
    // What the weapons spawn from the projectile pool.
    std::vector<GameObject*> pooled;
};

// Places the weapons' clips and prefabs in level 0's shared assets from the weapons' path-ID base,
// preloads them with the level and registers each tier under its resource path; fills
// `prefabs.weapons`. The blaster fires the battle's blaster shot. False, logged, on a failure.
bool AddBattleWeapons(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, const BattleAssets& assets,
                      BattlePrefabs& prefabs);
