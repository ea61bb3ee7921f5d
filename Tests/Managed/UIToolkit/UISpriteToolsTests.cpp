// The tools and maths that take sprites: adding one of an atlas image under an object, and the
// bounds a sliced sprite gives its inner rectangle.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UITools.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using UIToolkit::UIMath;
using UIToolkit::UISprite;
using UIToolkit::UITools;
using Kind = UISprite::Kind;

void ExpectVector(Vector3 v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

class UISpriteToolsTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        atlas = MakeTestAtlas();
    }
    ScriptRef<UIToolkit::UIAtlas> atlas;
};

TEST_F(UISpriteToolsTest, AnAddedSpriteIsSlicedOnlyWhenItsImageHasABorder) {
    ScriptRef<OrvexEngine::GameObject> panel = MakePanelObject();
    ScriptRef<UISprite> frame = UITools::AddSprite(panel, atlas, ScriptString::FromUtf8("Frame"));
    ScriptRef<UISprite> red = UITools::AddSprite(panel, atlas, ScriptString::FromUtf8("Red"));
    ScriptRef<UISprite> bare = UITools::AddSprite(panel, nullptr, ScriptString::FromUtf8("Frame"));
    EXPECT_EQ(frame->get_kind(), Kind::Sliced);
    EXPECT_EQ(red->get_kind(), Kind::Simple);
    EXPECT_EQ(bare->get_kind(), Kind::Simple);
    EXPECT_FALSE(bare->get_atlas());
    EXPECT_EQ(red->get_atlas(), atlas);
    EXPECT_EQ(red->get_spriteName()->ToUtf8(), "Red");
    // Each goes on its own child, named by its class without the toolkit prefix, above the widgets
    // already there.
    EXPECT_EQ(frame->get_cachedTransform()->get_parent(), panel->get_transform());
    EXPECT_EQ(frame->get_gameObject()->get_name()->ToUtf8(), "Sprite");
    EXPECT_LT(frame->get_depth(), red->get_depth());
    EXPECT_LT(red->get_depth(), bare->get_depth());
}

TEST_F(UISpriteToolsTest, ASlicedSpriteMeasuresItsInnerRectangleAndOtherKindsTheirWholeWidget) {
    // 24 pixels square at the centre pivot, its image's border 4 pixels all round.
    ScriptRef<UISprite> frame = MakeSprite(atlas, "Frame", 24, 24);
    frame->set_kind(Kind::Sliced);
    ScriptRef<OrvexEngine::Transform> root = frame->get_cachedTransform()->get_parent();
    frame->get_cachedTransform()->set_localPosition(Vector3(10, 0, 0));
    OrvexEngine::Bounds inner = UIMath::RelativeWidgetBounds(root, frame);
    ExpectVector(inner.get_center(), 10, 0, 0);
    ExpectVector(inner.get_size(), 16, 16, 0);
    frame->set_kind(Kind::Simple);
    OrvexEngine::Bounds whole = UIMath::RelativeWidgetBounds(root, frame);
    ExpectVector(whole.get_center(), 10, 0, 0);
    ExpectVector(whole.get_size(), 24, 24, 0);
}

}}  // namespace ::ORVEX_FILE_ID
