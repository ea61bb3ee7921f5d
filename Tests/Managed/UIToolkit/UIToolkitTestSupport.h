// The UI toolkit's tests: the game image's scripts over the shader assets and the test device,
// a behaviour scene whose frames run the widgets' and panels' messages, and a quad widget.
#pragma once
#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace UIToolkitTests {

// One quad over the unit box in the widget's colour, its uvs over the whole texture.
class UITestQuad final : public UIToolkit::UIWidget {
    ORVEX_SCRIPT_CLASS(UITestQuad);
public:
    void OnFill(const ScriptRef<UIToolkit::UIList<Vector3>>& verts, const ScriptRef<UIToolkit::UIList<Vector2>>& uvs,
                const ScriptRef<UIToolkit::UIList<Color32>>& cols) override;
    // How often the panel asked for the geometry.
    int32_t fills;
};

class UIToolkitTest : public OrvexTest::DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An active object, a child of the parent when one is given.
    ScriptRef<OrvexEngine::GameObject> MakeObject(const char* name, const ScriptRef<OrvexEngine::GameObject>& parent = nullptr);
    // Time, updates and late updates, as the player loop runs them.
    void RunFrame();

    std::optional<OrvexTest::BehaviourScene> m_Scene;
};

}  // namespace UIToolkitTests
