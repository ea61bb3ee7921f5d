// What the shooting enemy kinds share when they fire: the pool their shots come from, the roll
// they aim by, and the spawning and launching of the four shot kinds they throw.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptString;
namespace OrvexEngine { class GameObject; class Transform; }

namespace Game {

class EnemyBeam;

// The pool every enemy shot comes from and goes back to: the shooters' shared pool name.
ScriptString* EnemyShotPoolName();
// The z Euler angle of the enemy's transform, degrees.
float EnemyRoll(const ScriptRef<OrvexEngine::Transform>& enemy);
// The muzzle's parent's rotation, else the muzzle's own.
OrvexEngine::Quaternion ParentRotation(const ScriptRef<OrvexEngine::Transform>& muzzle);
// An instance of the prefab (an object or its transform) from the shot pool, else none (logged).
ScriptRef<OrvexEngine::Transform> SpawnEnemyShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position,
                                                 OrvexEngine::Quaternion rotation);
ScriptRef<OrvexEngine::Transform> SpawnEnemyShot(const ScriptRef<OrvexEngine::GameObject>& prefab, OrvexEngine::Vector3 position,
                                                 OrvexEngine::Quaternion rotation);
// Spawns the prefab and launches its straight shell at the angle; a spawned object without one
// stays unlaunched.
void FireStraightShot(const ScriptRef<OrvexEngine::Transform>& prefab, const ScriptRef<OrvexEngine::Transform>& at, float angle);
// Spawns the prefab at the position and launches its shell facing the way the mirror flag says
// (the fixed pair shot); a spawned object without one stays unlaunched.
void FireMirroredShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                      bool mirrored, float angle);
// Spawns the prefab at the position and launches its curving shot with the side flag; `turned`
// turns it about its up axis first, as the right-hand shot of a pair is.
void FireCurvingShot(const ScriptRef<OrvexEngine::Transform>& prefab, OrvexEngine::Vector3 position, OrvexEngine::Quaternion rotation,
                     bool side, float angle, bool turned = false);
// Spawns the carried beam at `anchor` under `parent`, or none when the prefab has no beam (logged).
ScriptRef<EnemyBeam> SpawnCarriedBeam(const ScriptRef<OrvexEngine::Transform>& prefab, const ScriptRef<OrvexEngine::Transform>& anchor,
                                      const ScriptRef<OrvexEngine::Transform>& parent);
// Sets the carried beam off from `anchor` for the enemy: the enemy's x Euler angle, the anchor's
// local rotation and the enemy's name as the beam's loop key.
void LaunchCarriedBeam(const ScriptRef<EnemyBeam>& beam, const ScriptRef<OrvexEngine::Transform>& enemy,
                       const ScriptRef<OrvexEngine::Transform>& anchor);
// Hands a shot back to the shot pool.
void ReturnEnemyShot(const ScriptRef<OrvexEngine::Transform>& shot);

}  // namespace Game
