// What makes the second language's levels visible: their bodies and zones are colliders and
// scripts, so each shown one gets a plain block under a sun.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

class GameObject;
class Material;
class Mesh;
class SceneBuild;

// A child of `object` drawing `cube` in `look`, scaled to `size`, so that the object's own
// collider keeps its size; false, logged, when it cannot be placed.
bool AddSecondaryBlock(SceneBuild& scene, GameObject& object, Mesh& cube, Material& look, const Vector3f& size);
// A directional light slanting down over the level; false, logged, when it cannot be placed.
bool AddSecondarySun(SceneBuild& scene);
