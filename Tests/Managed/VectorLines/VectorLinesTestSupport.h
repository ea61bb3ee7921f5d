// The line library's tests: its image's scripts over the shader assets and the test device, a
// behaviour scene whose frames run the updater, a 64 x 64 screen, a main camera, line materials
// of the builder's vertex-coloured shader, and frames drawn by the main and overlay cameras into
// a target of the screen's size.
#pragma once
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/VectorLines/Polyline.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace OrvexEngine {
class Material;
class Object;
class RenderTexture;
class Texture2D;
}

namespace VectorLinesTests {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using VectorLines::LineKind;
using VectorLines::Polyline;

constexpr int kScreenSize = 64;

class VectorLinesTest : public OrvexTest::DrawingTest {
protected:
    using Pixel = std::array<int, 4>;

    void SetUp() override;
    void TearDown() override;

    ScriptRef<OrvexEngine::GameObject> MakeObject(const char* name);
    // A perspective main camera (60 degrees) at the position looking along +z, clearing to black.
    ScriptRef<OrvexEngine::Camera> MakeMainCamera(Vector3 position);
    // Time, updates, late updates and the end of the frame, as the player loop runs them.
    void RunFrame(int refreshes = 1);

    ScriptRef<Polyline> FlatLine(const std::vector<Vector2>& points, LineKind kind, const std::vector<float>& widths,
                                 Color color = Color(1, 1, 1, 1), int32_t layer = -1);
    ScriptRef<Polyline> SpaceLine(const std::vector<Vector3>& points, LineKind kind, const std::vector<float>& widths,
                                  Color color = Color(1, 1, 1, 1), int32_t layer = -1);
    // A material of the builder's vertex-coloured shader over a white texture.
    ScriptRef<OrvexEngine::Material> LineMaterial();
    // A vertex of the line's mesh as the line last wrote it.
    static Vector3 Vertex(const ScriptRef<Polyline>& line, int32_t index);

    // The main camera, then the overlay camera when there is one, draw into the target.
    void Draw();
    // The pixel whose centre is at the screen point (origin bottom left).
    Pixel Probe(int x, int y);

    ScriptRef<OrvexEngine::Camera> mainCamera;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

private:
    ScriptRef<OrvexEngine::RenderTexture> m_Target;
    ScriptRef<OrvexEngine::Texture2D> m_White;
    // Engine objects the test made that no game object destroys.
    std::vector<ScriptRef<OrvexEngine::Object>> m_Made;

    ScriptRef<Polyline> Kept(const ScriptRef<Polyline>& line);
};

bool PixelIs(const std::array<int, 4>& pixel, Color color);

}  // namespace VectorLinesTests
