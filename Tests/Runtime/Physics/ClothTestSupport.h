// The cloth tests' fixture: the time and physics managers in their slots, grid meshes, cloths on
// game objects, fixed steps and frames run as the player loop runs them, and a material whose
// pass draws the vertex colours.
#pragma once
#include <vector>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

class GameObject;
class InteractiveCloth;
class PhysicsManager;
class TimeManager;

namespace OrvexTest {

struct GridOptions {
    int side = 5;             // vertices per side
    float size = 2.0f;        // edge length
    bool vertical = false;    // in the xy plane (facing the camera) instead of the xz plane
    bool uvs = true;          // texture coordinates 0..1 over the grid
    bool colours = false;
};

class ClothTest : public DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A grid centred on the origin (vertical: with its lower left corner there).
    Mesh& MakeGrid(const GridOptions& options);
    Mesh& MakeMesh(const std::vector<Vector3f>& positions, const std::vector<Vector2f>& uvs,
                   const std::vector<uint16_t>& triangles);
    GameObject& MakeObject(const char* name, const Vector3f& position, const char* component, const char* second = nullptr);
    // An interactive cloth of the mesh, built by its load.
    InteractiveCloth& MakeCloth(Mesh& mesh, const Vector3f& position, float tearFactor = 0.0f, bool enabled = true);
    // One fixed step: the fixed-update behaviours, then physics.
    void Step(int count = 1);
    // One display refresh of the frame clock.
    void AdvanceFrame();
    // The material that draws vertex colours, for the renderers under test.
    Material& ColourMaterial();
    // One that draws red wherever it covers (it reads normals, but not their sign).
    Material& FlatMaterial();

    TimeManager* time = nullptr;
    PhysicsManager* physics = nullptr;
    std::vector<int> m_GameObjects;
};

}  // namespace OrvexTest
