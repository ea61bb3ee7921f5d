// The managed TextGenerator around its internal calls: the reuse of the last population, the
// settings a font cannot honour, the result lists and their storage, and the Font members that
// live in managed code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/TextGenerator.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Text/Font.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::TextGenerationSettings;
using OrvexEngine::TextGenerator;

ScriptRef<ScriptString> Text(const char* text) { return CreateScriptingString(text); }

ScriptRef<OrvexEngine::Font> Wrapper(Font* font) {
    return ScriptRef<OrvexEngine::Font>::FromObject(ObjectToScriptingObject(font));
}

TextGenerationSettings Settings(const ScriptRef<OrvexEngine::Font>& font) {
    TextGenerationSettings settings{};
    settings.color = OrvexEngine::Color{1, 1, 1, 1};
    settings.wrapMode = OrvexEngine::TextWrapMode::Overflow;
    settings.extents = OrvexEngine::Vector2{100.0f, 100.0f};
    settings.font = font;
    return settings;
}

// A script that hears of the texture rebuild a population causes, and disposes of the generator.
ScriptRef<TextGenerator> s_DisposedByRebuild;
void DisposeDuringRebuild(Font&) {
    if (s_DisposedByRebuild) s_DisposedByRebuild->Dispose();
}

class TextGeneratorScriptTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        StartTextWorld();
        ASSERT_TRUE(StartEngineAssembly());
    }
    static void TearDownTestSuite() { StopEngineAssembly(); }
    void SetUp() override { m_Dynamic = MakeDynamicFont("DejaVuSans", 16); }
    void TearDown() override {
        // Their finalizers would run only at a collection.
        for (const ScriptRef<TextGenerator>& generator : m_Generators) generator->Dispose();
        DestroyFont(m_Dynamic);
    }

    ScriptRef<TextGenerator> Keep(const ScriptRef<TextGenerator>& generator) {
        m_Generators.push_back(generator);
        return generator;
    }

    Font* m_Dynamic = nullptr;
    std::vector<ScriptRef<TextGenerator>> m_Generators;
};

TEST_F(TextGeneratorScriptTest, AnUnchangedRequestIsServedFromTheLastResultUntilInvalidated) {
    ScriptRef<TextGenerator> generator = Keep(New<TextGenerator>());
    const TextGenerationSettings settings = Settings(Wrapper(m_Dynamic));
    ASSERT_TRUE(generator->Populate(Text("abc"), settings));
    ScriptRef<System::List<OrvexEngine::UIVertex>> vertices = generator->get_vertexList();
    EXPECT_EQ(vertices->get_Count(), generator->get_vertexCount());
    const OrvexEngine::UIVertex first = vertices->get_Item(0);
    // An equal text in another string object and extents that differ by 0.00001 at 100.
    TextGenerationSettings near = settings;
    near.extents.x = 100.00001f;
    EXPECT_FALSE(generator->Populate(Text("abc"), near));
    EXPECT_TRUE(generator->m_CachedVerts);
    EXPECT_EQ(generator->get_vertexList().Get(), vertices.Get());
    generator->Invalidate();
    EXPECT_TRUE(generator->Populate(Text("abc"), near));
    EXPECT_FALSE(generator->m_CachedVerts);
    // Other text, colour or extents run the generator again.
    TextGenerationSettings red = settings;
    red.color = OrvexEngine::Color{0.5f, 0, 0, 1};
    EXPECT_TRUE(generator->Populate(Text("abd"), settings));
    EXPECT_TRUE(generator->Populate(Text("abd"), red));
    EXPECT_EQ(generator->get_vertexList()->get_Item(0).color.r, 128);
    EXPECT_EQ(generator->get_vertexList()->get_Item(0).position.x, first.position.x);
    // The colour comparison truncates: 0.5 and 0.501 are one 8-bit colour.
    red.color.r = 0.501f;
    EXPECT_FALSE(generator->Populate(Text("abd"), red));
}

TEST_F(TextGeneratorScriptTest, SettingsAFontCannotHonourBecomeZeroWithAWarningAndTheLastSettingsKeepThem) {
    Font* fixed = MakeStaticFont();
    {
        ScriptRef<TextGenerator> generator = Keep(New<TextGenerator>());
        TextGenerationSettings settings = Settings(Wrapper(fixed));
        settings.fontSize = 12;
        settings.wrapMode = OrvexEngine::TextWrapMode::BestFit;
        LogCapture log;
        EXPECT_TRUE(generator->Populate(Text("ab"), settings));
        EXPECT_EQ(log.Get().size(), 2u);
        EXPECT_EQ(generator->m_LastSettings.fontSize, 12);
        // Served from the last result: no second warning.
        EXPECT_FALSE(generator->Populate(Text("ab"), settings));
        EXPECT_EQ(log.Get().size(), 2u);
        const TextGenerationSettings checked = generator->CheckedSettings(settings);
        EXPECT_EQ(checked.fontSize, 0);
        EXPECT_EQ(checked.wrapMode, OrvexEngine::TextWrapMode::WrapAndClip);
        // A dynamic font takes them as they are.
        settings.font = Wrapper(m_Dynamic);
        log.Clear();
        const TextGenerationSettings kept = generator->CheckedSettings(settings);
        EXPECT_EQ(kept.fontSize, 12);
        EXPECT_EQ(kept.wrapMode, OrvexEngine::TextWrapMode::BestFit);
        EXPECT_TRUE(log.Get().empty());
    }
    DestroyFont(fixed);
}

TEST_F(TextGeneratorScriptTest, ListStorageStartsFromTheCapacityAndDoublesToHoldAPopulation) {
    ScriptRef<TextGenerator> generator = Keep(New<TextGenerator>());
    EXPECT_EQ(generator->m_Verts->get_Capacity(), 204);
    EXPECT_EQ(generator->m_Characters->get_Capacity(), 51);
    EXPECT_EQ(generator->m_Lines->get_Capacity(), 20);
    // Four vertices for each character and four for the end of the text.
    std::string text(74, 'x');
    ASSERT_TRUE(generator->Populate(Text(text.c_str()), Settings(Wrapper(m_Dynamic))));
    ASSERT_EQ(generator->get_vertexCount(), 300);
    EXPECT_EQ(generator->get_vertexList()->get_Count(), 300);
    EXPECT_EQ(generator->m_Verts->get_Capacity(), 408);
    EXPECT_EQ(generator->get_characterList()->get_Count(), 75);
    EXPECT_EQ(generator->m_Characters->get_Capacity(), 102);
    EXPECT_EQ(generator->get_lineList()->get_Count(), 1);
    // A capacity below 0 starts from empty storage, which takes the first count as it is.
    ScriptRef<TextGenerator> empty = Keep(New<TextGenerator>(int32_t(-5)));
    EXPECT_EQ(empty->m_Verts->get_Capacity(), 0);
    ASSERT_TRUE(empty->Populate(Text("ab"), Settings(Wrapper(m_Dynamic))));
    EXPECT_EQ(empty->get_vertexList()->get_Count(), 12);
    EXPECT_EQ(empty->m_Verts->get_Capacity(), 12);
    EXPECT_EQ(empty->get_vertexList()->get_Item(11).position.z, 0.0f);
    const OrvexEngine::Vector2 size = generator->get_extentsSize();
    EXPECT_EQ(size.x, generator->get_rectExtents().width);
    EXPECT_GT(size.y, 0.0f);
}

TEST_F(TextGeneratorScriptTest, FontMembersOfManagedCode) {
    EXPECT_EQ(OrvexEngine::Font::MaxVertexCountForString(Text("")), 4);
    EXPECT_EQ(OrvexEngine::Font::MaxVertexCountForString(Text("0123456789")), 44);
    ScriptRef<OrvexEngine::Font> named = New<OrvexEngine::Font>(Text("Named"));
    Font* native = ScriptingObjectToObject<Font>(named.Object());
    ASSERT_NE(native, nullptr);
    EXPECT_STREQ(native->GetName(), "Named");
    DestroyFont(native);

    ScriptRef<OrvexEngine::Font> font = Wrapper(m_Dynamic);
    OrvexEngine::CharacterInfo info{};
    info.index = -7;
    EXPECT_FALSE(font->GetCharacterInfo(u'Q', info));
    EXPECT_EQ(info.index, -7);
    font->RequestCharactersInTexture(Text("Q"));
    EXPECT_TRUE(font->GetCharacterInfo(u'Q', info));
    EXPECT_EQ(info.index, int32_t(u'Q'));
    EXPECT_EQ(info.size, 0);

    // The listener of the text bindings' tests: a static method without arguments.
    ScriptClass* listener = Domain::Get()->FindClass("TextTestScripts", "RebuildListener");
    ASSERT_NE(listener, nullptr);
    ScriptRef<System::Delegate> handler = System::Delegate::Create(
        OrvexEngine::FontTextureRebuildCallback::StaticClass(), nullptr, listener->FindMethod("Heard"));
    auto callback = ScriptRef<OrvexEngine::FontTextureRebuildCallback>::FromObject(handler.Object());
    font->add_textureRebuildCallback(callback);
    EXPECT_EQ(font->get_textureRebuildCallback().Get(), callback.Get());
    font->remove_textureRebuildCallback(callback);
    EXPECT_FALSE(font->get_textureRebuildCallback());
}

TEST_F(TextGeneratorScriptTest, AGeneratorDisposedByTheRebuildOfItsOwnPopulationIsFreedAfterIt) {
    const FontTextureRebuiltCallback installed = GetFontTextureRebuiltCallback();
    SetFontTextureRebuiltCallback(&DisposeDuringRebuild);
    s_DisposedByRebuild = New<TextGenerator>();
    TextGenerationSettings settings = Settings(Wrapper(m_Dynamic));
    settings.fontSize = 48;
    // So many glyphs at three times the font's size fill its texture, which is rebuilt mid-layout.
    EXPECT_FALSE(s_DisposedByRebuild->Populate(Text("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), settings));
    SetFontTextureRebuiltCallback(installed);
    EXPECT_THROW(s_DisposedByRebuild->get_vertexCount(), ScriptException);
    s_DisposedByRebuild->Dispose();
    s_DisposedByRebuild = nullptr;
    // The font still lays text out for another generator.
    ScriptRef<TextGenerator> other = Keep(New<TextGenerator>());
    EXPECT_TRUE(other->Populate(Text("abc"), settings));
}

}}  // namespace ::ORVEX_FILE_ID
