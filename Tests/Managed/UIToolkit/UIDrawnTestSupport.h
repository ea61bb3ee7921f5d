// A UI drawn into a target and probed: a root scaled to the screen height and an orthographic UI
// camera of size 1 over it, so that one unit below the root is one pixel.
#pragma once
#include <array>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace OrvexEngine { class RenderTexture; }

namespace UIToolkitTests {

class UIDrawnTest : public UIAtlasTest {
protected:
    using Pixel = std::array<int, 4>;

    void SetUp() override;
    void TearDown() override;

    // The screen and a target of its size; a frame runs the scripts and the camera draws.
    void Draw(int width, int height);
    // The pixel under a point of the UI, in pixels from the screen's centre, y up.
    Pixel Probe(float x, float y);

    ScriptRef<OrvexEngine::GameObject> rootObject;
    ScriptRef<OrvexEngine::Camera> camera;

private:
    ScriptRef<OrvexEngine::RenderTexture> m_Target;
    float m_Width = 0;
    float m_Height = 0;
};

}  // namespace UIToolkitTests
