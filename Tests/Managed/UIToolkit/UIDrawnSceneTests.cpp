// A whole UI drawn into small targets: a root scaled to the screen height, an orthographic UI
// camera of size 1 and a panel of sprites of every kind from the builder's test atlas and a
// texture widget; alpha and soft clipping of the panel; a sprite anchored to a corner of two
// screens of different sizes; labels of a bitmap and of a dynamic font.
#include <gtest/gtest.h>

#include <array>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAnchor.h"
#include "Managed/UIToolkit/UIFilledSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISlicedSprite.h"
#include "Managed/UIToolkit/UITexture.h"
#include "Managed/UIToolkit/UITiledSprite.h"
#include "Tests/Managed/UIToolkit/UIDrawnTestSupport.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tools/DataBuilder/UITestAtlas.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;
using UIToolkit::UIPanel;
using UIToolkit::UISprite;
using Pixel = std::array<int, 4>;

bool Near(const Pixel& pixel, ColorRGBA32 c) { return OrvexTest::PixelNear(pixel, c.r, c.g, c.b, c.a); }
bool IsBlack(const Pixel& pixel) { return OrvexTest::PixelNear(pixel, 0, 0, 0, 255); }

class UIDrawnSceneTest : public UIToolkitTests::UIDrawnTest {
protected:
    void SetUp() override {
        UIDrawnTest::SetUp();
        atlas = MakeTestAtlas();
        panelObject = MakeObject("Panel", rootObject);
        panel = panelObject->AddComponent<UIPanel>();
    }
    void TearDown() override {
        for (const ScriptRef<OrvexEngine::Object>& made : {ScriptRef<OrvexEngine::Object>(picture), ScriptRef<OrvexEngine::Object>(sheet)})
            if (made) OrvexEngine::Object::DestroyImmediate(made);
        UIDrawnTest::TearDown();
    }

    template <class T = UISprite>
    ScriptRef<T> AddSprite(const char* spriteName, Vector2 position, Vector2 size) {
        ScriptRef<GameObject> go = MakeObject(spriteName, panelObject);
        go->get_transform()->set_localPosition(Vector3(position.x, position.y, 0));
        go->get_transform()->set_localScale(Vector3(size.x, size.y, 1));
        ScriptRef<T> sprite = go->AddComponent<T>();
        sprite->set_atlas(atlas);
        sprite->set_spriteName(ScriptString::FromUtf8(spriteName));
        return sprite;
    }

    // The whole set: a simple, a sliced, a tiled and a filled sprite, and a cyan texture widget.
    void AddEveryKind() {
        AddSprite("Red", Vector2(-24, 24), Vector2(8, 8));
        AddSprite<UIToolkit::UISlicedSprite>("Frame", Vector2(8, 16), Vector2(24, 24));
        AddSprite<UIToolkit::UITiledSprite>("Stripes", Vector2(-16, -8), Vector2(16, 8));
        ScriptRef<UISprite> half = AddSprite<UIToolkit::UIFilledSprite>("Stripes", Vector2(16, -8), Vector2(16, 8));
        half->set_fillDirection(UISprite::FillDirection::Horizontal);
        half->set_fillAmount(0.5f);
        picture = FlatTexture(OrvexEngine::Color(0, 1, 1, 1));
        ScriptRef<GameObject> go = MakeObject("Picture", panelObject);
        go->get_transform()->set_localPosition(Vector3(-16, -24, 0));
        go->get_transform()->set_localScale(Vector3(16, 8, 1));
        go->AddComponent<UIToolkit::UITexture>()->set_mainTexture(picture);
    }

    static ScriptRef<OrvexEngine::Texture2D> FlatTexture(OrvexEngine::Color color) {
        ScriptRef<OrvexEngine::Texture2D> texture = New<OrvexEngine::Texture2D>(4, 4);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
        texture->Apply();
        return texture;
    }
    // A label of the font at its own size with its top left corner at the position.
    ScriptRef<UIToolkit::UILabel> AddLabel(const ScriptRef<UIToolkit::UIFont>& font, const char* text, Vector2 position,
                                           OrvexEngine::Color color) {
        ScriptRef<UIToolkit::UILabel> label = MakeObject(text, panelObject)->AddComponent<UIToolkit::UILabel>();
        label->set_pivot(UIToolkit::UIWidget::Pivot::TopLeft);
        label->set_font(font);
        label->set_text(ScriptString::FromUtf8(text));
        label->set_color(color);
        label->get_cachedTransform()->set_localPosition(Vector3(position.x, position.y, 0));
        label->get_cachedTransform()->set_localScale(Vector3(float(font->get_size()), float(font->get_size()), 1));
        return label;
    }

    ScriptRef<UIToolkit::UIAtlas> atlas;
    ScriptRef<GameObject> panelObject;
    ScriptRef<UIPanel> panel;
    ScriptRef<OrvexEngine::Texture2D> picture;
    ScriptRef<OrvexEngine::Texture2D> sheet;
};

TEST_F(UIDrawnSceneTest, EveryKindOfSpriteAndATextureWidgetDrawWhereTheirWidgetsSit) {
    AddEveryKind();
    Draw(64, 64);
    EXPECT_TRUE(Near(Probe(-24, 24), kUITestAtlasRed));
    EXPECT_TRUE(IsBlack(Probe(-24, 16)));
    // The frame's 4-pixel border keeps its size on a 24-pixel widget; the centre stretches.
    EXPECT_TRUE(Near(Probe(-2.5f, 16), kUITestAtlasFrameBorder));
    EXPECT_TRUE(Near(Probe(8, 16), kUITestAtlasFrameCentre));
    EXPECT_TRUE(Near(Probe(8, 25.5f), kUITestAtlasFrameBorder));
    // Two 8-pixel tiles of two stripes each.
    EXPECT_TRUE(Near(Probe(-22, -8), kUITestAtlasStripeLeft));
    EXPECT_TRUE(Near(Probe(-18, -8), kUITestAtlasStripeRight));
    EXPECT_TRUE(Near(Probe(-14, -8), kUITestAtlasStripeLeft));
    EXPECT_TRUE(Near(Probe(-10, -8), kUITestAtlasStripeRight));
    // Half filled from the left: the image's left half stretched over the widget's.
    EXPECT_TRUE(Near(Probe(12, -8), kUITestAtlasStripeLeft));
    EXPECT_TRUE(IsBlack(Probe(20, -8)));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-16, -24), 0, 255, 255, 255));
}

// A sliced sprite turned over by a negative width shares its batch with the other sprites of
// its atlas: they go on drawing.
TEST_F(UIDrawnSceneTest, AMirroredSlicedSpriteLeavesTheRestOfItsBatchDrawn) {
    AddSprite("Red", Vector2(-24, 24), Vector2(8, 8));
    AddSprite<UIToolkit::UISlicedSprite>("Frame", Vector2(8, 16), Vector2(-24, 24));
    Draw(64, 64);
    EXPECT_TRUE(Near(Probe(-24, 24), kUITestAtlasRed));
    EXPECT_TRUE(Near(Probe(8, 16), kUITestAtlasFrameCentre));
}

TEST_F(UIDrawnSceneTest, AlphaClippingCutsThePanelAndSoftClippingFadesOverItsSoftness) {
    AddEveryKind();
    panel->set_clipping(UIPanel::Clipping::AlphaClip);
    panel->set_clipRange(Vector4(4, 0, 48, 64));
    Draw(64, 64);
    // The clip rectangle runs from x = -20 to 28.
    EXPECT_TRUE(IsBlack(Probe(-24, 24)));
    EXPECT_TRUE(IsBlack(Probe(-22, -8)));
    EXPECT_TRUE(Near(Probe(-18, -8), kUITestAtlasStripeRight));
    EXPECT_TRUE(Near(Probe(8, 16), kUITestAtlasFrameCentre));

    // Over the whole screen with an 8-pixel soft edge: 4.5 pixels in, 0.5625 of the colour.
    panel->set_clipping(UIPanel::Clipping::SoftClip);
    panel->set_clipRange(Vector4(0, 0, 64, 64));
    panel->set_clipSoftness(Vector2(8, 8));
    Draw(64, 64);
    const Pixel faded = Probe(-27.5f, 24);
    EXPECT_NEAR(faded[0], 143, 2);
    EXPECT_NEAR(faded[1], 0, 2);
    EXPECT_TRUE(Near(Probe(-22, 20), kUITestAtlasRed));
    EXPECT_TRUE(Near(Probe(8, 16), kUITestAtlasFrameCentre));
}

TEST_F(UIDrawnSceneTest, AnAnchoredSpriteStaysInTheTopRightCornerOfEitherScreen) {
    AddSprite<UIToolkit::UISlicedSprite>("Frame", Vector2(8, 16), Vector2(24, 24));
    // Padded: its white image sits a quarter of its width in from the right, an eighth down.
    ScriptRef<UISprite> pinned = AddSprite("Padded", Vector2(0, 0), Vector2(8, 8));
    pinned->set_pivot(UIToolkit::UIWidget::Pivot::TopRight);
    pinned->set_depth(10);
    ScriptRef<GameObject> go = pinned->get_gameObject();
    go->SetActive(false);
    ScriptRef<UIToolkit::UIAnchor> anchor = go->AddComponent<UIToolkit::UIAnchor>();
    anchor->uiCamera = camera;
    anchor->side = UIToolkit::UIAnchor::Side::TopRight;
    go->SetActive(true);

    struct Screen { int width, height; };
    for (const Screen screen : {Screen{64, 64}, Screen{48, 32}}) {
        Draw(screen.width, screen.height);
        const float right = screen.width / 2.0f, top = screen.height / 2.0f;
        EXPECT_TRUE(Near(Probe(right - 6, top - 5), kUITestAtlasWhite)) << screen.width;
        EXPECT_TRUE(Near(Probe(right - 9.5f, top - 1.5f), kUITestAtlasWhite)) << screen.width;
        // The transparent margin at the very corner.
        EXPECT_TRUE(IsBlack(Probe(right - 0.5f, top - 4))) << screen.width;
    }
    // On the smaller screen the corner covers the frame's right border, and the sprite of the
    // higher depth draws over it.
    EXPECT_TRUE(Near(Probe(12, 8), kUITestAtlasFrameCentre));
    EXPECT_TRUE(Near(Probe(18, 11), kUITestAtlasWhite));
}

// The bitmap font's glyphs are 8 by 12 pixel boxes 10 apart on a white texture, so each letter
// draws as a box in its colour: a colour code colours the first letter, a narrow line wraps the
// second word onto the next line 16 lower, and a text too long for its line shrinks into it.
TEST_F(UIDrawnSceneTest, BitmapLabelsDrawColourCodesWrappedLinesAndShrunkText) {
    ScriptRef<UIToolkit::UIFont> font = MakeBitmapFont();
    sheet = FlatTexture(OrvexEngine::Color(1, 1, 1, 1));
    font->get_material()->set_mainTexture(sheet);
    const OrvexEngine::Color green(0, 1, 0, 1);
    AddLabel(font, "[FF0000]a[-]b", Vector2(-30, 30), green);
    AddLabel(font, "a b", Vector2(0, 30), green)->set_lineWidth(20);
    ScriptRef<UIToolkit::UILabel> shrunk = AddLabel(font, "abcd", Vector2(-30, -8), green);
    shrunk->set_lineWidth(20);
    shrunk->set_maxLineCount(1);
    shrunk->set_shrinkToFit(true);
    Draw(64, 64);
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-26, 24), 255, 0, 0, 255));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-16, 24), 0, 255, 0, 255));
    EXPECT_TRUE(IsBlack(Probe(-21, 24)));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(4, 24), 0, 255, 0, 255));
    EXPECT_TRUE(IsBlack(Probe(14, 24)));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(4, 8), 0, 255, 0, 255));
    // Shrunk to half its size: four boxes of 4 pixels within the 20 from the label's corner.
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-29, -10), 0, 255, 0, 255));
    EXPECT_TRUE(OrvexTest::PixelNear(Probe(-13, -10), 0, 255, 0, 255));
    EXPECT_TRUE(IsBlack(Probe(-8, -10)));
    EXPECT_TRUE(IsBlack(Probe(-29, -16)));
}

// A full block of the dynamic DejaVu Sans at 20 covers a cell 16 wide from the label's corner
// down past its line; the glyph texture holds coverage only, which the colour shader draws
// black over the grey background.
TEST_F(UIDrawnSceneTest, ADynamicLabelDrawsItsGlyphs) {
    camera->set_backgroundColor(OrvexEngine::Color(0.5f, 0.5f, 0.5f, 1));
    AddLabel(MakeDynamicFont(20), "\u2588", Vector2(-10, 10), OrvexEngine::Color(1, 1, 1, 1));
    Draw(64, 64);
    for (const Vector2 inside : {Vector2(-9, 9), Vector2(3, -10), Vector2(-4, 0)})
        EXPECT_TRUE(IsBlack(Probe(inside.x, inside.y))) << inside.x << "," << inside.y;
    for (const Vector2 outside : {Vector2(-12, 0), Vector2(8, 0), Vector2(-4, -14)})
        EXPECT_TRUE(OrvexTest::PixelNear(Probe(outside.x, outside.y), 128, 128, 128, 255)) << outside.x << "," << outside.y;
}

}}  // namespace ::ORVEX_FILE_ID
