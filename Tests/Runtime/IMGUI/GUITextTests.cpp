// Screen texts with the builtin default font: their screen rectangles by anchor, alignment, pixel
// offset and scale, the material scripts see, and the glyphs a camera's GUI layer draws; a text
// whose dynamic font a rebuild handler destroys mid-layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Text/DejaVuDynamicFont.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

int s_Rebuilds = 0;
// A handler that destroys the font it hears of, with its glyph texture, as a script may.
void DestroyRebuiltFont(Font& font) {
    ++s_Rebuilds;
    Object* texture = font.GetTexture2D();
    Object::DestroySingleObject(&font);
    if (texture != nullptr) Object::DestroySingleObject(texture);
}

// A handler that destroys another screen text's game object, as a script may mid-draw.
int s_DoomedObject = 0;
void DestroyDoomedText(Font&) {
    ++s_Rebuilds;
    if (Object* object = Object::IDToPointer(s_DoomedObject)) DestroyObjectHighLevel(object, true);
}

// The text's bytes with the float `from`, the first after `before`, made `to`.
dynamic_array<uint8_t> WithFloat(GUIText& text, float before, float from, float to) {
    dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(text);
    for (size_t i = 0; i + 8 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], &before, 4) == 0 && std::memcmp(&bytes[i + 4], &from, 4) == 0) {
            std::memcpy(&bytes[i + 4], &to, 4);
            break;
        }
    return bytes;
}

class GUITextTest : public testing::Test {
protected:
    void SetUp() override { GetRenderManager().SetWindowRect(Rectf(0, 0, 320, 480)); }
    void TearDown() override { GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize)); }

    GUIText& Text(const Vector3f& position, const char* text) {
        GUIText& element = scene.MakeText(position);
        element.SetText(text);
        return element;
    }

    GUIElementScene scene;
};

TEST_F(GUITextTest, APixelCorrectTextSitsOnWholePixelsOfTheWindowFromItsPixelOffset) {
    GUIText& text = Text(Vector3f(0.5f, 0.5f, 0), "Hello");
    text.SetPixelOffset(Vector2f(0.4f, 0.0f));
    const Rectf rect = text.GetScreenRect(Rectf());
    // 160.4 rounds to 160; an upper-left anchor hangs the text below the point.
    EXPECT_EQ(rect.x, 160.0f);
    EXPECT_EQ(rect.y + rect.height, 240.0f);
    EXPECT_GT(rect.width, 20.0f);
    EXPECT_GT(rect.height, 10.0f);
    // Without a font of its own it uses the builtin default font.
    EXPECT_EQ(text.GetFont(), GetBuiltinDefaultFont());
    text.SetText("");
    const Rectf empty = text.GetScreenRect(Rectf());
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_EQ(empty.height, 0.0f);
}

TEST_F(GUITextTest, AnchorsAndAlignmentMoveTheBoundsAroundTheAnchorPoint) {
    GUIText& text = Text(Vector3f(0.5f, 0.5f, 0), "Wide text");
    const Rectf upperLeft = text.GetScreenRect(Rectf());
    const float w = upperLeft.width, h = upperLeft.height;
    text.SetAnchor(4);
    const Rectf centred = text.GetScreenRect(Rectf());
    EXPECT_NEAR(centred.x + w / 2, 160.0f, 0.5f);
    EXPECT_NEAR(centred.y + h / 2, 240.0f, 0.5f);
    text.SetAlignment(1);
    EXPECT_EQ(text.GetScreenRect(Rectf()).x, centred.x + std::floor(w / 2 + 0.5f));
    text.SetAlignment(0);
    text.SetAnchor(8);
    const Rectf lowerRight = text.GetScreenRect(Rectf());
    EXPECT_EQ(lowerRight.x + w, 160.0f);
    EXPECT_EQ(lowerRight.y, 240.0f);
}

TEST_F(GUITextTest, AScaledTextHasAPositiveHeightWhateverItsScale) {
    GUIText& text = Text(Vector3f(0.5f, 0.5f, 0), "Scaled");
    text.SetPixelCorrect(false);
    Transform& transform = *text.GetGameObject().GetTransformPtr();
    transform.SetLocalScale(Vector3f(1, 1, 1));
    const Rectf one = text.GetScreenRect(Rectf());
    transform.SetLocalScale(Vector3f(2, -2, 1));
    const Rectf two = text.GetScreenRect(Rectf());
    EXPECT_GT(one.height, 0.0f);
    EXPECT_GT(two.height, 0.0f);
    EXPECT_NEAR(two.width, 2 * one.width, 0.01f);
    EXPECT_NEAR(two.height, 2 * one.height, 0.01f);
}

TEST_F(GUITextTest, TheMaterialScriptsSeeIsTheElementsOwnInstance) {
    GUIText& text = Text(Vector3f(0.5f, 0.5f, 0), "Own");
    Font* font = text.GetFont();
    ASSERT_NE(font, nullptr);
    Material* shared = font->GetMaterial();
    Material* instance = text.GetInstantiatedMaterial();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, shared);
    EXPECT_EQ(std::string(instance->GetName()), std::string(shared->GetName()) + " (Instance)");
    EXPECT_EQ(text.GetInstantiatedMaterial(), instance);
    Object::DestroySingleObject(instance);
}

TEST_F(GUITextTest, ALayerDrawsTheGlyphsInTheTextColourBelowTheAnchorPoint) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    scene.MakeCamera();
    GUIText& text = Text(Vector3f(0.25f, 0.75f, 0), "HH");
    text.SetColor(ColorRGBA32(255, 0, 0, 255));
    scene.RenderFrame();
    int left = kBackBufferSize, right = -1, bottom = kBackBufferSize, top = -1;
    for (int y = 0; y < kBackBufferSize; ++y)
        for (int x = 0; x < kBackBufferSize; ++x) {
            const std::array<int, 4> p = ReadPixel(x, y);
            if (p[0] < 200 || p[1] > 40 || p[2] > 40) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    ASSERT_GE(right, left);
    const Rectf rect = text.GetScreenRect(Rectf());
    // Ink inside the text's rectangle, which starts at pixel 16 and ends at pixel 48 at the top.
    EXPECT_EQ(rect.x, 16.0f);
    EXPECT_EQ(rect.y + rect.height, 48.0f);
    EXPECT_GE(left, 16);
    EXPECT_LE(left, 19);
    EXPECT_LE(top, 47);
    EXPECT_GE(bottom, int(rect.y));
    EXPECT_NEAR(right - left + 1, 22, 3);
}

TEST_F(GUITextTest, ATextWhoseRebuildDestroysItsFontMeasuresAndDrawsNothing) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    scene.MakeCamera();
    // Large glyphs of many characters overflow the small font's texture, so the layout rebuilds it.
    GUIText& text =
        Text(Vector3f(0.25f, 0.75f, 0), "<size=48>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789</size>");
    text.SetPixelCorrect(false);
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&DestroyRebuiltFont);
    struct Case {
        const char* layout;
        void (*layOut)(GUIElementScene& scene, GUIText& text);
    };
    const Case cases[] = {
        {"screen rect",
         [](GUIElementScene&, GUIText& text) {
             const Rectf rect = text.GetScreenRect(Rectf());
             EXPECT_EQ(rect.width, 0.0f);
             EXPECT_EQ(rect.height, 0.0f);
         }},
        {"drawing", [](GUIElementScene& scene, GUIText&) { scene.RenderFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        s_Rebuilds = 0;
        Font* font = MakeDejaVuDynamicFont(0, "DejaVuSans", 16);
        const int id = font->GetInstanceID();
        text.SetFont(font);
        c.layOut(scene, text);
        EXPECT_EQ(s_Rebuilds, 1);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
    }
    SetFontTextureRebuiltCallback(installed);
}

// The layer draws its elements in depth order; a text whose font rebuild makes a script destroy
// itself, or a text still to come, stops drawing there and leaves the other undrawn: neither is read
// after it was freed.
TEST_F(GUITextTest, ATextDestroyedByATextsFontRebuildIsNoLongerDrawn) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    scene.MakeCamera();
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&DestroyDoomedText);
    for (const bool itself : {false, true}) {
        SCOPED_TRACE(itself ? "the drawing text" : "a later text");
        GUIText& first =
            Text(Vector3f(0.25f, 0.75f, 0), "<size=48>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789</size>");
        first.SetPixelCorrect(false);
        Font* font = MakeDejaVuDynamicFont(0, "DejaVuSans", 16);
        first.SetFont(font);
        GUIText& later = Text(Vector3f(0.25f, 0.25f, 1), "Later");
        const int firstID = first.GetGameObject().GetInstanceID(), laterID = later.GetGameObject().GetInstanceID();
        s_DoomedObject = itself ? firstID : laterID;
        s_Rebuilds = 0;
        scene.RenderFrame();
        EXPECT_EQ(s_Rebuilds, 1);
        EXPECT_EQ(Object::IDToPointer(s_DoomedObject), nullptr);
        Object* glyphs = font->GetTexture2D();
        Object::DestroySingleObject(font);
        if (glyphs != nullptr) Object::DestroySingleObject(glyphs);
        for (const int id : {firstID, laterID})
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
    }
    SetFontTextureRebuiltCallback(installed);
}

// A hit test that lays out a text whose font rebuild makes a script destroy a text it already found
// under the point answers with the text that is left.
TEST_F(GUITextTest, AHitTestWhoseLayoutDestroysTheHitTextAnswersWithTheOneLeft) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    Camera& camera = scene.MakeCamera();
    GUIText& one = Text(Vector3f(0.1f, 0.9f, 0), "AAAA");
    GUIText& other = Text(Vector3f(0.1f, 0.9f, 0), "AAAA");
    // The layer walks its elements by instance ID: the doomed one comes first and lies in front.
    GUIText& doomed = one.GetInstanceID() < other.GetInstanceID() ? one : other;
    GUIText& rebuilding = &doomed == &one ? other : one;
    doomed.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.1f, 0.9f, 1));
    // A frame makes the new elements the layer's.
    scene.RenderFrame();
    const Rectf rect = doomed.GetScreenRect(Rectf());
    ASSERT_GT(rect.width, 0.0f);
    rebuilding.SetText("<size=48>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789</size>");
    Font* font = MakeDejaVuDynamicFont(0, "DejaVuSans", 16);
    rebuilding.SetFont(font);
    s_DoomedObject = doomed.GetGameObject().GetInstanceID();
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&DestroyDoomedText);
    s_Rebuilds = 0;
    GUIElement* hit = scene.LayerOf(camera).HitTest(Vector2f(rect.x + 1.0f, rect.y + rect.height * 0.5f));
    SetFontTextureRebuiltCallback(installed);
    EXPECT_EQ(s_Rebuilds, 1);
    EXPECT_EQ(Object::IDToPointer(s_DoomedObject), nullptr);
    EXPECT_EQ(hit, &rebuilding);
    Object* glyphs = font->GetTexture2D();
    Object::DestroySingleObject(font);
    if (glyphs != nullptr) Object::DestroySingleObject(glyphs);
}

// A text whose file holds a line spacing or a tab size of no number draws and hit-tests as it
// lays out, and its layout is made once: it was made again, with a mesh, on every call.
TEST_F(GUITextTest, ATextWithSpacingOfNoNumberFromItsFileLaysOutOnce) {
    GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
    Camera& camera = scene.MakeCamera();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* field;
        float before, from;
    };
    // Each field is found by the one stored before it: the pixel offset's y (0) before the line
    // spacing (1), the line spacing before the tab size (4).
    for (const Case& c : {Case{"line spacing", 0.0f, 1.0f}, Case{"tab size", 1.0f, 4.0f}}) {
        SCOPED_TRACE(c.field);
        GUIText& text = Text(Vector3f(0.1f, 0.9f, 0), "AA\tA\nBB");
        ASSERT_FALSE(SerializeTest::ReadFromBytes(text, WithFloat(text, c.before, c.from, nan)).corrupt);
        const Rectf first = text.GetScreenRect(Rectf());
        const size_t made = GetTextMeshGeneratorCount();
        text.GetScreenRect(Rectf());
        scene.RenderFrame();
        scene.LayerOf(camera).HitTest(Vector2f(first.x + 1.0f, 10.0f));
        EXPECT_EQ(GetTextMeshGeneratorCount(), made);
        DestroyObjectHighLevel(&text.GetGameObject(), true);
    }
}

}}  // namespace ::ORVEX_FILE_ID
