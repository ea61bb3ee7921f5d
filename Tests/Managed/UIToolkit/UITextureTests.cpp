// Texture widgets: the material they make for a bare texture, its replacement by a given one, the
// shown part of the texture and pixel-perfect sizing.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Material;
using OrvexEngine::Texture2D;
using OrvexEngine::Vector3;
using UIToolkit::UITexture;

// Fixture for the texture widget tests. Its helpers leave the widget without a texture or
// material, so each test starts from the bare state and decides what to assign first.
class UITextureTest : public UIToolkitTests::UIAtlasTest {
protected:
    ScriptRef<Texture2D> MakeTexture(int32_t width, int32_t height) {
        auto texture = New<Texture2D>(width, height);
        // The script object fronts an engine texture, and it is that engine object which is handed
        // over for clean-up.
        KeepForCleanup(*ScriptingObjectToObject<Object>(texture.Get()));
        return texture;
    }
    ScriptRef<UITexture> MakeWidget() {
        ScriptRef<OrvexEngine::GameObject> go = MakeObject("Picture", MakePanelObject());
        // The starting scale of 10 differs from the 128 expected after pixel-perfect sizing, so
        // that check cannot pass on an untouched widget.
        go->get_transform()->set_localScale(Vector3(10, 10, 1));
        return go->AddComponent<UITexture>();
    }
};

TEST_F(UITextureTest, ABareTextureGetsOneMaterialOfItsOwnThatAGivenMaterialReplaces) {
    ScriptRef<UITexture> widget = MakeWidget();
    EXPECT_FALSE(widget->get_material());
    EXPECT_FALSE(widget->get_hasDynamicMaterial());

    ScriptRef<Texture2D> first = MakeTexture(4, 4);
    widget->set_mainTexture(first);
    ASSERT_TRUE(widget->get_hasDynamicMaterial());
    // Held so that the later checks can compare identity: a new texture must reuse this same
    // material, and a given material must lead to its destruction.
    ScriptRef<Material> own = widget->get_material();
    EXPECT_EQ(own->get_mainTexture().Get(), first.Get());
    EXPECT_EQ(ToUtf8(own->get_shader()->get_name()), "Unlit/Texture");
    EXPECT_FALSE(widget->get_premultipliedAlpha());
    RunFrame();
    EXPECT_TRUE(widget->get_panel());

    ScriptRef<Texture2D> second = MakeTexture(8, 8);
    widget->set_mainTexture(second);
    EXPECT_EQ(widget->get_material().Get(), own.Get());
    EXPECT_EQ(own->get_mainTexture().Get(), second.Get());
    EXPECT_EQ(widget->get_mainTexture().Get(), second.Get());

    ScriptRef<Material> given = MakeUIMaterial("given", "Unlit/Premultiplied Colored");
    widget->set_material(given);
    EXPECT_FALSE(widget->get_hasDynamicMaterial());
    EXPECT_EQ(widget->get_material().Get(), given.Get());
    EXPECT_TRUE(widget->get_premultipliedAlpha());
    RunFrame();
    // The reference itself is still set, so the check asks the engine object's liveness through
    // the conversion to bool. The frame before it gives a deferred destruction time to run.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(own));
}

TEST_F(UITextureTest, TheUVRectangleChoosesThePartShownAndSizesThePixelPerfectQuad) {
    ScriptRef<UITexture> widget = MakeWidget();
    widget->set_mainTexture(MakeTexture(256, 128));
    // The rectangle is x, y, width, height, so this shows the right half: u runs from 0.5 to 1 and
    // v from 0 to 1.
    widget->set_uvRect(OrvexEngine::Rect(0.5f, 0, 0.5f, 1));
    RunFrame();
    const UIToolkitTests::FilledGeometry g = UIToolkitTests::Fill(*widget);
    ASSERT_EQ(g.uvs->size, 4);
    // Corner 0 is the top right and corner 2 the bottom left, so these two pairs fix both ends of
    // the u and v ranges.
    EXPECT_EQ(g.uvs->get_Item(0), OrvexEngine::Vector2(1, 1));
    EXPECT_EQ(g.uvs->get_Item(2), OrvexEngine::Vector2(0.5f, 0));
    EXPECT_EQ(g.verts->get_Item(0), Vector3(1, 0, 0));
    EXPECT_EQ(g.verts->get_Item(2), Vector3(0, -1, 0));

    // Fractions that must round to whole units: 0.3 and 0.4 both go to 0.
    widget->get_cachedTransform()->set_localPosition(Vector3(0.3f, 0.4f, 0));
    widget->MakePixelPerfect();
    // The size counts the shown part, not the whole texture: 256 * 0.5 = 128 wide and 128 * 1 =
    // 128 high.
    EXPECT_EQ(widget->get_cachedTransform()->get_localScale(), Vector3(128, 128, 1));
    EXPECT_EQ(widget->get_cachedTransform()->get_localPosition(), Vector3(0, 0, 0));
    // Disabling and enabling keeps the material and its texture.
    ScriptRef<Material> material = widget->get_material();
    widget->set_enabled(false);
    widget->set_enabled(true);
    EXPECT_EQ(widget->get_material().Get(), material.Get());
}

}}  // namespace ::ORVEX_FILE_ID
