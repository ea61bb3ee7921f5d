/*
 * Checks sprite bounds, the channels a sprite draws with, polygon path editing, and outlines
 * traced from texture alpha. The geometry and path tests run on plain values, while the outline
 * tests build a real texture and let the sprite read its pixels. Outlines come either straight
 * from the sprite or through a polygon that takes its paths from one, and the two routes are
 * compared point by point. Sprites are held by an owning pointer, so each is destroyed when its
 * test scope ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Polygon2D.h"
#include "Runtime/Graphics/Sprite.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

// Sprites are engine objects with an instance ID, so the smart pointer must release them through
// DestroySingleObject instead of plain delete.
struct SpriteDeleter {
    void operator()(Sprite* sprite) const { Object::DestroySingleObject(sprite); }
};
using SpritePtr = std::unique_ptr<Sprite, SpriteDeleter>;

SpritePtr NewSprite(const Rectf& rect, float pixelsPerUnit, const Vector2f& offset = Vector2f()) {
    auto* sprite = static_cast<Sprite*>(Object::AllocateInstanceID(ProduceObjectOnHeap<Sprite>(kMemSprites)));
    sprite->SetRect(rect);
    sprite->SetPixelsToUnits(pixelsPerUnit);
    sprite->SetOffset(offset);
    return SpritePtr(sprite);
}

// The tolerance absorbs rounding in values such as 10 / 100, which binary floats cannot hold
// exactly.
void ExpectVector(const Vector3f& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
}

TEST(SpriteGeometry, BoundsFollowRectanglePivotAndPosition) {
    struct Case {
        Rectf rect;
        float ppu;
        Vector2f offset, at;
        Vector3f centre, extent;
    };
    // A 100 x 50 rectangle at 100 pixels per unit is 1 x 0.5 units, hence half sizes 0.5 and 0.25;
    // the depth half size stays 0.1. An offset of 10 pixels moves the centre by -10 / 100 = -0.1,
    // and the position is simply added.
    const Case cases[] = {
        {Rectf(0, 0, 100, 50), 100, {0, 0}, {0, 0}, {0, 0, 0}, {0.5f, 0.25f, 0.1f}},
        {Rectf(0, 0, 100, 50), 100, {10, 0}, {0, 0}, {-0.1f, 0, 0}, {0.5f, 0.25f, 0.1f}},
        {Rectf(0, 0, 100, 50), 100, {0, 0}, {1, 2}, {1, 2, 0}, {0.5f, 0.25f, 0.1f}},
        // A negative scale still gives a positive extent.
        {Rectf(0, 0, 100, 50), -100, {0, 0}, {0, 0}, {0, 0, 0}, {0.5f, 0.25f, 0.1f}},
    };
    for (const Case& c : cases) {
        const SpritePtr sprite = NewSprite(c.rect, c.ppu, c.offset);
        const AABB bounds = sprite->GetBounds(c.at.x, c.at.y);
        ExpectVector(bounds.m_Center, c.centre.x, c.centre.y, c.centre.z);
        ExpectVector(bounds.m_Extent, c.extent.x, c.extent.y, c.extent.z);
    }
}

TEST(SpriteGeometry, DrawChannelsKeepNormalAndTangentOnlyWhenRequested) {
    struct Case {
        uint32_t requested, drawn;
    };
    // The bits of 0x0D are drawn even when nothing is requested. Bits 0x02 and 0x20 pass through
    // only on request, and 0x10 is dropped, so 0x3F comes out as 0x2F.
    for (const Case& c : {Case{0x3F, 0x2F}, Case{0, 0x0D}, Case{0x02, 0x0F}, Case{0x10, 0x0D}, Case{0x20, 0x2D}}) {
        ChannelBindingSet channels;
        channels.usedSources = c.requested;
        EXPECT_EQ(GetSpriteDrawChannels(channels), c.drawn) << std::hex << c.requested;
    }
}

TEST(Polygon2D, StartsAsTheUnitSquare) {
    const Polygon2D polygon;
    ASSERT_EQ(polygon.GetPathCount(), 1u);
    const Polygon2D::Path& path = polygon.GetPath(0);
    ASSERT_EQ(path.size(), 4u);
    // The order of the corners is checked too, not just the set of points.
    const Vector2f expected[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(path[i], expected[i]);
}

TEST(Polygon2D, PathEditing) {
    const Vector2f triangle[] = {{0, 0}, {1, 0}, {0, 1}};
    OrvexTest::LogCapture log;

    Polygon2D polygon;
    // Growing keeps path 0, here the unit square of a new polygon, and adds empty paths behind it.
    polygon.SetPathCount(3);
    ASSERT_EQ(polygon.GetPathCount(), 3u);
    EXPECT_EQ(polygon.GetPath(0).size(), 4u);
    EXPECT_TRUE(polygon.GetPath(1).empty());
    EXPECT_TRUE(polygon.GetPath(2).empty());
    polygon.SetPath(2, triangle, 3);
    ASSERT_EQ(polygon.GetPath(2).size(), 3u);
    EXPECT_EQ(polygon.GetPath(2)[1], Vector2f(1, 0));
    polygon.SetPathCount(1);
    EXPECT_EQ(polygon.GetPathCount(), 1u);
    EXPECT_TRUE(log.Get().empty());

    struct Case {
        size_t paths;
        int index;
        bool refused;
    };
    // Index 0 on a polygon without paths is accepted and creates the path. Otherwise the index
    // must lie below the count: 1 is refused with one path, and also with none.
    for (const Case& c : {Case{0, 0, false}, Case{1, 1, true}, Case{1, -1, true}, Case{0, 1, true}}) {
        // The capture is shared by the cases, so an earlier refusal would otherwise be counted
        // again.
        log.Clear();
        Polygon2D edited;
        edited.SetPathCount(c.paths);
        edited.SetPath(c.index, triangle, 3);
        if (c.refused) {
            ASSERT_EQ(log.Get().size(), 1u);
            EXPECT_EQ(log.Get()[0].message, "Failed setting path. Index is out of bounds.");
            EXPECT_EQ(edited.GetPathCount(), c.paths);
        } else {
            EXPECT_TRUE(log.Get().empty());
            ASSERT_EQ(edited.GetPathCount(), 1u);
            EXPECT_EQ(edited.GetPath(0).size(), 3u);
        }
    }
}

class SpriteOutlineFromTextureTest : public OrvexTest::TextureObjectTest {
protected:
    // A sprite over a 32 x 32 texture with an opaque 16 x 16 square in its middle.
    SpritePtr SquareSprite(uint32_t extrude) {
        Texture2D* texture = NewTexture();
        EXPECT_TRUE(texture->InitTexture(32, 32, kTexFormatRGBA32, 0));
        uint8_t* pixels = texture->GetRawImageData();
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Four bytes per pixel, row by row: pixel (8, 8) starts at byte (8 * 32 + 8) * 4 =
                // 1056.
                uint8_t* p = pixels + (y * 32 + x) * 4;
                p[0] = p[1] = p[2] = 255;
                // Colour is white throughout, so alpha alone marks the square, which covers 8 to
                // 23 on both axes.
                p[3] = (x >= 8 && x < 24 && y >= 8 && y < 24) ? 255 : 0;
            }
        }
        // At 16 pixels per unit the sprite is 2 units wide, and half the opaque square is 0.5
        // units.
        SpritePtr sprite = NewSprite(Rectf(0, 0, 32, 32), 16);
        sprite->GetRenderData().texture = texture;
        sprite->SetExtrude(extrude);
        return sprite;
    }
};

// Largest distance from the vertical axis through the origin, in units; an empty path gives 0.
float Extent(const Polygon2D::Path& path) {
    float largest = 0;
    for (const Vector2f& p : path) largest = std::max(largest, std::fabs(p.x));
    return largest;
}

TEST_F(SpriteOutlineFromTextureTest, NegativeExtrudeTakesTheSpritesOwn) {
    const SpritePtr sprite = SquareSprite(3);
    OutlinePathList own, one, zero;
    // Passing -1 selects the sprite's own extrude of 3, so this outline must reach further than
    // the one made with 1.
    sprite->GenerateOutline(1, 0, true, own, -1);
    sprite->GenerateOutline(1, 0, true, one, 1);
    sprite->GenerateOutline(1, 0, true, zero, 0);
    ASSERT_EQ(own.size(), 1u);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(zero.size(), 1u);
    // Half the square is 8 pixels; the outline grows by the dilation and the one-pixel push.
    EXPECT_GT(Extent(own[0]), Extent(one[0]));
    EXPECT_EQ(Extent(zero[0]), Extent(one[0])) << "extrude 0 counts as 1";
    EXPECT_GE(Extent(one[0]), 8.0f / 16);
}

TEST_F(SpriteOutlineFromTextureTest, PolygonFromSpriteReplacesItsPathsAndAddsTheOffset) {
    const SpritePtr sprite = SquareSprite(0);
    Polygon2D plain;
    // Starting from four paths shows that generation discards the old ones, not just overwrites
    // the first.
    plain.SetPathCount(4);
    plain.GenerateFromSprite(*sprite, Vector2f(0, 0));
    ASSERT_EQ(plain.GetPathCount(), 1u);
    OutlinePathList direct;
    // The detail and tolerance arguments must match what GenerateFromSprite uses, because the
    // points are compared exactly below.
    sprite->GenerateOutline(0.25f, 200, true, direct, 0);
    ASSERT_EQ(direct.size(), 1u);
    ASSERT_EQ(plain.GetPath(0).size(), direct[0].size());
    Polygon2D moved;
    moved.GenerateFromSprite(*sprite, Vector2f(2, -1));
    ASSERT_EQ(moved.GetPathCount(), 1u);
    for (size_t i = 0; i < direct[0].size(); ++i) {
        EXPECT_EQ(plain.GetPath(0)[i], direct[0][i]);
        // The offset is added to finished outline points, in units, so it changes neither their
        // number nor their order.
        EXPECT_EQ(moved.GetPath(0)[i], direct[0][i] + Vector2f(2, -1));
    }
}

}}  // namespace ::ORVEX_FILE_ID
