// The text internal calls as scripts reach them: through the managed Font, TextMesh,
// LineRenderer and TextGenerator, with the engine assembly loaded.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "Managed/ManagedLibrary.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/TextGenerator.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Text/LineRenderer.h"
#include "Runtime/Text/TextMesh.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace TextTestScripts {
// Counts the rebuilds it hears of.
class RebuildListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RebuildListener);
public:
    static void Heard() { ++Count(); }
    // A function-local static lasts as long as the process, so a test that counts has to reset it
    // first.
    static int& Count() { static int count = 0; return count; }
};
}  // namespace TextTestScripts

// Registration gives the class and its method the names by which the rebuild test finds "Heard"
// when it builds its delegate.
ORVEX_REGISTER(TextTestScripts::RebuildListener, "TextTestScripts", "TextTestScripts", "RebuildListener") {
    c.method(ORVEX_STATIC_METHOD(Public, Heard));
}

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::FontStyle;

// "<exception class>: <message>" of what the call raises; "" when it raises nothing.
template <class Call>
std::string Raised(Call call) {
    // Only script exceptions are turned into text; a C++ exception of another kind passes through
    // and fails the test. The class name comes first, so tests compare just the beginning: 17
    // characters for "ArgumentException" and 22 for "NullReferenceException", leaving the wording
    // of the message free.
    try {
        call();
    } catch (const ScriptException& e) {
        ScriptObject* exception = e.GetException().Object();
        return exception->GetClass()->name + ": " + ExtractExceptionInfo(exception).message;
    }
    return "";
}

// Goes from the native object to its script object and types the result. The type is the caller's
// claim, so T has to match the class of the object.
template <class T> ScriptRef<T> Wrapper(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

ScriptRef<ScriptString> Text(const char* text) { return CreateScriptingString(text); }

class TextBindingsTest : public testing::Test {
protected:
    // The engine assembly, loaded by a script manager, for the engine's calls of script methods.
    static void SetUpTestSuite() {
        // Runs once for the suite, since loading the assembly is shared by all its tests. The text
        // world has to stand before the assembly starts.
        StartTextWorld();
        ASSERT_TRUE(StartEngineAssembly());
    }
    static void TearDownTestSuite() { StopEngineAssembly(); }
};

TEST_F(TextBindingsTest, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST_F(TextBindingsTest, ADynamicFontRasterisesRequestedCharactersAndDescribesThem) {
    Font* native = MakeDynamicFont("DejaVuSans", 16);
    {
        ScriptRef<OrvexEngine::Font> font = Wrapper<OrvexEngine::Font>(native);
        ASSERT_TRUE(font);
        EXPECT_TRUE(font->get_dynamic());
        EXPECT_TRUE(font->HasCharacter(u'\x263A'));  // every code from 32 on, without asking the faces
        OrvexEngine::CharacterInfo info{};
        // Asking for a character does not rasterise it, so the look-up fails until the request
        // below has been made.
        EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20, FontStyle::Bold));
        font->RequestCharactersInTexture(Text("Ab"), 20, FontStyle::Bold);
        // The glyph is filed under character, size and style together, and all three have to match
        // the request.
        ASSERT_TRUE(font->GetCharacterInfo(u'A', info, 20, FontStyle::Bold));
        EXPECT_EQ(info.index, 'A');
        EXPECT_EQ(info.size, 20);
        EXPECT_EQ(info.style, FontStyle::Bold);
        // The script's width is the pen advance of the bold glyph, not the width of its drawn
        // rectangle, which is in vert.
        EXPECT_FLOAT_EQ(info.width, native->GetGlyphAdvance('A', 20, kStyleBold));
        EXPECT_GT(info.vert.width, 0.0f);
        EXPECT_GT(info.uv.width, 0.0f);
        // Another size is another glyph.
        EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 21, FontStyle::Bold));

        ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> names = font->get_fontNames();
        ASSERT_EQ(names->GetLength(), 1);
        EXPECT_EQ(ScriptingStringToCpp(names->Get(0).Get()), "DejaVu Sans");
        // A new list clears the texture: the glyph has to be requested again.
        ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> other = ScriptArrayOf<ScriptRef<ScriptString>>::Create(2);
        other->Set(0, Text("DejaVu Serif"));
        other->Set(1, Text("DejaVu Sans"));
        font->set_fontNames(other);
        EXPECT_EQ(native->GetFontNames().size(), 2u);
        EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20, FontStyle::Bold));
    }
    // Comes after the inner block, so the script references to the font are gone before the font
    // is.
    DestroyFont(native);
}

// The font a script's log handler destroys when told of its second line.
Font* s_DestroyedOnLog = nullptr;
// Counts down with each log line. Starting at 1, the first line lowers it to 0 and the second
// destroys the font; after that it is negative, so later lines do nothing.
int s_LinesBeforeDestroy = 0;

void DestroyOnLog(const char*, const char*, int) {
    // The exchange clears the pointer before the font is destroyed, so no stale pointer stays
    // behind and the test can tell from the null that the handler fired.
    if (s_LinesBeforeDestroy-- == 0) DestroyFont(std::exchange(s_DestroyedOnLog, nullptr));
}

// A static font logs each look-up of a size: the second, for the glyph's rectangles, tells a
// script that destroys the font, and the call answers false without reading it again.
TEST_F(TextBindingsTest, AStaticFontALogHandlerDestroysWhileItsGlyphIsReadIsNotReadAgain) {
    // No DestroyFont follows at the end of this test: the log handler is what frees the font.
    Font* native = MakeStaticFont(10.0f);
    ScriptRef<OrvexEngine::Font> font = Wrapper<OrvexEngine::Font>(native);
    s_DestroyedOnLog = native;
    // Lets the first look-up pass and strikes at the second, in the middle of the call under test.
    s_LinesBeforeDestroy = 1;
    LogCapture log;
    SetScriptLogCallback(&DestroyOnLog, false);
    OrvexEngine::CharacterInfo info{};
    EXPECT_FALSE(font->GetCharacterInfo(u'A', info, 20, FontStyle::Normal));
    // The handler is global state and would otherwise be called for the log lines of later tests.
    SetScriptLogCallback(nullptr, false);
    // Without this check the test would also pass if fewer lines were logged and the font had
    // never been destroyed.
    EXPECT_EQ(s_DestroyedOnLog, nullptr);
}

TEST_F(TextBindingsTest, AStaticFontsGlyphTableRoundTripsThroughScripts) {
    Font* native = MakeStaticFont(10.0f);
    {
        ScriptRef<OrvexEngine::Font> font = Wrapper<OrvexEngine::Font>(native);
        ScriptRef<ScriptArrayOf<OrvexEngine::CharacterInfo>> glyphs = font->get_characterInfo();
        // The script array has one entry for each native glyph rectangle; the assertion also
        // guards the read of entry 0 below.
        ASSERT_EQ(size_t(glyphs->GetLength()), native->GetCharacterRects().size());
        EXPECT_TRUE(font->HasCharacter(u'A'));
        // One glyph left, for 'Z' only, advancing 7.
        ScriptRef<ScriptArrayOf<OrvexEngine::CharacterInfo>> one = ScriptArrayOf<OrvexEngine::CharacterInfo>::Create(1);
        (*one)[0] = glyphs->operator[](0);
        (*one)[0].index = 'Z';
        (*one)[0].width = 7.0f;
        // The array replaces the whole table instead of adding to it, so 'A' disappears although
        // it was there a moment ago. The remaining rectangle is copied from the first old glyph.
        font->set_characterInfo(one);
        EXPECT_FALSE(font->HasCharacter(u'A'));
        OrvexEngine::CharacterInfo info{};
        ASSERT_TRUE(font->GetCharacterInfo(u'Z', info, 0, FontStyle::Normal));
        EXPECT_FLOAT_EQ(info.width, 7.0f);

        LogCapture log;
        // A static font answers this misuse with a log line, not an exception, so the call returns
        // normally.
        font->set_fontNames(ScriptArrayOf<ScriptRef<ScriptString>>::Create(0));
        EXPECT_EQ(CountLogged(log, "Font.names can only be set for dynamic fonts."), 1);
        // A value array of another record is refused, not read as glyphs.
        EXPECT_EQ(Raised([&] {
                      ORVEX_ICALL("OrvexEngine.Font::set_characterInfo", void(ScriptObject*, ScriptObject*))(
                          font.Object(), ScriptArrayOf<float>::Create(4).Object());
                  }).substr(0, 17),
                  "ArgumentException");
    }
    DestroyFont(native);
}

TEST_F(TextBindingsTest, AFontMadeByAScriptIsANamedEmptyFontAndCallsOnAGoneFontRaise) {
    // The managed constructor creates the native font itself, and the conversion below fetches it
    // from the new script object.
    ScriptRef<OrvexEngine::Font> font = New<OrvexEngine::Font>();
    Font* native = ScriptingObjectToObject<Font>(font.Object());
    ASSERT_NE(native, nullptr);
    EXPECT_FALSE(font->get_dynamic());
    // An empty font yields an array of length 0, not null, so scripts can read its length without
    // a check.
    EXPECT_EQ(font->get_characterInfo()->GetLength(), 0);
    EXPECT_FALSE(font->get_material());
    // The native font goes while the script object is still held. The next call has to notice this
    // and raise, not reach into freed memory.
    DestroyFont(native);
    EXPECT_EQ(Raised([&] { font->HasCharacter(u'A'); }).substr(0, 22), "NullReferenceException");
    // The constructor's internal call is public: a script handing it no font gets an exception.
    EXPECT_EQ(Raised([] { OrvexEngine::Font::Internal_CreateFont(nullptr, Text("Orphan")); }).substr(0, 22),
              "NullReferenceException");
}

TEST_F(TextBindingsTest, TheRebuildReachesTheScriptsCallbackOfAFontScriptsHold) {
    Font* native = MakeDynamicFont("DejaVuSans", 16);
    // The count is shared by the process, so it starts from 0 here.
    TextTestScripts::RebuildListener::Count() = 0;
    {
        // No wrapper yet: nothing to call.
        InvokeFontTextureRebuildScript(*native);
        ScriptRef<OrvexEngine::Font> font = Wrapper<OrvexEngine::Font>(native);
        InvokeFontTextureRebuildScript(*native);
        // Covers two silent cases at once: the call made before a script object existed and the
        // one made while no callback was set.
        EXPECT_EQ(TextTestScripts::RebuildListener::Count(), 0);
        ScriptRef<System::Delegate> heard =
            System::Delegate::Create(OrvexEngine::FontTextureRebuildCallback::StaticClass(), nullptr,
                                     TextTestScripts::RebuildListener::StaticClass()->FindMethod("Heard"));
        // The delegate has a null target because Heard is static. It is created as a plain
        // Delegate and then typed as the callback class that the setter takes.
        font->set_textureRebuildCallback(ScriptRef<OrvexEngine::FontTextureRebuildCallback>::FromObject(heard.Object()));
        InvokeFontTextureRebuildScript(*native);
        EXPECT_EQ(TextTestScripts::RebuildListener::Count(), 1);
        // Null removes the callback, and the count staying at 1 shows that the next rebuild no
        // longer reaches it.
        font->set_textureRebuildCallback(nullptr);
        InvokeFontTextureRebuildScript(*native);
        EXPECT_EQ(TextTestScripts::RebuildListener::Count(), 1);
    }
    DestroyFont(native);
}

TEST_F(TextBindingsTest, ATextMeshTakesItsTextAsUtf8) {
    GameObject* object = CreateGameObject("Text", "Transform", "TextMesh", nullptr);
    // The cast is unchecked and rests on the query by exact class ID, which matches the component
    // named in the creation call.
    auto* native = static_cast<TextMesh*>(object->QueryComponentExactClassID(kClassTextMesh));
    {
        ScriptRef<OrvexEngine::TextMesh> mesh = Wrapper<OrvexEngine::TextMesh>(native);
        // Six bytes of UTF-8 stand for four characters. The managed string holds UTF-16, so the
        // setter has to encode them again and arrive at the same bytes.
        mesh->set_text(Text("gr\xC3\xBC\xC3\x9F"));
        EXPECT_EQ(native->GetText(), "gr\xC3\xBC\xC3\x9F");
        mesh->set_text(nullptr);
        // A null string is stored as empty text and does not raise.
        EXPECT_EQ(native->GetText(), "");
    }
    // The object owns its component, so the text mesh is not destroyed separately.
    DestroyGameObject(object);
}

TEST_F(TextBindingsTest, ALineRendererTakesWidthsColoursAndPositions) {
    GameObject* object = CreateGameObject("Line", "Transform", "LineRenderer", nullptr);
    auto* native = static_cast<LineRenderer*>(object->QueryComponentExactClassID(kClassLineRenderer));
    {
        ScriptRef<OrvexEngine::LineRenderer> line = Wrapper<OrvexEngine::LineRenderer>(native);
        line->SetWidth(0.5f, 2.0f);
        EXPECT_FLOAT_EQ(native->GetParameters().startWidth, 0.5f);
        EXPECT_FLOAT_EQ(native->GetParameters().endWidth, 2.0f);
        // Channels are clamped and rounded to bytes.
        line->SetColors(OrvexEngine::Color{1.0f, 0.5f, -1.0f, 2.0f}, OrvexEngine::Color{0.0f, 0.0f, 1.0f, 1.0f});
        // 0.5 * 255 is 127.5 and rounds up to 128, -1 becomes 0 and 2 becomes 255.
        EXPECT_EQ(native->GetParameters().startColor, ColorRGBA32(255, 128, 0, 255));
        EXPECT_EQ(native->GetParameters().endColor, ColorRGBA32(0, 0, 255, 255));
        line->SetVertexCount(3);
        // Index 2 is the last valid one of three positions; index 3 below is the first beyond
        // them.
        line->SetPosition(2, OrvexEngine::Vector3{1.0f, 2.0f, 3.0f});
        ASSERT_EQ(native->GetPositions().size(), 3u);
        EXPECT_EQ(native->GetPositions()[2], Vector3f(1.0f, 2.0f, 3.0f));
        LogCapture log;
        line->SetPosition(3, OrvexEngine::Vector3{});
        // A bad index is logged and does not raise.
        EXPECT_EQ(CountLogged(log, "LineRenderer.SetPosition index out of bounds!"), 1);
        line->SetVertexCount(-1);
        EXPECT_EQ(CountLogged(log, "Vertex count can't be set to negative value!"), 1);
        // The negative count is not simply ignored: besides the log line, the three positions are
        // gone and the line is left empty.
        EXPECT_TRUE(native->GetPositions().empty());
    }
    DestroyGameObject(object);
}

// A NaN channel draws as 0, so settings differing only there reuse the population; the sanitizer's
// float conversion check also reported the comparison's conversion of NaN.
TEST_F(TextBindingsTest, ATextGeneratorComparesANaNColourChannelAsZero) {
    Font* native = MakeDynamicFont("DejaVuSans", 16);
    {
        ScriptRef<OrvexEngine::TextGenerator> generator = New<OrvexEngine::TextGenerator>();
        OrvexEngine::TextGenerationSettings settings{};
        settings.color = OrvexEngine::Color{1.0f, 1.0f, 1.0f, std::numeric_limits<float>::quiet_NaN()};
        settings.fontSize = 16;
        settings.extents = OrvexEngine::Vector2{100.0f, 100.0f};
        settings.font = Wrapper<OrvexEngine::Font>(native);
        const ScriptRef<ScriptString> text = Text("ab");
        // True means that the text was laid out anew. False stands for reuse here, and in the next
        // test for settings that give no valid result.
        EXPECT_TRUE(generator->Populate(text, settings));
        // NaN is unequal to itself, so a plain comparison of the floats would see a change and lay
        // out the same settings again.
        EXPECT_FALSE(generator->Populate(text, settings));
        // NaN and 0 draw alike, so this change of alpha must not cause new work either.
        settings.color.a = 0.0f;
        EXPECT_FALSE(generator->Populate(text, settings));
        // A visible change has to get through, which shows that the comparison does not leave
        // alpha out.
        settings.color.a = 1.0f;
        EXPECT_TRUE(generator->Populate(text, settings));
        generator->Dispose();
    }
    DestroyFont(native);
}

TEST_F(TextBindingsTest, ATextGeneratorLaysOutCopiesWhatFitsAndRaisesOnceDisposed) {
    Font* native = MakeDynamicFont("DejaVuSans", 16);
    {
        ScriptRef<OrvexEngine::TextGenerator> generator = New<OrvexEngine::TextGenerator>();
        ScriptRef<OrvexEngine::Font> font = Wrapper<OrvexEngine::Font>(native);
        // The counts can be read before the first Populate and give 0.
        EXPECT_EQ(generator->get_vertexCount(), 0);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Overflow: the extents become the text's own size.
        OrvexEngine::TextGenerationSettings settings{};
        // One value for each conversion case: above the range, below it, halfway and not a number.
        // The colour of the first vertex is expected as 255, 0, 128, 0.
        settings.color = OrvexEngine::Color{2.0f, -1.0f, 0.5f, nan};
        settings.fontSize = 16;
        settings.wrapMode = OrvexEngine::TextWrapMode::Overflow;
        // Far too small for the text on purpose, so a width above 1 can come only from the
        // measured text.
        settings.extents = OrvexEngine::Vector2{1.0f, 1.0f};
        settings.pivot = OrvexEngine::Vector2{0.0f, 1.0f};
        settings.font = font;
        EXPECT_TRUE(generator->Populate(Text("ab"), settings));
        const OrvexEngine::Rect extents = generator->get_rectExtents();
        EXPECT_EQ(extents.x, 0.0f);
        EXPECT_GT(extents.width, 1.0f);
        // The measured width is a whole number.
        EXPECT_EQ(extents.width, std::floor(extents.width));
        // One more than the two characters of the text.
        EXPECT_EQ(generator->get_characterCount(), 3);
        EXPECT_EQ(generator->get_lineCount(), 1);
        // A quad for each character drawn.
        ASSERT_GE(generator->get_vertexCount(), 8);
        ScriptRef<ScriptArrayOf<OrvexEngine::UIVertex>> vertices =
            ScriptArrayOf<OrvexEngine::UIVertex>::Create(generator->get_vertexCount());
        // Four vertices for each of the two drawn characters make at least 8. The array is sized
        // from the count, so the whole strip is copied and the return value says how many were
        // written.
        EXPECT_EQ(generator->GetVerts(vertices), generator->get_vertexCount());
        const OrvexEngine::Color32 colour = (*vertices)[0].color;
        EXPECT_EQ(colour.r, 255);
        EXPECT_EQ(colour.g, 0);
        EXPECT_EQ(colour.b, 128);
        EXPECT_EQ(colour.a, 0);
        // A shorter array takes what fits.
        ScriptRef<ScriptArrayOf<OrvexEngine::UICharInfo>> characters = ScriptArrayOf<OrvexEngine::UICharInfo>::Create(2);
        // Three characters are available but the array holds two, so the copy stops at the array's
        // length and returns 2.
        EXPECT_EQ(generator->GetCharacters(characters), 2);
        EXPECT_EQ((*characters)[0].cursorPos.x, 0.0f);
        // The second cursor lies to the right of the first by the advance of 'a'.
        EXPECT_GT((*characters)[1].cursorPos.x, 0.0f);
        // Called by its registered name with bare objects, since the point is to hand over an
        // array whose elements are vertices, not lines. The call has to check the element type
        // before it writes.
        EXPECT_EQ(Raised([&] {
                      ORVEX_ICALL("OrvexEngine.TextGenerator::GetLines", int32_t(ScriptObject*, ScriptObject*))(
                          generator.Object(), ScriptArrayOf<OrvexEngine::UIVertex>::Create(1).Object());
                  }).substr(0, 17),
                  "ArgumentException");

        // Without a font nothing is valid: the counts read 0 and nothing is copied.
        settings.font = nullptr;
        // With neither a font nor a size there is nothing to fall back on, and the earlier layout
        // must not show through in the counts.
        settings.fontSize = 0;
        EXPECT_FALSE(generator->Populate(Text("ab"), settings));
        EXPECT_EQ(generator->get_vertexCount(), 0);
        EXPECT_EQ(generator->get_characterCount(), 0);
        // The array still has room for two, so the 0 comes from the generator having nothing valid
        // to copy.
        EXPECT_EQ(generator->GetCharacters(characters), 0);

        // Releases the native generator while the script object stays usable as a reference, so a
        // later call has to raise.
        generator->Dispose();
        const std::string raised = Raised([&] { generator->get_vertexCount(); });
        EXPECT_EQ(raised.substr(0, 22), "NullReferenceException");
        // The message names the routine that found the native pointer missing, which tells this
        // exception from another null reference.
        EXPECT_NE(raised.find("GetRef"), std::string::npos);
        generator->Dispose();  // twice is harmless
    }
    DestroyFont(native);
}

}}  // namespace ::ORVEX_FILE_ID
