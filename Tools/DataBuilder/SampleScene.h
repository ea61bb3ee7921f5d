// What the sample's levels show: a camera clearing to a blue-grey background, looking down at an
// orange cube drawn with "Diffuse" and lit by a directional light and the ambient colour.
#pragma once
#include <string>

#include "Runtime/Core/Math/ColorRGBA.h"

class BuildObjectTable;
class BuildObjects;
class Material;
class Mesh;
class Shader;

// The cameras' background, for tests that look at the frames.
inline constexpr ColorRGBAf kSampleBackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

// The scene's assets, which go to the shared assets.
struct SampleSceneAssets {
    Mesh* cube = nullptr;
    Material* material = nullptr;
};

// Null members when an object cannot be made.
SampleSceneAssets MakeSampleSceneAssets(BuildObjects& objects, Shader& diffuse);

// Places the render settings, the camera, the light and the cube, turned by `cubeTurnDegrees` about
// the vertical, in `file` on consecutive path IDs from `pathID` on (fewer than twenty).
bool AddSampleScene(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID,
                    const SampleSceneAssets& assets, float cubeTurnDegrees);
