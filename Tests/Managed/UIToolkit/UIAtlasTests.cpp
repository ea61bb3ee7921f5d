// Atlases: forwarding to a replacement, loops in the replacement chain, the pixel size, name
// lookups, the coordinate conversion of the records and the change notices that make sprites
// resolve their records again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Rect;
using UIToolkit::UIAtlas;
using UIToolkit::UIAtlasSprite;
using Names = std::vector<std::string>;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// Keeps the list's order, so the expectations below check the order of the names as well as their
// presence.
Names NamesOf(const ScriptRef<UIAtlas::Names>& list) {
    Names names;
    for (int32_t i = 0; i < list->size; ++i) names.push_back(ToUtf8(list->get_Item(i)));
    return names;
}

// A null name gives a record with no name at all, which is a different case from an empty one. The
// inner rectangle equals the outer, so the record has no border.
ScriptRef<UIAtlasSprite> Record(const char* name, Rect outer) {
    auto sprite = New<UIAtlasSprite>();
    sprite->name = name ? Text(name) : nullptr;
    sprite->outer = outer;
    sprite->inner = outer;
    return sprite;
}

// A fresh copy of every record, so that a sprite that resolves again finds other objects.
ScriptRef<UIAtlas::Sprites> CopyOfRecords(const ScriptRef<UIAtlas>& atlas) {
    ScriptRef<UIAtlas::Sprites> list = atlas->get_spriteList();
    auto copy = New<UIAtlas::Sprites>();
    // Only the name and the outer rectangle are carried over; a border or padding is lost. That is
    // enough here, as the tests compare which object a sprite holds, not how it is drawn.
    for (int32_t i = 0; i < list->get_Count(); ++i) copy->Add(Record(ToUtf8(list->get_Item(i)->name).c_str(), list->get_Item(i)->outer));
    return copy;
}

// Matches a part of any captured message, so other messages in the same capture do no harm.
bool Logged(const OrvexTest::LogCapture& log, const std::string& part) {
    for (const OrvexTest::LoggedMessage& message : log.Get())
        if (message.message.find(part) != std::string::npos) return true;
    return false;
}

using UIAtlasTest = UIToolkitTests::UIAtlasTest;
constexpr const char* kPremultipliedShader = "Unlit/Premultiplied Colored";

TEST_F(UIAtlasTest, AReplacementAnswersEveryQueryWhileTheOwnFieldStaysReadable) {
    ScriptRef<UIAtlas> sheet = MakeTestAtlas(kPremultipliedShader);
    ScriptRef<UIAtlas> front = MakeAtlas("Front");
    // The front atlas has no material or records of its own, so each answer below can only come
    // from the sheet.
    front->set_replacement(sheet);
    EXPECT_EQ(front->get_replacement().Get(), sheet.Get());
    EXPECT_FALSE(sheet->get_replacement());

    // Pointers are compared, since equal content in another object would not show that the query
    // was forwarded.
    EXPECT_EQ(front->get_material().Get(), sheet->get_material().Get());
    EXPECT_EQ(front->get_spriteList().Get(), sheet->get_spriteList().Get());
    EXPECT_EQ(front->get_texture().Get(), sheet->get_texture().Get());
    EXPECT_TRUE(front->get_texture());
    EXPECT_EQ(front->get_coordinateMode(), UIAtlas::CoordinateMode::Pixels);
    EXPECT_EQ(front->GetSprite(Text("Frame")).Get(), sheet->GetSprite(Text("Frame")).Get());
    EXPECT_TRUE(front->GetSprite(Text("Frame")));
    EXPECT_EQ(NamesOf(front->GetSpriteNames()), (Names{"Red", "Frame", "Stripes", "Padded"}));
    EXPECT_EQ(NamesOf(front->GetSpriteNames(Text("PADDED"))), (Names{"Padded"}));
    // The sheet's material was its first, so its state was set without looking at the shader.
    EXPECT_FALSE(front->get_premultipliedAlpha());
    // Setting another material counts as a change, so the shader is looked at this time. The front
    // atlas sees the new state although only the sheet was touched.
    sheet->set_material(MakeUIMaterial("other", kPremultipliedShader));
    EXPECT_TRUE(front->get_premultipliedAlpha());
    // Setters forward too.
    front->set_pixelSize(2);
    EXPECT_FLOAT_EQ(sheet->get_pixelSize(), 2);
    EXPECT_FLOAT_EQ(front->get_pixelSize(), 2);
    // The relation holds in both argument orders, while References follows the replacement in its
    // own direction: front leads to sheet, sheet leads nowhere.
    EXPECT_TRUE(UIAtlas::IsRelated(front, sheet));
    EXPECT_TRUE(UIAtlas::IsRelated(sheet, front));
    EXPECT_TRUE(front->References(sheet));
    EXPECT_FALSE(sheet->References(front));
}

TEST_F(UIAtlasTest, ADirectLoopIsBrokenAndALongerOneIsRefused) {
    ScriptRef<UIAtlas> a = MakeAtlas("A");
    ScriptRef<UIAtlas> b = MakeAtlas("B");
    ScriptRef<UIAtlas> c = MakeAtlas("C");
    b->set_replacement(a);
    // At this point b already leads to a. The newer request wins: a takes b, and b's own
    // replacement is cleared so that the two do not forward to each other.
    a->set_replacement(b);
    EXPECT_EQ(a->get_replacement().Get(), b.Get());
    EXPECT_FALSE(b->get_replacement());
    // An atlas cannot replace itself.
    c->set_replacement(c);
    EXPECT_FALSE(c->get_replacement());

    // Now a leads to b and b to c. Letting c lead to a would close a loop of three, so that call
    // is refused with a message and c keeps no replacement.
    b->set_replacement(c);
    OrvexTest::LogCapture log;
    c->set_replacement(a);
    EXPECT_TRUE(Logged(log, "leads back to this atlas"));
    EXPECT_FALSE(c->get_replacement());
    // The chain still ends, so forwarded queries and notices return.
    EXPECT_FALSE(a->GetSprite(Text("Red")));
    a->MarkAsChanged();
    // The reference is found through b, two steps along the chain.
    EXPECT_TRUE(a->References(c));
    EXPECT_FALSE(c->References(a));
}

// A replacement written as the serialized field is, past the setter's refusal.
template <class T>
void SetSavedReplacement(const ScriptRef<T>& item, const ScriptRef<T>& replacement) {
    // The field is found by its serialized name, so the class given must have an mReplacement that
    // holds a reference to its own type. Writing at the field's offset skips the loop checks of
    // the setter and its change notice.
    const ScriptField* field = T::StaticClass()->FindField("mReplacement");
    *reinterpret_cast<ScriptRef<T>*>(reinterpret_cast<char*>(item.Get()) + field->offset) = replacement;
}

// Atlases and fonts saved with a loop in their replacements: the first forwarded call reports the
// loop and drops the replacement that closes it, where every call recursed until the stack overflowed.
TEST_F(UIAtlasTest, ReplacementsSavedInALoopAreReportedAndDroppedWhereFirstUsed) {
    ScriptRef<UIAtlas> a = MakeAtlas("A");
    ScriptRef<UIAtlas> b = MakeAtlas("B");
    ScriptRef<UIAtlas> c = MakeAtlas("C");
    // The chain runs a, b, c and back to b. The atlas the call starts from is not part of the
    // loop, so watching only for a return to a would never end the walk.
    SetSavedReplacement(a, b);
    SetSavedReplacement(b, c);
    SetSavedReplacement(c, b);
    {
        // The capture ends with this block, so the message expected for the fonts further down
        // cannot be one left over from the atlases.
        OrvexTest::LogCapture log;
        // None of the three has any records, so null is the right answer once the walk ends.
        EXPECT_FALSE(a->GetSprite(Text("Red")));
        EXPECT_TRUE(Logged(log, "leads back to it"));
    }
    // The loop is already broken by the query above, so this notice and the reference checks have
    // to return as on any chain that ends.
    a->MarkAsChanged();
    // With the loop cut, a and c cannot reach each other both ways. The check does not depend on
    // which link was dropped.
    EXPECT_FALSE(a->References(c) && c->References(a));

    ScriptRef<UIToolkit::UIFont> f = MakeBareBitmapFont("F");
    ScriptRef<UIToolkit::UIFont> g = MakeBareBitmapFont("G");
    SetSavedReplacement(f, g);
    SetSavedReplacement(g, f);
    OrvexTest::LogCapture log;
    // This is the first forwarded call on the pair, so it is the one that must report the loop.
    // The fonts' own pixel size of 1 is still the answer.
    EXPECT_FLOAT_EQ(f->get_pixelSize(), 1);
    EXPECT_TRUE(Logged(log, "leads back to it"));
    EXPECT_FLOAT_EQ(g->get_pixelSize(), 1);
    // One link has to be gone, whichever it is.
    EXPECT_FALSE(f->get_replacement() && g->get_replacement());
}

// The calls a font answers itself, without forwarding, also walk its replacements: as the first
// use of a font saved in a loop they broke it too, where they recursed until the stack overflowed.
TEST_F(UIAtlasTest, AFontSavedInALoopIsDroppedByTheCallsItAnswersItself) {
    using UIToolkit::UIFont;
    // The lambdas capture nothing, so they convert to plain function pointers and receive their
    // fonts as arguments. The second font stands outside the loop, for the calls that compare two
    // fonts.
    struct Case { const char* what; void (*use)(const ScriptRef<UIFont>& f, const ScriptRef<UIFont>& other); };
    const Case cases[] = {
        {"change notice", [](const ScriptRef<UIFont>& f, const ScriptRef<UIFont>&) { f->MarkAsChanged(); }},
        {"reference", [](const ScriptRef<UIFont>& f, const ScriptRef<UIFont>& other) { EXPECT_FALSE(f->References(other)); }},
        {"relation", [](const ScriptRef<UIFont>& f, const ScriptRef<UIFont>& other) { EXPECT_FALSE(UIFont::IsRelated(other, f)); }},
        {"new symbol", [](const ScriptRef<UIFont>& f, const ScriptRef<UIFont>&) { f->AddSymbol(Text(":)"), Text("Smile")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first call breaks the loop, so each case needs a new pair; with a shared one, only
        // the first case would meet a loop.
        ScriptRef<UIFont> f = MakeBareBitmapFont("F");
        ScriptRef<UIFont> g = MakeBareBitmapFont("G");
        ScriptRef<UIFont> other = MakeBareBitmapFont("Other");
        SetSavedReplacement(f, g);
        SetSavedReplacement(g, f);
        OrvexTest::LogCapture log;
        // Nothing else may touch the pair before this, or the loop would be reported and dropped
        // by that call instead of the one under test.
        c.use(f, other);
        EXPECT_TRUE(Logged(log, "leads back to it"));
        EXPECT_FALSE(f->get_replacement() && g->get_replacement());
    }
}

TEST_F(UIAtlasTest, ThePixelSizeIsClampedAndOnlyAChangeMakesSpritesResolveAgain) {
    ScriptRef<UIAtlas> atlas = MakeTestAtlas();
    ScriptRef<UIToolkit::UISprite> sprite = MakeSprite(atlas, "Red", 8, 8);
    // The sprite keeps the record it resolves here, and the rest of the test tells by the pointer
    // whether it resolved again.
    ScriptRef<UIAtlasSprite> first = sprite->GetAtlasSprite();
    ASSERT_TRUE(first);

    // Replacing the list sends no notice by itself. Only the size change after it makes the sprite
    // drop its old record.
    atlas->set_spriteList(CopyOfRecords(atlas));
    // The size is held between 0.25 and 4: 10 becomes 4 here, and 0.1 becomes 0.25 at the end.
    atlas->set_pixelSize(10);
    EXPECT_FLOAT_EQ(atlas->get_pixelSize(), 4);
    ScriptRef<UIAtlasSprite> second = sprite->GetAtlasSprite();
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(second.Get(), atlas->GetSprite(Text("Red")).Get());

    // The same clamped value: no notice, the sprite keeps its cached record.
    atlas->set_spriteList(CopyOfRecords(atlas));
    atlas->set_pixelSize(10);
    EXPECT_EQ(sprite->GetAtlasSprite().Get(), second.Get());
    atlas->set_pixelSize(0.1f);
    EXPECT_FLOAT_EQ(atlas->get_pixelSize(), 0.25f);
}

TEST_F(UIAtlasTest, NamesMatchACaseBlindNameAloneOrEveryWordOfTheMatch) {
    ScriptRef<UIAtlas> atlas = MakeAtlas("Names");
    auto list = New<UIAtlas::Sprites>();
    for (const char* name : {"Button Red", "button", "Red Big Button", "", "Green"}) list->Add(Record(name, Rect(0, 0, 1, 1)));
    // A record without a name and an empty slot in the list must both be passed over by the name
    // list and by lookups.
    list->Add(Record(nullptr, Rect(0, 0, 1, 1)));
    list->Add(nullptr);
    atlas->set_spriteList(list);

    EXPECT_EQ(NamesOf(atlas->GetSpriteNames()), (Names{"Button Red", "button", "Red Big Button", "Green"}));
    // A name equal to the whole match, apart from case, is returned alone, although two other
    // names also contain the word.
    EXPECT_EQ(NamesOf(atlas->GetSpriteNames(Text("BUTTON"))), (Names{"button"}));
    // No name equals the whole text, so it is split into words and the doubled space adds none.
    // Each word must occur, in any order and case: both \"Button Red\" and \"Red Big Button\"
    // qualify, while \"button\" lacks \"red\".
    EXPECT_EQ(NamesOf(atlas->GetSpriteNames(Text("red  bUtton"))), (Names{"Button Red", "Red Big Button"}));
    // Blanks alone hold no words, so nothing is filtered out, just as with an empty match.
    EXPECT_EQ(NamesOf(atlas->GetSpriteNames(Text("   "))), (Names{"Button Red", "button", "Red Big Button", "Green"}));
    EXPECT_EQ(NamesOf(atlas->GetSpriteNames(Text(""))), (Names{"Button Red", "button", "Red Big Button", "Green"}));
    EXPECT_TRUE(NamesOf(atlas->GetSpriteNames(Text("blue"))).empty());

    // Lookups are exact and skip unnamed records.
    EXPECT_EQ(ToUtf8(atlas->GetSprite(Text("Green"))->name), "Green");
    EXPECT_FALSE(atlas->GetSprite(Text("green")));
    EXPECT_FALSE(atlas->GetSprite(Text("")));
    EXPECT_FALSE(atlas->GetSprite(nullptr));
}

TEST_F(UIAtlasTest, RecordsConvertBetweenPixelsAndTextureCoordinatesOnlyWithATexture) {
    ScriptRef<UIAtlas> atlas = MakeAtlas("Conversion");
    auto list = New<UIAtlas::Sprites>();
    list->Add(Record("Box", Rect(10, 20, 30, 40)));
    atlas->set_spriteList(list);

    OrvexTest::LogCapture log;
    // Without a texture there is no size to divide by, so the call is refused with a message, and
    // both the mode and the rectangles stay as they were.
    atlas->set_coordinateMode(UIAtlas::CoordinateMode::TextureCoordinates);
    EXPECT_TRUE(Logged(log, "needs a material with a main texture"));
    EXPECT_EQ(atlas->get_coordinateMode(), UIAtlas::CoordinateMode::Pixels);
    EXPECT_FLOAT_EQ(list->get_Item(0)->outer.x, 10);

    ScriptRef<OrvexEngine::Material> material = MakeUIMaterial("conversion");
    auto texture = New<OrvexEngine::Texture2D>(100, 200);
    KeepForCleanup(*ScriptingObjectToObject<Object>(texture.Get()));
    // The texture has to be on the material, and the material on the atlas, before the mode is set
    // again, as the conversion takes its size from there.
    material->set_mainTexture(texture);
    atlas->set_material(material);
    atlas->set_coordinateMode(UIAtlas::CoordinateMode::TextureCoordinates);
    // With a texture of 100 by 200, x runs from 10 / 100 = 0.1 to 40 / 100 = 0.4. Rows are
    // flipped: the top at 20 becomes 1 - 20 / 200 = 0.9 and the bottom at 60 becomes 1 - 60 / 200
    // = 0.7.
    const Rect uv = list->get_Item(0)->outer;
    EXPECT_FLOAT_EQ(uv.get_xMin(), 0.1f);
    EXPECT_FLOAT_EQ(uv.get_xMax(), 0.4f);
    EXPECT_FLOAT_EQ(uv.get_yMin(), 0.7f);
    EXPECT_FLOAT_EQ(uv.get_yMax(), 0.9f);
    // Converting back must undo the flip as well as the scale, or y would not return to 20.
    atlas->set_coordinateMode(UIAtlas::CoordinateMode::Pixels);
    const Rect back = list->get_Item(0)->outer;
    EXPECT_FLOAT_EQ(back.x, 10);
    EXPECT_FLOAT_EQ(back.y, 20);
    EXPECT_FLOAT_EQ(back.width, 30);
    EXPECT_FLOAT_EQ(back.height, 40);
}

TEST_F(UIAtlasTest, AFirstMaterialSkipsTheShaderAndAReplacedOneNotifiesAndLooksAgain) {
    ScriptRef<UIAtlas> atlas = MakeAtlas("Materials");
    auto list = New<UIAtlas::Sprites>();
    list->Add(Record("Red", Rect(0, 0, 8, 8)));
    atlas->set_spriteList(list);
    // Taken as straight alpha without looking: the state is only looked up again after a change.
    atlas->set_material(MakeUIMaterial("first", kPremultipliedShader));
    EXPECT_FALSE(atlas->get_premultipliedAlpha());

    ScriptRef<UIToolkit::UISprite> sprite = MakeSprite(atlas, "Red", 8, 8);
    ScriptRef<UIAtlasSprite> first = sprite->GetAtlasSprite();
    ASSERT_TRUE(first);
    // New record objects under the same names let the pointer show whether the material change
    // made the sprite resolve again.
    atlas->set_spriteList(CopyOfRecords(atlas));
    atlas->set_material(MakeUIMaterial("second", kPremultipliedShader));
    EXPECT_NE(sprite->GetAtlasSprite().Get(), first.Get());
    // The sprite follows to the atlas's new material and does not go on drawing with the first.
    EXPECT_EQ(sprite->get_material().Get(), atlas->get_material().Get());
    EXPECT_TRUE(atlas->get_premultipliedAlpha());
    // The premultiplied state is not kept from the previous material; a further change looks at
    // the shader again and turns it off.
    atlas->set_material(MakeUIMaterial("straight"));
    EXPECT_FALSE(atlas->get_premultipliedAlpha());
}

TEST_F(UIAtlasTest, AChangeMakesFontsOnARelatedAtlasResolveTheirSpriteAgainEvenWhenInactive) {
    ScriptRef<UIAtlas> sheet = MakeTestAtlas();
    ScriptRef<UIAtlas> front = MakeAtlas("Front");
    front->set_replacement(sheet);
    ScriptRef<OrvexEngine::GameObject> go = MakeObject("Font");
    ScriptRef<UIToolkit::UIFont> font = go->AddComponent<UIToolkit::UIFont>();
    // The font knows only the front atlas, so a change to the sheet concerns it solely through the
    // replacement.
    font->set_atlas(front);
    font->set_spriteName(Text("Red"));
    ScriptRef<UIAtlasSprite> first = font->get_sprite();
    ASSERT_TRUE(first);
    go->SetActive(false);

    sheet->set_spriteList(CopyOfRecords(sheet));
    // Swapping the list alone goes unnoticed, and the font still returns its kept record.
    EXPECT_EQ(font->get_sprite().Get(), first.Get());
    // The notice starts at the sheet and has to reach a font that names another atlas and sits on
    // an inactive object. A search limited to active objects would leave it with the old record.
    sheet->MarkAsChanged();
    ScriptRef<UIAtlasSprite> second = font->get_sprite();
    ASSERT_TRUE(second);
    EXPECT_NE(second.Get(), first.Get());
    // Resolving again renews the record only; the font's atlas is still the front one, not the
    // sheet behind it.
    EXPECT_EQ(font->get_atlas().Get(), front.Get());
}

}}  // namespace ::ORVEX_FILE_ID
