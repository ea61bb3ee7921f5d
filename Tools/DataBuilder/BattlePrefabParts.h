// The pieces the battle's prefabs are made of, shared by every group of them: trigger bodies,
// enemy roots with their model child, shots, cube parts, sphere colliders, and where each group's
// objects sit in level 0's shared assets.
#pragma once
#include <vector>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tools/DataBuilder/BattleFigures.h"

class BuildObjectTable;
class GameObject;
class Material;
class MeshRenderer;
class Object;
class SceneBuild;
class SphereCollider;
struct BattleAssets;
namespace OrvexEngine { class GameObject; class Transform; }

// Each group of the battle's content past its first prefabs keeps its assets from its base path ID
// on and its prefabs' objects from base + kBattleGroupPrefabOffset, in level 0's shared assets.
inline constexpr int kBattleGroupPrefabOffset = 1000;
// How far above an enemy its reward score rises from: clear of the death burst at its place.
inline constexpr float kEnemyScorePopupHeight = 4.0f;
inline constexpr int kShooterGroupPathID = 20000;
inline constexpr int kGunshipGroupPathID = 30000;
inline constexpr int kModuleGroupPathID = 40000;
inline constexpr int kWeaponGroupPathID = 50000;
inline constexpr int kModelGroupPathID = 60000;
inline constexpr int kEffectGroupPathID = 70000;

// The radius of the planet the battle is played round, about the world's origin.
inline constexpr float kPlanetRadius = 30.0f;

// A trigger sphere on a kinematic body, so that shots and pickups report touching it without the
// solver pushing them about; false, logged, when it cannot be placed.
bool AddTriggerBody(SceneBuild& scene, GameObject& object, float radius);
// The enemy's root that the spawner places on the planet, a trigger body, and its model child
// (returned in `model`) that the enemy's clips play on, with the relay their events call. The
// model is a skinned figure of the look on bones below it; a shooter's has the upper-body bone its
// attack layer animates. Null, logged, when it cannot be made.
GameObject* AddEnemyRoot(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, bool shooter,
                         GameObject*& model, EnemyLook look = EnemyLook::Standard);
// A shot: a trigger body showing a sphere of `colour`; null, logged, when it cannot be made.
GameObject* AddShot(SceneBuild& scene, const BattleAssets& assets, const char* name, float size, Material& colour);
// The player shot's contact sphere, a child on the shield contact layer: its trigger finds the
// enemies, the sphere meets the enemy shields' plates, which nothing else touches. False, logged,
// when it cannot be placed.
bool AddShieldContact(SceneBuild& scene, GameObject& shot);
// A child of `parent` at `at` showing a cube of `size` in `look`; null, logged, when it cannot be made.
GameObject* AddCubePart(SceneBuild& scene, const BattleAssets& assets, GameObject& parent, const char* name, const Vector3f& at,
                        const Vector3f& size, Material& look);
// A sphere collider of `radius` on the object, a trigger or solid, switched on or off; null, logged,
// when it cannot be placed.
SphereCollider* AddSphereCollider(SceneBuild& scene, GameObject& object, float radius, bool trigger, bool enabled);
// The script side of the object's transform, for a script field that refers to it.
ScriptRef<OrvexEngine::Transform> TransformHandle(GameObject& object);
// The script side of the object itself, likewise.
ScriptRef<OrvexEngine::GameObject> ObjectHandle(GameObject& object);
// A spawn pool on an object of its own, named `name` + "Pool", under the pool name `name`, that
// makes `preload` of each prefab up front; false, logged, when it cannot be placed.
bool AddSpawnPool(SceneBuild& scene, const char* name, const std::vector<GameObject*>& prefabs, int preload);
// The object's own mesh renderer, or null.
MeshRenderer* RendererOf(GameObject& object);
// Adds the objects to level 0's preloaded assets; false when the level's shared assets have no
// PreloadData first.
bool AddToLevelPreload(const BuildObjectTable& table, const std::vector<Object*>& objects);
