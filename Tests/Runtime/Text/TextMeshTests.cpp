#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class TextMeshTest : public testing::Test {
protected:
    void SetUp() override {
        // Comes first because making the font also starts the text world, which the game object
        // needs.
        m_Font = MakeStaticFont();
        FlushTextMeshGenerators();
        m_Object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
        m_Text = static_cast<TextMesh*>(m_Object->QueryComponentExactClassID(kClassTextMesh));
        m_Text->SetFont(m_Font);
    }
    void TearDown() override {
        DestroyGameObject(m_Object);
        // Generators are flushed between the object that asked for them and the font they were
        // laid out with.
        FlushTextMeshGenerators();
        DestroyFont(m_Font);
    }
    const AABB& Bounds() { return m_Text->GetMesh()->GetBounds(); }
    // The vector is sized before the call because GetVertices writes through a bare pointer. Four
    // vertices belong to a character, so character n starts at index 4 * n.
    std::vector<Vector3f> Positions() {
        std::vector<Vector3f> positions(m_Text->GetMesh()->GetVertexCount());
        m_Text->GetMesh()->GetVertices(positions.data());
        return positions;
    }

    Font* m_Font = nullptr;
    GameObject* m_Object = nullptr;
    TextMesh* m_Text = nullptr;
};

TEST_F(TextMeshTest, AMiddleCentreAnchorCentresTheBlockOnTheOrigin) {
    m_Text->SetAnchor(4);
    m_Text->SetText("ab\nab");
    EXPECT_EQ(Bounds().m_Center, Vector3f(0.0f, 0.0f, 0.0f));
    // Extents are half sizes: two glyphs of 10 make a width of 20, two lines of 16 a height of 32.
    EXPECT_EQ(Bounds().m_Extent, Vector3f(10.0f, 16.0f, 0.0f));
    // The first glyph's top-left corner: half the block left and up of the origin.
    EXPECT_EQ(Positions()[0], Vector3f(-10.0f, 16.0f, 0.0f));
}

TEST_F(TextMeshTest, RightAlignedLinesEndAtTheBlocksRightEdge) {
    m_Text->SetAnchor(0);
    m_Text->SetAlignment(2);
    m_Text->SetText("ab\nabcd");
    const std::vector<Vector3f> positions = Positions();
    // The newline keeps a quad of its own: a, b and the newline are characters 0 to 2, so the
    // second line starts at vertex 12. The lines are 20 and 40 wide, which puts the short one at
    // 40 - 20 = 20.
    EXPECT_FLOAT_EQ(positions[4 * 3].x, 0.0f);   // the long line starts at the left edge
    EXPECT_FLOAT_EQ(positions[0].x, 20.0f);      // the short one ends where it ends
    EXPECT_FLOAT_EQ(Bounds().m_Center.x - Bounds().m_Extent.x, 0.0f);
    EXPECT_FLOAT_EQ(Bounds().m_Center.x + Bounds().m_Extent.x, 40.0f);
}

TEST_F(TextMeshTest, TheCharacterSizeScalesAndYGrowsUpward) {
    m_Text->SetCharacterSize(0.1f);
    m_Text->SetOffsetZ(2.0f);
    m_Text->SetText("x");
    EXPECT_NEAR(2.0f * Bounds().m_Extent.y, 1.6f, 1e-5f);
    const std::vector<Vector3f> positions = Positions();
    EXPECT_NEAR(positions[0].y, 0.0f, 1e-6f);
    // Vertex 3 lies on the glyph's bottom edge, 12 * 0.1 below the top. The z offset is not scaled
    // by the character size.
    EXPECT_NEAR(positions[3].y, -1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(positions[0].z, 2.0f);
}

TEST_F(TextMeshTest, TheSameTextIsNotLaidOutAgain) {
    FlushTextMeshGenerators();
    m_Text->SetText("hello");
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
    // Emptying the cache makes the next count tell whether setting the text asked for a layout: 0
    // for the same string, 1 for a changed one.
    FlushTextMeshGenerators();
    m_Text->SetText("hello");
    EXPECT_EQ(GetTextMeshGeneratorCount(), 0u);
    m_Text->SetText("hello!");
    EXPECT_EQ(GetTextMeshGeneratorCount(), 1u);
}

TEST_F(TextMeshTest, RichTextColoursItsGlyphs) {
    m_Text->SetColor(ColorRGBA32(0, 255, 0, 255));
    m_Text->SetText("a<color=#ff0000>b</color>");
    std::vector<ColorRGBA32> colors(m_Text->GetMesh()->GetVertexCount());
    m_Text->GetMesh()->GetColors32(colors.data());
    EXPECT_EQ(colors[0], ColorRGBA32(0, 255, 0, 255));
    // Tag characters keep their vertices too: a is character 0 and the opening tag takes 15, so b
    // is character 16.
    EXPECT_EQ(colors[4 * 16], ColorRGBA32(255, 0, 0, 255));
}

TEST_F(TextMeshTest, TheMeshRendererShowsTheTextEvenWhenAddedLater) {
    // SetUp names only a transform and a text mesh, so this renderer has to come along with the
    // text mesh.
    auto* renderer = static_cast<MeshRenderer*>(m_Object->QueryComponentExactClassID(kClassMeshRenderer));
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetSharedMesh().GetInstanceID(), m_Text->GetMesh()->GetInstanceID());

    GameObject* bare = CreateGameObject("Bare", "Transform", nullptr);
    std::string error;
    auto* text = static_cast<TextMesh*>(AddComponentUnchecked(*bare, kClassTextMesh, nullptr, &error));
    ASSERT_NE(text, nullptr) << error;
    text->SetFont(m_Font);
    text->SetText("late");
    auto* late = static_cast<MeshRenderer*>(AddComponentUnchecked(*bare, kClassMeshRenderer, nullptr, &error));
    ASSERT_NE(late, nullptr) << error;
    EXPECT_EQ(late->GetSharedMesh().GetInstanceID(), text->GetMesh()->GetInstanceID());
    // Goes before TearDown destroys the font that its text uses.
    DestroyGameObject(bare);
}

TEST_F(TextMeshTest, WithoutAFontTheBuiltinFontDraws) {
    m_Text->SetFont(PPtr<Font>());
    EXPECT_STREQ(m_Text->GetFont()->GetName(), "Arial.ttf");
    m_Text->SetText("Hi");
    // Three quads for two characters: the vertex count is not simply four times the string's
    // length.
    EXPECT_EQ(m_Text->GetMesh()->GetVertexCount(), 12u);
    EXPECT_GT(Bounds().m_Extent.x, 5.0f);
}

// A size, spacing or offset of a corrupt file that is no number is reported and replaced, where it
// reached every vertex and the mesh's bounds.
TEST_F(TextMeshTest, ALoadedMetricThatIsNoNumberIsReplaced) {
    // Exactly representable, so its four bytes can be found again in the serialized object.
    const float marker = 0.375f;
    m_Text->SetCharacterSize(marker);
    dynamic_array<uint8_t> buffer(kMemTempAlloc);
    WriteObjectToBuffer(*m_Text, buffer, 0);
    size_t at = 0;
    // Goes byte by byte, assuming no alignment, and the last match wins. Offset 0 doubles as "not
    // found".
    for (size_t i = 0; i + 4 <= buffer.size(); ++i)
        if (std::memcmp(buffer.data() + i, &marker, 4) == 0) at = i;
    ASSERT_NE(at, 0u);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(buffer.data() + at, &nan, 4);
    LogCapture log;
    ReadObjectFromBuffer(*m_Text, buffer, 0);
    m_Text->FinishLoad(kAwakeFromRead);
    EXPECT_GT(CountLogged(log, "invalid size, spacing or offset"), 0);
    m_Text->SetText("x");
    EXPECT_TRUE(std::isfinite(Bounds().m_Extent.y));
    // A line height of 16 again means that the replaced character size is 1.
    EXPECT_NEAR(2.0f * Bounds().m_Extent.y, 16.0f, 1e-4f);
}

}}  // namespace ::ORVEX_FILE_ID
