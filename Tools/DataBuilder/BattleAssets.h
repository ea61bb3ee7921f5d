// The battle's shared assets, made in code: primitive meshes, the battle's own shaders and
// textures, its materials (the planet's ground, the enemies' rim light, additive glows for shots and
// bursts, flat "Diffuse" for the rest), the sound manager's sounds, and the legacy animation clips.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattleShaders.h"
#include "Tools/DataBuilder/BattleSounds.h"
#include "Tools/DataBuilder/BattleTextures.h"
#include "Tools/DataBuilder/SkinnedModels.h"

class BuildObjectTable;
class BuildObjects;
class Material;
class Mesh;
class Object;
class Shader;

struct BattleAssets {
    Mesh* sphere = nullptr;
    Mesh* cube = nullptr;
    Material* planet = nullptr;
    Material* secondPlanet = nullptr;
    Material* vehicle = nullptr;
    Material* enemy = nullptr;
    Material* shot = nullptr;
    Material* coin = nullptr;
    Material* building = nullptr;
    Material* spark = nullptr;
    // The bursts' particles, in the colours of the hit's and the death's flashes.
    Material* hitSparks = nullptr;
    Material* deathSparks = nullptr;
    // A building's glow while it is not under attack.
    Material* buildingSparks = nullptr;
    // A weapon the player does not own yet, in the store.
    Material* lockedWeapon = nullptr;
    BattleSounds sounds;
    BattleClips clips;
    BattleShaders shaders;
    BattleTextures textures;
    // The skinned figures' shader, palette and material, with path IDs of their own.
    SkinnedModelAssets models;

    // Every asset but the sounds, which have path IDs of their own, in a fixed order, for their
    // file and the level's preloaded assets; empty when one could not be made.
    std::vector<Object*> All() const;
};

BattleAssets MakeBattleAssets(BuildObjects& objects, Shader& diffuse);
// A planet's look, the same on the map and in its battle; null for an id the game does not have.
Material* PlanetLookOf(const BattleAssets& assets, const char* planetId);

class GameObject;
class SceneBuild;

// A material of `shader` with `colour` in `colourProperty`; null when the shader is.
Material* MakeColouredMaterial(BuildObjects& objects, Shader* shader, const char* name, const ColorRGBAf& colour, const char* colourProperty = "_Color");
// A mesh filter and a renderer of `material` on `object`; false, logged, when they cannot be placed.
bool AddPrimitive(SceneBuild& scene, GameObject& object, Mesh& mesh, Material& material);
// A new object `name` at `at` under `parent` (on its layer; a root on layer 0 when null) drawing
// `mesh` in `material`, scaled to `size`; null, logged, when it cannot be placed.
GameObject* AddBlock(SceneBuild& scene, GameObject* parent, const char* name, const Vector3f& at, const Vector3f& size, Mesh& mesh,
                     Material& material);
// The object's tag by its registered name; false, logged naming it, when the build lacks the tag.
bool SetTagByName(GameObject& object, const char* tag);

// The build's "Diffuse", which the builder already placed in level 0's shared assets; null,
// logged, when it is not there.
Shader* FindDiffuse(const BuildObjectTable& table);
