/*
 * Holds an atlas's material, sprite records and pixel size, and tells its users when these change.
 * Most calls first ask Forward for a live replacement and pass themselves on, so the answer comes
 * from the end of the chain and the fields here matter for an atlas without one. A change of pixel
 * size, of replacement or of an existing material ends in MarkAsChanged, which searches for the
 * sprites, fonts and labels concerned, as the atlas keeps no list of them.
 */
#include "Managed/UIToolkit/UIAtlas.h"

#include <cmath>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPremultipliedShader.h"
#include "Managed/UIToolkit/UIReplacementChain.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

bool IsNamed(const ScriptRef<UIToolkit::UIAtlasSprite>& sprite) {
    // Lookups and name lists share this test, so null records and records without a name are
    // passed over.
    return sprite && !System::String::IsNullOrEmpty(sprite->name);
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Material;
using OrvexEngine::Object;
using OrvexEngine::Rect;
using ORVEX_FILE_ID::Str;

void UIAtlas::ctor() {
    // A new atlas starts with an empty list, but set_spriteList can store null, so the loops below
    // check for it.
    sprites = New<Sprites>();
    mPixelSize = 1.0f;
    mPMA = -1;
}

// With A replaced by B and B by C, a query to A is answered by C.
ScriptRef<UIAtlas> UIAtlas::Forward() { return ForwardAlongChain(this, mReplacement, "UIAtlas"); }

ScriptRef<Material> UIAtlas::get_material() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_material();
    return material;
}

void UIAtlas::set_material(const ScriptRef<Material>& value) {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->set_material(value);
    if (!Object::op_Implicit(material)) {
        mPMA = 0;
        material = value;
        return;
    }
    // Users of the old material and of the new one both rebuild.
    MarkAsChanged();
    // Forgets the cached answer about the old shader before the second pass, so users that rebuild
    // then and ask for premultiplied alpha get it from the new material.
    mPMA = -1;
    material = value;
    MarkAsChanged();
}

ScriptRef<UIAtlas::Sprites> UIAtlas::get_spriteList() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_spriteList();
    return sprites;
}

void UIAtlas::set_spriteList(const ScriptRef<Sprites>& value) {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->set_spriteList(value);
    sprites = value;
}

ScriptRef<OrvexEngine::Texture> UIAtlas::get_texture() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_texture();
    return Object::op_Implicit(material) ? material->get_mainTexture() : ScriptRef<OrvexEngine::Texture>();
}

UIAtlas::CoordinateMode UIAtlas::get_coordinateMode() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_coordinateMode();
    return mCoordinates;
}

void UIAtlas::set_coordinateMode(CoordinateMode value) {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->set_coordinateMode(value);
    // This exit also protects the records: converting rectangles that are already in the wanted
    // mode would spoil them.
    if (mCoordinates == value) return;
    ScriptRef<OrvexEngine::Texture> texture = Object::op_Implicit(material) ? material->get_mainTexture() : nullptr;
    if (!Object::op_Implicit(texture)) {
        OrvexEngine::Debug::LogError("The atlas needs a material with a main texture to convert its sprites"_s, ScriptRef<Object>(this));
        // The mode is left as it was, so it still describes the unconverted rectangles.
        return;
    }
    mCoordinates = value;
    ConvertSprites(value, texture->get_width(), texture->get_height());
}

void UIAtlas::ConvertSprites(CoordinateMode to, int32_t width, int32_t height) {
    // In a 256 by 256 texture, a 64 by 64 pixel rectangle at the top left becomes x 0, y 0.75,
    // width and height 0.25, since texture coordinates count y from the bottom.
    auto convert = [&](Rect r) {
        return to == CoordinateMode::TextureCoordinates ? UIMath::ToTextureRect(r, width, height)
                                                        : UIMath::ToPixelRect(r, width, height, true);
    };
    for (int32_t i = 0; sprites && i < sprites->get_Count(); ++i) {
        ScriptRef<UIAtlasSprite> sprite = sprites->get_Item(i);
        if (!sprite) continue;
        // Both rectangles of a record share the atlas's one mode, so they are converted together.
        sprite->outer = convert(sprite->outer);
        sprite->inner = convert(sprite->inner);
    }
}

float UIAtlas::get_pixelSize() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_pixelSize();
    return mPixelSize;
}

void UIAtlas::set_pixelSize(float value) {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->set_pixelSize(value);
    // No number passes the clamp and would scale every pixel-perfect widget of the atlas to none.
    if (std::isnan(value)) return;
    // 0.1 becomes 0.25 and 10 becomes 4. The comparison uses the clamped value, so asking for 10
    // when the size is already 4 causes no rebuild.
    const float clamped = value < 0.25f ? 0.25f : value > 4.0f ? 4.0f : value;
    if (clamped == mPixelSize) return;
    mPixelSize = clamped;
    MarkAsChanged();
}

void UIAtlas::set_replacement(const ScriptRef<UIAtlas>& value) {
    // Naming the atlas as its own replacement clears the replacement.
    ScriptRef<UIAtlas> atlas = value.Get() == this ? ScriptRef<UIAtlas>() : value;
    if (mReplacement.Get() == atlas.Get()) return;
    // When the other atlas points straight back here, its link is cut and the newer assignment
    // wins: with B replaced by A, setting A's replacement to B first clears B's. This has to come
    // before the chain test, which would refuse the pair; loops that remain after it are refused.
    if (Object::op_Implicit(atlas) && atlas->get_replacement().Get() == this) atlas->set_replacement(nullptr);
    if (Object::op_Implicit(atlas) && ReplacementChainReaches(atlas.Get(), this)) {
        OrvexEngine::Debug::LogError("UIAtlas: that replacement leads back to this atlas through its own replacements; it is refused"_s,
                                     ScriptRef<Object>(this));
        return;
    }
    // Runs while the old replacement is still linked, because its users count as related to this
    // atlas only until the link changes. The second pass reaches those of the new one.
    if (Object::op_Implicit(mReplacement)) MarkAsChanged();
    mReplacement = atlas;
    MarkAsChanged();
}

bool UIAtlas::get_premultipliedAlpha() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->get_premultipliedAlpha();
    // The shader is examined on the first query and the answer kept until set_material resets it.
    if (mPMA == -1) mPMA = ShaderIsPremultiplied(get_material()) ? 1 : 0;
    return mPMA == 1;
}

ScriptRef<UIAtlasSprite> UIAtlas::GetSprite(const Str& name) {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->GetSprite(name);
    if (System::String::IsNullOrEmpty(name)) return nullptr;
    for (int32_t i = 0; sprites && i < sprites->get_Count(); ++i) {
        ScriptRef<UIAtlasSprite> sprite = sprites->get_Item(i);
        // The comparison is exact, so "button" does not find "Button". Of several records with the
        // same name, the first in the list is returned.
        if (ORVEX_FILE_ID::IsNamed(sprite) && System::String::CompareOrdinal(sprite->name, name) == 0) return sprite;
    }
    return nullptr;
}

ScriptRef<UIAtlas::Names> UIAtlas::GetSpriteNames() {
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->GetSpriteNames();
    ScriptRef<Names> names = New<Names>();
    for (int32_t i = 0; sprites && i < sprites->get_Count(); ++i) {
        ScriptRef<UIAtlasSprite> sprite = sprites->get_Item(i);
        if (ORVEX_FILE_ID::IsNamed(sprite)) names->Add(sprite->name);
    }
    return names;
}

ScriptRef<UIAtlas::Names> UIAtlas::GetSpriteNames(const Str& match) {
    using System::String::Contains;
    using System::String::ToLower;
    if (ScriptRef<UIAtlas> replacement = Forward()) return replacement->GetSpriteNames(match);
    if (System::String::IsNullOrEmpty(match)) return GetSpriteNames();
    ScriptRef<Names> names = New<Names>();
    const int32_t count = sprites ? sprites->get_Count() : 0;
    // A whole-name match wins over the word search: with "Button" and "Button Big" in the atlas,
    // "button" returns just the first.
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<UIAtlasSprite> sprite = sprites->get_Item(i);
        if (ORVEX_FILE_ID::IsNamed(sprite) &&
            System::String::Compare(sprite->name, match, System::StringComparison::OrdinalIgnoreCase) == 0) {
            names->Add(sprite->name);
            return names;
        }
    }
    ScriptRef<System::StringArray> keywords =
        System::String::Split(match, {u' '}, System::StringSplitOptions::RemoveEmptyEntries);
    // Words and names are both lowered, which makes the plain containment test below ignore case.
    for (int32_t k = 0; k < keywords->GetLength(); ++k) keywords->Set(k, ToLower(keywords->Get(k)));
    for (int32_t i = 0; i < count; ++i) {
        ScriptRef<UIAtlasSprite> sprite = sprites->get_Item(i);
        if (!ORVEX_FILE_ID::IsNamed(sprite)) continue;
        const Str lowered = ToLower(sprite->name);
        bool all = true;
        // Words may stand in any order and inside longer ones: "red but" finds "ButtonRed". A
        // match made of spaces alone leaves no words, so all stays true and every named sprite is
        // listed.
        for (int32_t k = 0; all && k < keywords->GetLength(); ++k) all = Contains(lowered, keywords->Get(k));
        if (all) names->Add(sprite->name);
    }
    return names;
}

bool UIAtlas::References(const ScriptRef<UIAtlas>& atlas) {
    if (!Object::op_Implicit(atlas)) return false;
    if (atlas.Get() == this) return true;
    // Recursion follows the chain one atlas at a time and ends at the one without a live
    // replacement.
    ScriptRef<UIAtlas> replacement = Forward();
    return replacement && replacement->References(atlas);
}

bool UIAtlas::IsRelated(const ScriptRef<UIAtlas>& a, const ScriptRef<UIAtlas>& b) {
    if (!Object::op_Implicit(a) || !Object::op_Implicit(b)) return false;
    // The relation holds in both directions along a chain, but two atlases that merely share a
    // replacement are not related by it.
    return a.Get() == b.Get() || a->References(b) || b->References(a);
}

void UIAtlas::MarkAsChanged() {
    // Unlike the getters, this does not return after forwarding; the atlas goes on to search for
    // its own users.
    if (ScriptRef<UIAtlas> replacement = Forward()) replacement->MarkAsChanged();
    const ScriptRef<UIAtlas> self(this);
    ScriptRef<ScriptArrayOf<ScriptRef<UISprite>>> users = UITools::FindAllOfType<UISprite>();
    for (int32_t i = 0; users && i < users->GetLength(); ++i) {
        ScriptRef<UISprite> sprite = users->Get(i);
        ScriptRef<UIAtlas> atlas = sprite->get_atlas();
        if (!IsRelated(atlas, self)) continue;
        // Clearing the atlas and setting it again gives the sprite a real change to react to,
        // though it ends with the same atlas.
        sprite->set_atlas(nullptr);
        sprite->set_atlas(atlas);
    }
    // Fonts are assets too, so inactive and unplaced ones count.
    ScriptRef<ScriptArrayOf<ScriptRef<Object>>> fonts =
        OrvexEngine::Resources::FindObjectsOfTypeAll(OrvexEngine::TypeOfClass<UIFont>());
    for (int32_t i = 0; fonts && i < fonts->GetLength(); ++i) {
        ScriptRef<UIFont> font = script_cast<UIFont>(fonts->Get(i));
        // An object that is not a font yields no atlas, and IsRelated rejects that, so font is not
        // null past the test below.
        ScriptRef<UIAtlas> atlas = font ? font->get_atlas() : nullptr;
        if (!IsRelated(atlas, self)) continue;
        font->set_atlas(nullptr);
        font->set_atlas(atlas);
    }
    ScriptRef<ScriptArrayOf<ScriptRef<UILabel>>> labels = UITools::FindAllOfType<UILabel>();
    for (int32_t i = 0; labels && i < labels->GetLength(); ++i) {
        ScriptRef<UILabel> label = labels->Get(i);
        ScriptRef<UIFont> font = label->get_font();
        // Labels reach an atlas through their font, so they are refreshed last, once the fonts
        // have been given their atlas again.
        if (IsAlive(font) && IsRelated(font->get_atlas(), self)) label->RefreshFont();
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIAtlas::CoordinateMode, UIToolkit::kUIToolkitImage, "", "CoordinateMode") {
    c.nestedIn<UIToolkit::UIAtlas>().constant("Pixels", 0).constant("TextureCoordinates", 1);
}
ORVEX_REGISTER(UIToolkit::UIAtlas, UIToolkit::kUIToolkitImage, "", "UIAtlas") {
    // mPMA is registered without the serialize attribute the other fields carry: it is a cached
    // answer that can be worked out again from the material.
    c.field(ORVEX_FIELD(Private, material)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, sprites)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mCoordinates)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mPixelSize)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mReplacement)).fieldAttribute<OrvexEngine::SerializeField>()
     .field(ORVEX_FIELD(Private, mPMA))
     .ctor(ORVEX_METHOD(Private, ctor));
}
