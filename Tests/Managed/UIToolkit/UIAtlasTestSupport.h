// Atlases and sprites for the toolkit's tests: the builder's test atlas on a material of a named
// shader, and sprite widgets under a panel that draw from it.
#pragma once
#include <optional>
#include <string>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace OrvexEngine { class Material; }

namespace UIToolkitTests {

class UIAtlasTest : public UIToolkitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The screen the UI fits to, and the window the cameras draw into.
    static void SetScreenSize(int width, int height);
    // An atlas on its own object, without content.
    ScriptRef<UIToolkit::UIAtlas> MakeAtlas(const char* name);
    // The builder's test atlas, its material of the named UI shader.
    ScriptRef<UIToolkit::UIAtlas> MakeTestAtlas(const char* shader = kColoredShader);
    // A panel on its own object under a fresh root object, for widgets to live below.
    ScriptRef<OrvexEngine::GameObject> MakePanelObject();
    // A sprite of the class below the panel object, drawing the named image of the atlas, with
    // the size in pixels as its local scale, started by one frame.
    template <class T = UIToolkit::UISprite>
    ScriptRef<T> MakeSprite(const ScriptRef<UIToolkit::UIAtlas>& atlas, const char* spriteName, float width, float height);

    // The atlas sheets, kept until the test ends.
    std::optional<BuildObjects> m_Built;
};

// The geometry a widget fills in its unit box.
struct FilledGeometry {
    ScriptRef<UIToolkit::UIList<OrvexEngine::Vector3>> verts;
    ScriptRef<UIToolkit::UIList<OrvexEngine::Vector2>> uvs;
    ScriptRef<UIToolkit::UIList<OrvexEngine::Color32>> cols;
};
FilledGeometry Fill(UIToolkit::UIWidget& widget);

template <class T>
ScriptRef<T> UIAtlasTest::MakeSprite(const ScriptRef<UIToolkit::UIAtlas>& atlas, const char* spriteName, float width, float height) {
    ScriptRef<OrvexEngine::GameObject> go = MakeObject(spriteName, MakePanelObject());
    go->get_transform()->set_localScale(OrvexEngine::Vector3(width, height, 1));
    ScriptRef<T> sprite = go->AddComponent<T>();
    sprite->set_atlas(atlas);
    sprite->set_spriteName(ScriptString::FromUtf8(spriteName));
    RunFrame();
    return sprite;
}

}  // namespace UIToolkitTests
