// What the demonstration folders share: a cube to build every shape from, flat "Diffuse" colours,
// a see-through tint for rings and ribbons, and a lit view looking at the stage.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"

class BuildObjectTable;
class BuildObjects;
class Camera;
class GameObject;
class Light;
class Material;
class Mesh;
class Object;
class SceneBuild;
class Shader;

struct DemoAssets {
    Mesh* cube = nullptr;
    // A flat ring in the ground plane, one unit across, for range rings.
    Mesh* ring = nullptr;
    Shader* diffuse = nullptr;
    // Blends its "_TintColor" (the swing trail's tint) times the vertex colour over the scene.
    Shader* tint = nullptr;
    // Everything made, in order, for the level's shared assets.
    std::vector<Object*> made;

    // A material of `shader` with `colour` in its colour property; null, logged, when it cannot be made.
    Material* Colour(BuildObjects& objects, const char* name, const ColorRGBAf& colour);
    Material* Tint(BuildObjects& objects, const char* name, const ColorRGBAf& colour);
};

// The cube, the ring, the tint shader and the build's "Diffuse"; `ok` false, logged, when one is missing.
DemoAssets MakeDemoAssets(BuildObjects& objects, const BuildObjectTable& table, bool& ok);
// Places the assets made so far in level 0's shared assets from `firstPathID` on, preloaded with the level.
bool PlaceDemoAssets(const DemoAssets& assets, BuildObjectTable& table, int firstPathID);
// The turn that points an object's forward axis along `direction`.
Quaternionf DemoLookAlong(const Vector3f& direction);
// The view's camera and its sun, both null when they cannot be placed.
struct DemoView {
    Camera* camera = nullptr;
    Light* sun = nullptr;
};
// The main camera at `eye` looking at `at`, a sun and the ambient light; logged when they cannot be placed.
DemoView AddDemoView(SceneBuild& scene, const Vector3f& eye, const Vector3f& at);
// A child of `parent` at `at` showing the cube scaled to `size` in `look`; null, logged, when it cannot be made.
GameObject* AddDemoBlock(SceneBuild& scene, const DemoAssets& assets, GameObject* parent, const char* name, const Vector3f& at,
                         const Vector3f& size, Material& look);
// A box of `size` at `at` on the scene's root that collides, drawn by a child block; null, logged,
// when it cannot be made.
GameObject* AddDemoSolid(SceneBuild& scene, const DemoAssets& assets, const char* name, const Vector3f& at, const Vector3f& size,
                         Material& look);
