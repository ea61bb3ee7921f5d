// The player's vehicle: its rig on the planet's surface (the object the drive turns about the
// planet's centre) with the feet its ground rays start from, a skinned model whose chest is the
// upper body the driving clips mix on and whose turret the hurt clip shakes, the four dust systems
// its gaits play and the five one-shot and looping effects of stuns, slow-downs, hits, death and
// respawn, each wired to the vehicle's field of that name.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Vector3.h"

class GameObject;
class SceneBuild;
struct BattleAssets;
namespace Game { class PlayerVehicle; }

// The vehicle at `position` (returned in `vehicle`); null, logged, when it cannot be made.
ScriptRef<Game::PlayerVehicle> AddVehicle(SceneBuild& scene, const BattleAssets& assets, const Vector3f& position, GameObject*& vehicle);
