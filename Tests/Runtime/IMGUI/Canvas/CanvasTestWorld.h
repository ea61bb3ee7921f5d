// Scenes of canvases, rect transforms and UI renderers for the canvas tests, over the shader assets
// and the test device: a vertex-colour material pair, quads in pixels and a 64x64 screen.
#pragma once
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/IMGUI/Canvas/Canvas.h"
#include "Runtime/IMGUI/Canvas/RectTransform.h"
#include "Runtime/IMGUI/Canvas/UIRenderer.h"

class GameObject;
class Material;
class Shader;
class Transform;

namespace OrvexTest {

using Quad = std::array<UI::UIVertex, 4>;
// A quad over [x0, x1] x [y0, y1] in the renderer's space.
Quad MakeUIQuad(float x0, float y0, float x1, float y1, ColorRGBA32 color = ColorRGBA32(255, 255, 255, 255));

class CanvasTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A game object with a transform (and the named components), under the parent when given.
    GameObject& MakeObject(const char* name, GameObject* parent = nullptr);
    UI::Canvas& AddCanvas(GameObject& object, int renderMode = UI::kRenderModeOverlay);
    UI::RectTransform& AddRectTransform(GameObject& object);
    // A renderer with the quads, at the world origin.
    UI::UIRenderer& AddRenderer(GameObject& object, Material* material, const std::vector<Quad>& quads);
    Transform& TransformOf(GameObject& object);

    Shader* m_Shader = nullptr;
    Material* m_Low = nullptr;   // the lower instance ID
    Material* m_High = nullptr;
    std::vector<GameObject*> m_Roots;
};

}  // namespace OrvexTest
