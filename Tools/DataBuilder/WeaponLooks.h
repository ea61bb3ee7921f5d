// The looks a weapon model shows in the store: its body's renderer with the weapon's own material
// once owned and the locked material before.
#pragma once

class GameObject;
class Material;
class SceneBuild;

// A material set on `model` for the renderer on the model itself, owned in that renderer's
// material; false, logged, when the model has no renderer or the set cannot be placed.
bool AddWeaponLooks(SceneBuild& scene, GameObject& model, Material& locked);
