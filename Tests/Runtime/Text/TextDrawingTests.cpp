// Text drawn on the test device: a text mesh and a wrapped generator through a material whose
// pass shows the vertex colour where the glyph texture has ink, probed on the back buffer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMesh.h"
#include "Runtime/Text/TextMeshCache.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The fragment takes its colour from the vertex and only its coverage from the texture's alpha,
// and writes alpha 1. Over the black clear, a full-ink texel under a red vertex reads back as pure
// red and an empty one stays black, which is the contrast IsRed tests for.
constexpr const char* kTextShader = R"SHADER(Shader "Test/Text" {
Properties { _MainTex ("Font", 2D) = "white" {} }
SubShader { Pass {
    Program "vp" { SubProgram "gles " { "!!GLES
varying mediump vec2 uv;
varying lowp vec4 color;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
attribute vec4 _glesMultiTexCoord0;
uniform mat4 glstate_matrix_mvp;
void main() {
    uv = _glesMultiTexCoord0.xy;
    color = _glesColor;
    gl_Position = glstate_matrix_mvp * _glesVertex;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { gl_FragColor = vec4(color.rgb * texture2D(_MainTex, uv).a, 1.0); }
#endif
" } }
} }
}
)SHADER";

// Ink of a colour: a pixel whose red channel is strong and the others faint.
bool IsRed(const std::array<int, 4>& pixel) { return pixel[0] > 200 && pixel[1] < 40 && pixel[2] < 40; }

// The limits start inverted so that the first inked pixel sets all four through min and max. With
// no ink, right stays -1 and left 64, so a test can tell an empty frame by right < left before it
// trusts the other numbers.
struct InkBox {
    int left = 64, right = -1, bottom = 64, top = -1;
    int rows = 0;  // runs of rows holding ink, bottom to top
};

// Scans the whole back buffer pixel by pixel, so it has to run after the draw and before
// EndProgramFrame, as both tests do.
InkBox FindInk() {
    InkBox box;
    bool previousRow = false;
    for (int y = 0; y < kBackBufferSize; ++y) {
        bool row = false;
        for (int x = 0; x < kBackBufferSize; ++x) {
            if (!IsRed(ReadPixel(x, y))) continue;
            row = true;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
        // Adds one only on the first inked row of a run: ink on rows 3, 4 and 7 gives 2. A glyph
        // with a gap in it, such as i, would count as two runs, so the tests draw only H to make a
        // run mean a line of text.
        box.rows += row && !previousRow;
        previousRow = row;
    }
    return box;
}

// Reads through stream buffer iterators, which keep whitespace bytes that formatted input would
// skip. A face that cannot be opened gives an empty vector, not an error, so a missing font shows
// up later as missing ink.
std::vector<uint8_t> ReadFace(const char* face) {
    std::ifstream file(std::string("/usr/share/fonts/truetype/dejavu/").append(face).append(".ttf"), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TextDrawingTest : public testing::Test {
protected:
    // Builds from the bottom up: the font is given the texture, and the material the shader and
    // that same texture, so glyphs rendered by the font are what the pass samples. The font's
    // data, names and metrics are set before its FinishLoad.
    void SetUp() override {
        StartShaderAssets();
        m_Texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        m_Texture->Reset();
        m_Texture->FinishLoad(kAwakeFromCode);
        m_Font = static_cast<Font*>(Object::Produce(kClassFont, 0, kMemFont, kCreateDefault));
        m_Font->Reset();
        m_Font->SetConvertCase(kDynamicFont);
        m_Font->SetFontData(ReadFace("DejaVuSans"));
        m_Font->SetFontNamesForLoad({"DejaVu Sans"});
        m_Font->SetFontSize(16);
        m_Font->SetAscent(12.0f);
        m_Font->SetLineSpacing(19.0f);
        m_Font->SetPixelScale(1.0f);
        m_Font->SetTexture(m_Texture);
        m_Font->FinishLoad(kAwakeFromCode);
        m_Shader = MakeShader(WithES3SubPrograms(kTextShader));
        ASSERT_TRUE(m_Shader->IsSupported());
        m_Material = Material::CreateMaterial(*m_Shader, 0);
        m_Material->SetTexture(Quillet::FastPropertyName("_MainTex").index, m_Texture);
    }
    // Goes from users to what they use: cached generators and the text object refer to the font,
    // and the material to the shader and texture, so those go first. Only the text mesh test
    // creates m_Object; in the other it is still null here.
    void TearDown() override {
        FlushTextMeshGenerators();
        if (m_Object != nullptr) DestroyObjectHighLevel(m_Object, true);
        for (Object* object : std::initializer_list<Object*>{m_Material, m_Shader, m_Font, m_Texture})
            DestroyTestObject(object);
    }

    // Frames text units as pixels with the origin at `origin`; generator layouts grow downward.
    const ChannelBindingSet* BeginTextFrame(const Vector3f& origin = Vector3f(0.5f, 0.5f, 0.0f), bool yDown = false) {
        const float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        BeginProgramFrame(clear);
        const ChannelBindingSet* channels = m_Material->SetPass(0, 0);
        Matrix4x4f world;
        // The translation comes first so that the scale applies to text units alone. With a
        // 64-pixel buffer, a glyph edge at 11 units from an origin of 0.5 lands at 0.5 + 11/64,
        // which is pixel 43.
        world.SetTranslate(origin);
        world.Scale(Vector3f(1.0f / kBackBufferSize, (yDown ? -1.0f : 1.0f) / kBackBufferSize, 1.0f));
        GetGfxDevice().SetWorldMatrix(&world[0]);
        return channels;
    }

    Texture2D* m_Texture = nullptr;
    Font* m_Font = nullptr;
    Shader* m_Shader = nullptr;
    Material* m_Material = nullptr;
    GameObject* m_Object = nullptr;
};

// The base colour is blue and only the tag makes the letters red. As IsRed rejects blue pixels,
// finding ink also proves that the tag was parsed and its colour reached the vertices.
TEST_F(TextDrawingTest, ATextMeshShowsColouredGlyphsAroundItsAnchor) {
    {
        LogCapture quiet;  // laid out once with the builtin font, which these tests do not have
        m_Object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
    }
    TextMesh& text = *static_cast<TextMesh*>(m_Object->QueryComponentExactClassID(kClassTextMesh));
    text.SetFont(m_Font);
    // Anchor 4 is the middle of the three by three grid of anchors, so the text should surround
    // the origin, which BeginTextFrame puts at the centre of the buffer by default.
    text.SetAnchor(4);
    text.SetColor(ColorRGBA32(0, 0, 255, 255));
    text.SetText("<color=red>HH</color>");
    Mesh& mesh = *text.GetMesh();
    const ChannelBindingSet* channels = BeginTextFrame();
    ASSERT_NE(channels, nullptr);
    VBO* vbo = mesh.GetSharedVBO(channels->usedSources);
    ASSERT_NE(vbo, nullptr);
    DrawMeshSubset(*vbo, mesh, 0, *channels);
    const InkBox ink = FindInk();
    EndProgramFrame();
    ASSERT_GE(ink.right, ink.left);
    EXPECT_EQ(ink.rows, 1);
    // Two capitals of a 16-pixel font: about 22 pixels wide, 12 high, centred on the anchor.
    EXPECT_NEAR(ink.right - ink.left + 1, 22, 3);
    // The vertical centre below gets a wider tolerance than the horizontal one, because a line is
    // 19 units high while the capitals fill only about 12 of them.
    EXPECT_NEAR(ink.top - ink.bottom + 1, 12, 2);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 32.0, 2.0);
    EXPECT_NEAR((ink.bottom + ink.top) / 2.0, 32.0, 4.0);
}

// Each HH is about 22 pixels wide, so both words and the blank exceed the wrap width of 30 and the
// second word goes to a new line. The generator's layout grows downward, hence the flipped Y and
// an origin near the top: 0.875 of 64 is row 56, which leaves room for two lines of 19.
TEST_F(TextDrawingTest, AWrappedGeneratorDrawsTwoLines) {
    TextMeshSettings settings;
    settings.wrapWidth = 30.0f;
    settings.color = ColorRGBA32(255, 0, 0, 255);
    TextMeshGenerator* generator = GetTextMeshGenerator(UTF16String(std::string("HH HH")), m_Font, settings);
    ASSERT_NE(generator, nullptr);
    const ChannelBindingSet* channels = BeginTextFrame(Vector3f(0.25f, 0.875f, 0.0f), true);
    ASSERT_NE(channels, nullptr);
    generator->DrawNow(*channels);
    const InkBox ink = FindInk();
    EndProgramFrame();
    EXPECT_EQ(ink.rows, 2);
    EXPECT_LE(ink.right - ink.left + 1, 30);
}

}}  // namespace ::ORVEX_FILE_ID
