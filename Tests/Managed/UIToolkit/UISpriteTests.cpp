// Sprite widgets on the builder's test atlas: the geometry of each kind in the unit square, the
// measures other components read, the kinds the subclasses fix and pixel-perfect sizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UISlicedSprite.h"
#include "Managed/UIToolkit/UITiledSprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UISprite;
using Kind = UISprite::Kind;
using FillDirection = UISprite::FillDirection;
using UIToolkitTests::Fill;
using UIToolkitTests::FilledGeometry;

// Checks sprite geometry by building a sprite on a shared atlas, running Fill on it and comparing
// the vertex, UV and colour lists that come back with positions worked out by hand. Positions are
// in the sprite's own unit square, x from 0 to 1 and y from 0 at the top down to -1, so pixel
// sizes enter only as fractions of the width and height. Each quad takes four consecutive entries,
// and the index arithmetic in the tests relies on that. Fill returns a snapshot, so a test that
// changes a property fills again before it looks.
std::vector<Vector3> Points(const FilledGeometry& g) {
    std::vector<Vector3> points;
    for (int32_t i = 0; i < g.verts->size; ++i) points.push_back(g.verts->get_Item(i));
    return points;
}

// Folds every vertex into a lowest and a highest x. Geometry with no vertices leaves the starting
// values, so the result is then 1e9 and -1e9, a range turned inside out.
std::pair<float, float> XRange(const FilledGeometry& g) {
    float lo = 1e9f, hi = -1e9f;
    for (const Vector3& p : Points(g)) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return {lo, hi};
}

// The float comparison allows only 4 units in the last place, which near zero is next to nothing.
// Values that carry rounding error are compared with an explicit margin in the tests instead.
void ExpectPoint(Vector3 p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, 0);
}

void ExpectVector(Vector4 v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

void ExpectUV(Vector2 uv, float u, float v) {
    EXPECT_FLOAT_EQ(uv.x, u);
    EXPECT_FLOAT_EQ(uv.y, v);
}

// Holds the atlas the tests build their sprites on. GoogleTest makes a new fixture object for each
// test, and SetUp fetches the atlas again each time, after the base class has set itself up.
class UISpriteTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        atlas = MakeTestAtlas();
    }
    ScriptRef<UIToolkit::UIAtlas> atlas;
};

TEST_F(UISpriteTest, ASimpleSpriteIsOneQuadOverItsImage) {
    ScriptRef<UISprite> sprite = MakeSprite(atlas, "Red", 8, 8);
    const FilledGeometry g = Fill(*sprite);
    // An assertion rather than an expectation: a short list ends the test here, before the indexed
    // reads below run past its end.
    ASSERT_EQ(g.verts->size, 4);
    // Pins the corner order of a quad: top right, bottom right, bottom left, top left. The other
    // tests pick corners by these indices.
    ExpectPoint(g.verts->get_Item(0), 1, 0);
    ExpectPoint(g.verts->get_Item(1), 1, -1);
    ExpectPoint(g.verts->get_Item(2), 0, -1);
    ExpectPoint(g.verts->get_Item(3), 0, 0);
    // "Red" is the sheet's top-left 8 x 8.
    ExpectUV(g.uvs->get_Item(0), 0.25f, 1);
    // V runs upwards while the image hangs from the top of the sheet, so the lower edge of an
    // 8-pixel image on a 32-pixel sheet is 1 - 8/32 = 0.75.
    ExpectUV(g.uvs->get_Item(1), 0.25f, 0.75f);
    ExpectUV(g.uvs->get_Item(2), 0, 0.75f);
    ExpectUV(g.uvs->get_Item(3), 0, 1);
    ASSERT_EQ(g.cols->size, 4);
    EXPECT_EQ(g.cols->get_Item(0).a, 255);

    // Half alpha under a straight-alpha atlas keeps the colour channels.
    sprite->set_alpha(0.5f);
    const FilledGeometry faded = Fill(*sprite);
    EXPECT_EQ(faded.cols->get_Item(0).r, 255);
    // Half of 255 is 127.5, and the expected 127 shows that the conversion to a byte drops the
    // fraction.
    EXPECT_EQ(faded.cols->get_Item(0).a, 127);
}

TEST_F(UISpriteTest, ASlicedSpriteKeepsItsBordersAndDrawsNineOrEightCells) {
    // Equal inner and outer rectangles: the simple quad.
    ScriptRef<UISprite> plain = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Red", 30, 30);
    EXPECT_EQ(Points(Fill(*plain)).size(), 4u);

    ScriptRef<UISprite> frame = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Frame", 24, 24);
    const FilledGeometry g = Fill(*frame);
    // Nine cells of four vertices make 36. Switching the centre off further down takes one cell
    // away and leaves 32.
    ASSERT_EQ(g.verts->size, 36);
    // The first cell is the top-left corner: 4 of 24 pixels each way.
    ExpectPoint(g.verts->get_Item(0), 4.0f / 24, 0);
    // The border stays 4 pixels whatever the widget's size, so on a 24-pixel widget it covers 4/24
    // of the unit square.
    ExpectPoint(g.verts->get_Item(2), 0, -4.0f / 24);
    // The corner's u runs from 8/32 to 12/32, the same 4 pixels measured on the sheet, so the
    // corner is drawn without stretching.
    ExpectUV(g.uvs->get_Item(3), 8.0f / 32, 1);
    ExpectUV(g.uvs->get_Item(0), 12.0f / 32, 1);
    ExpectVector(frame->get_border(), 4, 4, 4, 4);
    EXPECT_TRUE(frame->get_pixelPerfectAfterResize());

    frame->set_fillCenter(false);
    EXPECT_EQ(Fill(*frame).verts->size, 32);
}

// The left and right borders need 4 + 4 = 8 pixels but the widget has 6, so the mesh becomes 8/6
// of the unit width. The edge at the pivot stays put and the surplus of 2/6 goes out on the other
// side: below 0 for a right pivot, beyond 1 for a left one.
TEST_F(UISpriteTest, ASlicedSpriteNarrowerThanItsBordersGrowsAwayFromItsPivot) {
    ScriptRef<UISprite> right = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Frame", 6, 24);
    right->set_pivot(UIToolkit::UIWidget::Pivot::Right);
    const auto [rightMin, rightMax] = XRange(Fill(*right));
    EXPECT_LT(rightMin, 0);
    EXPECT_FLOAT_EQ(rightMax, 1);

    ScriptRef<UISprite> left = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Frame", 6, 24);
    left->set_pivot(UIToolkit::UIWidget::Pivot::Left);
    const auto [leftMin, leftMax] = XRange(Fill(*left));
    EXPECT_FLOAT_EQ(leftMin, 0);
    EXPECT_FLOAT_EQ(leftMax, 8.0f / 6);
}

// A widget of no width or height, or a mirrored one, has no room for borders: its cells stay in
// the unit box instead of lying at infinity.
TEST_F(UISpriteTest, ASlicedSpriteOfNoSizeOrMirroredKeepsItsCellsInItsBox) {
    ScriptRef<UISprite> frame = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Frame", 24, 24);
    // Zero and negative sizes are tried on each axis separately and then zero on both, because the
    // border fraction divides by the size of its own axis.
    const Vector3 scales[] = {Vector3(0, 24, 1), Vector3(-24, 24, 1), Vector3(24, 0, 1), Vector3(24, -24, 1), Vector3(0, 0, 1)};
    for (const Vector3& scale : scales) {
        SCOPED_TRACE(testing::Message() << scale.x << " x " << scale.y);
        frame->get_cachedTransform()->set_localScale(scale);
        const FilledGeometry g = Fill(*frame);
        // The cell count does not drop when the borders have no room; the cells collapse inside
        // the box.
        ASSERT_EQ(g.verts->size, 36);
        for (const Vector3& p : Points(g)) {
            // Comparisons with NaN are false, so this rejects a coordinate that is no number as
            // well as one out of range.
            EXPECT_TRUE(p.x >= 0 && p.x <= 1) << p.x;
            EXPECT_TRUE(p.y >= -1 && p.y <= 0) << p.y;
        }
    }
}

TEST_F(UISpriteTest, ATiledSpriteCutsItsLastColumnAtTheEdge) {
    // An 8-pixel tile is 0.3 of this widget: four columns, the last one a third of a tile.
    ScriptRef<UISprite> sprite = MakeSprite<UIToolkit::UITiledSprite>(atlas, "Stripes", 8 / 0.3f, 8);
    const FilledGeometry g = Fill(*sprite);
    ASSERT_EQ(g.verts->size, 16);
    const float uMin = 20.0f / 32, uMax = 28.0f / 32;
    // The first vertex of a quad is on its right edge, so a u of uMax there means the whole tile
    // is drawn in each of the first three columns.
    for (int column = 0; column < 3; ++column) EXPECT_FLOAT_EQ(g.uvs->get_Item(4 * column).x, uMax);
    // Vertex 12 opens the fourth column. Three tiles end at 0.9, which leaves 0.1 of the width, a
    // third of a 0.3 tile.
    ExpectPoint(g.verts->get_Item(12), 1, 0);
    EXPECT_NEAR(g.verts->get_Item(15).x, 0.9f, 1e-5f);
    // The image is cut, not squeezed: u stops a third of the way from 0.625 to 0.875, at about
    // 0.7083.
    EXPECT_NEAR(g.uvs->get_Item(12).x, uMin + (uMax - uMin) / 3, 1e-5f);
    EXPECT_FLOAT_EQ(g.uvs->get_Item(15).x, uMin);
}

TEST_F(UISpriteTest, TheFilledKindsDrawTheirShareOfTheImage) {
    ScriptRef<UISprite> sprite = MakeSprite<UIToolkit::UIFilledSprite>(atlas, "Red", 8, 8);
    sprite->set_fillDirection(FillDirection::Horizontal);
    // A quarter fill cuts the quad at x = 0.25 and the image with it, to u = 0.25 * 0.25 = 0.0625,
    // so the picture is not squashed.
    sprite->set_fillAmount(0.25f);
    FilledGeometry g = Fill(*sprite);
    ASSERT_EQ(g.verts->size, 4);
    ExpectPoint(g.verts->get_Item(0), 0.25f, 0);
    ExpectPoint(g.verts->get_Item(2), 0, -1);
    ExpectUV(g.uvs->get_Item(0), 0.0625f, 1);
    ExpectUV(g.uvs->get_Item(2), 0, 0.75f);

    // Amounts above 1 are clamped when set. The stored 1 also serves the Radial90 check that
    // follows, which expects the whole quad.
    sprite->set_fillAmount(2);
    EXPECT_FLOAT_EQ(sprite->get_fillAmount(), 1);
    sprite->set_fillDirection(FillDirection::Radial90);
    EXPECT_EQ(Fill(*sprite).verts->size, 4);
    ExpectPoint(Fill(*sprite).verts->get_Item(0), 1, 0);
    // An amount this close to zero gives no geometry at all, not a sliver of a quad.
    sprite->set_fillAmount(0.0005f);
    EXPECT_EQ(Fill(*sprite).verts->size, 0);

    // The second number is the vertex count of a full sweep: two quads for a half turn, four for a
    // full one.
    for (const auto& [direction, most] : {std::pair{FillDirection::Radial180, 8}, std::pair{FillDirection::Radial360, 16}}) {
        sprite->set_fillDirection(direction);
        for (bool invert : {false, true}) {
            sprite->set_invert(invert);
            // Steps of 0.05 pass through the quadrant boundaries as well as amounts between them.
            // A partial sweep may use fewer quads than a full one, but never more and never part
            // of a quad.
            for (int step = 0; step <= 20; ++step) {
                sprite->set_fillAmount(step / 20.0f);
                const int32_t count = Fill(*sprite).verts->size;
                EXPECT_LE(count, most) << static_cast<int>(direction) << " " << invert << " " << step;
                EXPECT_EQ(count % 4, 0);
            }
            sprite->set_fillAmount(1);
            EXPECT_EQ(Fill(*sprite).verts->size, most);
        }
    }
}

TEST_F(UISpriteTest, ASweepOverAQuarterTurnCoversOneQuadrantOfTheFullCircle) {
    ScriptRef<UISprite> sprite = MakeSprite<UIToolkit::UIFilledSprite>(atlas, "Red", 8, 8);
    sprite->set_fillDirection(FillDirection::Radial360);
    // A quarter of a full turn is 90 degrees, exactly one of the four quadrants, hence one quad.
    sprite->set_fillAmount(0.25f);
    const std::vector<Vector3> points = Points(Fill(*sprite));
    ASSERT_EQ(points.size(), 4u);
    // Counter-clockwise from straight up: the top-left quadrant about the centre.
    for (const Vector3& p : points) {
        // The margin of 1e-6 absorbs rounding in the sweep's corner positions.
        EXPECT_GE(p.x, -1e-6f);
        EXPECT_LE(p.x, 0.5f + 1e-6f);
        EXPECT_GE(p.y, -0.5f - 1e-6f);
        EXPECT_LE(p.y, 1e-6f);
    }
}

TEST_F(UISpriteTest, TheSubclassesFixTheirKind) {
    ScriptRef<UISprite> tiled = MakeSprite<UIToolkit::UITiledSprite>(atlas, "Stripes", 16, 8);
    // A tiled sprite ignores the attempt to change its kind, while the plain sprite at the end of
    // this test accepts one.
    tiled->set_kind(Kind::Simple);
    EXPECT_EQ(tiled->get_kind(), Kind::Tiled);
    EXPECT_FALSE(tiled->get_pixelPerfectAfterResize());
    ScriptRef<UISprite> filled = MakeSprite<UIToolkit::UIFilledSprite>(atlas, "Red", 8, 8);
    EXPECT_EQ(filled->get_kind(), Kind::Filled);
    ScriptRef<UISprite> plain = MakeSprite(atlas, "Red", 8, 8);
    plain->set_kind(Kind::Sliced);
    EXPECT_EQ(plain->get_kind(), Kind::Sliced);
}

TEST_F(UISpriteTest, APaddedSimpleSpriteReportsItsPaddingAndAMissingNameIsInvalid) {
    ScriptRef<UISprite> padded = MakeSprite(atlas, "Padded", 8, 8);
    ExpectVector(padded->get_relativePadding(), 0.25f, 0.125f, 0.25f, 0.125f);
    EXPECT_TRUE(padded->GetAtlasSprite()->get_hasPadding());
    // The record still has its padding, but a sliced sprite reports none, so the measure depends
    // on the kind as well as on the image.
    padded->set_kind(Kind::Sliced);
    ExpectVector(padded->get_relativePadding(), 0, 0, 0, 0);

    ScriptRef<UISprite> missing = MakeSprite(atlas, "Nothing", 8, 8);
    EXPECT_FALSE(missing->get_isValid());
    // Without a name the sprite takes the atlas's first record.
    ScriptRef<UISprite> unnamed = MakeSprite(atlas, "", 8, 8);
    EXPECT_EQ(ToUtf8(unnamed->get_spriteName()), "Red");
}

// A padding of a damaged atlas that is no number or endless counts as none: it reached the
// widget's corners and the bounds of its panel, and a scroll view moved its contents to no number.
TEST_F(UISpriteTest, APaddingThatIsNoNumberOrEndlessCountsAsNone) {
    ScriptRef<UISprite> padded = MakeSprite(atlas, "Padded", 8, 8);
    ScriptRef<UIToolkit::UIAtlasSprite> record = padded->GetAtlasSprite();
    // The record is changed in place after the sprite has been made, and the sprite's next reading
    // reflects it. The right padding is left valid to show that each side is judged by itself.
    record->paddingLeft = std::numeric_limits<float>::quiet_NaN();
    record->paddingTop = std::numeric_limits<float>::infinity();
    record->paddingBottom = -std::numeric_limits<float>::infinity();
    // The left side is x and the right side is z, so only z keeps its 0.25.
    ExpectVector(padded->get_relativePadding(), 0, 0, 0.25f, 0);
    // Measured from the parent, where a single bad corner would spoil the size and centre of the
    // whole box.
    const OrvexEngine::Bounds bounds = UIToolkit::UIMath::RelativeWidgetBounds(padded->get_cachedTransform()->get_parent());
    EXPECT_FLOAT_EQ(bounds.get_size().x, 8);
    EXPECT_FLOAT_EQ(bounds.get_size().y, 8);
    EXPECT_TRUE(std::isfinite(bounds.get_center().x) && std::isfinite(bounds.get_center().y));
}

TEST_F(UISpriteTest, PixelPerfectSizingTakesTheImageSizeAndCentresOddWidthsOnHalfPixels) {
    auto wide = New<UIToolkit::UIAtlasSprite>();
    wide->name = ScriptString::FromUtf8("Wide");
    wide->outer = OrvexEngine::Rect(0, 24, 21, 8);
    // An inner rectangle equal to the outer one gives the image no border.
    wide->inner = wide->outer;
    atlas->get_spriteList()->Add(wide);
    ScriptRef<UISprite> sprite = MakeSprite(atlas, "Wide", 5, 5);
    sprite->get_cachedTransform()->set_localPosition(Vector3(3.3f, 2.2f, 0.6f));
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->get_cachedTransform()->get_localScale(), Vector3(21, 8, 1));
    // With an odd width of 21 the centre goes to 3.5, which puts the edges on whole pixels: 3.5 -
    // 10.5 = -7 and 3.5 + 10.5 = 14. The height of 8 is even, so y goes to the whole number 2, and
    // the depth of 0.6 becomes 1.
    EXPECT_EQ(sprite->get_cachedTransform()->get_localPosition(), Vector3(3.5f, 2, 1));

    // Sliced sprites snap their size to even pixels.
    ScriptRef<UISprite> frame = MakeSprite<UIToolkit::UISlicedSprite>(atlas, "Frame", 25.2f, 31);
    frame->get_cachedTransform()->set_localPosition(Vector3(1.6f, -2.5f, 0));
    frame->MakePixelPerfect();
    // The widget's own size is kept and snapped, 25.2 to 26 and 31 to 32, where the simple sprite
    // above took its image's size.
    EXPECT_EQ(frame->get_cachedTransform()->get_localScale(), Vector3(26, 32, 1));
    // With even sizes the centre belongs on whole pixels. The tie at -2.5 goes to -2, not -3.
    EXPECT_EQ(frame->get_cachedTransform()->get_localPosition(), Vector3(2, -2, 0));
}

}}  // namespace ::ORVEX_FILE_ID
