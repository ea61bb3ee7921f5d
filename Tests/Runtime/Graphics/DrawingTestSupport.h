// The drawing tests' fixture: shader assets over the test device, a material whose pass reads
// positions and normals, quad meshes, renderers on game objects, 64x64 render targets, and frames
// drawn into them with a projection mapping x and y of 0..1 onto the target.
#pragma once
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Core/Math/Vector3.h"

class Material;
class Mesh;
class MeshRenderer;
class Object;
class RenderTexture;
struct ChannelBindingSet;

namespace OrvexTest {

// A shader "name" whose pass maps "_MainTex" over the mesh's first uv set and writes `colour`, a
// GLSL vec4 expression of `texel` (the sampled texel).
std::string TexturedShaderText(const std::string& name, const std::string& colour);

struct QuadRect {
    float x0, y0, x1, y1;
};

class DrawingTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One submesh per rectangle, normals +z.
    Mesh& MakeQuadMesh(const std::vector<QuadRect>& quads);
    MeshRenderer& MakeRenderer(Mesh& mesh, const Vector3f& position);
    RenderTexture& MakeTarget();
    // Makes the target active, clears it to black and applies the material's pass.
    const ChannelBindingSet* BeginTargetFrame(RenderTexture& target);
    void EndTargetFrame();
    // One renderer through the batch renderer, with the channels of the frame's pass.
    void DrawRenderer(MeshRenderer& renderer, const ChannelBindingSet* channels);
    int DrawCalls() const;
    // Pixels at the centres of the four diagonal cells of a 4x4 grid.
    std::vector<std::array<int, 4>> ProbeDiagonal() const;
    void KeepForCleanup(Object& object) { m_Objects.push_back(&object); }
    void DestroyKept(Object& object);

    Material* m_Material = nullptr;
    std::vector<Object*> m_Objects;
};

}  // namespace OrvexTest
