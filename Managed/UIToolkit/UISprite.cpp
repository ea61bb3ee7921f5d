/*
 * Looks up a named record in an atlas and turns it into quads for the panel. GetAtlasSprite finds
 * and caches the record, UpdateUVs copies its rectangles into texture coordinates, and OnFill
 * picks a fill method by kind that appends corners, coordinates and colours. The fills read the
 * cached rectangles, so UpdateUVs has to have run with force after a change of atlas or name.
 * Setters share two flags: changed asks for a refresh, and a false mSpriteSet says that the cached
 * record is out of date. Corners lie in the widget's unit space, x from 0 to 1 and y from 0 down
 * to -1.
 */
#include "Managed/UIToolkit/UISprite.h"

#include <cmath>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIUnitValue.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;

// The quadrant each of the four wedges of a full sweep fills, in the corner space of the
// widget's top-right (0, 0) to bottom-left (1, 1): x-range start, end, y-range start, end.
constexpr float kQuadrants[4][4] = {{0.5f, 1.0f, 0.0f, 0.5f}, {0.5f, 1.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 0.5f, 1.0f},
                                    {0.0f, 0.5f, 0.0f, 0.5f}};
constexpr float kQuarterTurn = 1.5707963705062866f;

// The order is top right, bottom right, bottom left, top left, as in the quads, with x counted
// from the right edge and y from the top. RadialFill later uses these numbers as fractions between
// corner 0 and corner 2 of the finished quad.
void ResetCorners(Vector2* v) {
    v[0] = Vector2(0, 0);
    v[1] = Vector2(0, 1);
    v[2] = Vector2(1, 1);
    v[3] = Vector2(1, 0);
}

bool IsCentredX(UIToolkit::UIWidget::Pivot pivot) {
    using P = UIToolkit::UIWidget::Pivot;
    return pivot == P::Top || pivot == P::Center || pivot == P::Bottom;
}
bool IsCentredY(UIToolkit::UIWidget::Pivot pivot) {
    using P = UIToolkit::UIWidget::Pivot;
    return pivot == P::Left || pivot == P::Center || pivot == P::Right;
}

// floor(ceil(4 v) / 4): the quarter count rounded up, shifted down to whole units.
float SnapDownFromQuarters(float v) { return static_cast<float>(Mathf::CeilToInt(v * 4.0f) >> 2); }

// A border's share of a widget of no width or height (a mirrored one counts as none) is none:
// divided by that size it put the cells at infinity, and the panel's batch of every widget
// sharing the sprite's material took bounds that hid it all.
float BorderShare(float border, float size) {
    const float share = border / size;
    return std::isfinite(share) ? share : 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Color32;
using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

void UISprite::ctor() {
    UIWidget::ctor();
    mFillCenter = true;
    // Together with a full amount this makes a sprite switched to the filled kind show whole until
    // its amount is lowered.
    mFillDirection = FillDirection::Radial360;
    mFillAmount = 1.0f;
    mScale = Vector3(1, 1, 1);
}

// --- the record, the atlas and the name ---

ScriptRef<UIAtlasSprite> UISprite::GetAtlasSprite() {
    if (!mSpriteSet) mSprite = nullptr;
    if (!mSprite && Object::op_Implicit(mAtlas)) {
        if (!System::String::IsNullOrEmpty(mSpriteName)) {
            ScriptRef<UIAtlasSprite> sp = mAtlas->GetSprite(mSpriteName);
            // A name that the atlas lacks ends the search with no record. The fallback to the
            // first sprite below is for an empty name, and it also stores that sprite's name.
            if (!sp) return nullptr;
            SetAtlasSprite(sp);
        }
        ScriptRef<UIAtlas::Sprites> sprites = mAtlas->get_spriteList();
        if (!mSprite && sprites && sprites->get_Count() > 0) {
            ScriptRef<UIAtlasSprite> first = sprites->get_Item(0);
            if (!first) return nullptr;
            SetAtlasSprite(first);
        }
        if (mSprite) {
            UIWidget::set_material(mAtlas->get_material());
            // SetAtlasSprite has to come first: UpdateUVs calls get_isValid and so this method
            // again, which returns at once only because the record and mSpriteSet are already in
            // place.
            UpdateUVs(true);
        }
    }
    return mSprite;
}

void UISprite::SetAtlasSprite(const ScriptRef<UIAtlasSprite>& sp) {
    changed = true;
    mSpriteSet = true;
    if (sp) {
        mSprite = sp;
        mSpriteName = sp->name;
    } else {
        // The old record's name has to be read before the record is overwritten. Keeping it lets a
        // later GetAtlasSprite search for the same sprite again.
        mSpriteName = mSprite ? mSprite->name : ScriptRef<ScriptString>(System::String::get_Empty());
        mSprite = sp;
    }
}

bool UISprite::get_isValid() { return static_cast<bool>(GetAtlasSprite()); }

void UISprite::set_spriteName(const ScriptRef<ScriptString>& value) {
    if (System::String::IsNullOrEmpty(value)) {
        if (System::String::IsNullOrEmpty(mSpriteName)) return;
        // An empty name does not mean an empty sprite: as long as the atlas has sprites, the next
        // lookup takes its first one.
        mSpriteName = System::String::get_Empty();
        mSprite = nullptr;
        changed = true;
        mSpriteSet = false;
        return;
    }
    if (mSpriteName && System::String::CompareOrdinal(mSpriteName, value) == 0) return;
    mSpriteName = value;
    mSprite = nullptr;
    changed = true;
    // Has to be cleared before get_isValid, which then looks the new name up.
    mSpriteSet = false;
    if (get_isValid()) UpdateUVs(true);
}

void UISprite::set_atlas(const ScriptRef<UIAtlas>& value) {
    if (mAtlas.Get() == value.Get()) return;
    mAtlas = value;
    mSpriteSet = false;
    mSprite = nullptr;
    set_material(Object::op_Implicit(mAtlas) ? mAtlas->get_material() : nullptr);
    if (System::String::IsNullOrEmpty(mSpriteName) && Object::op_Implicit(mAtlas)) {
        ScriptRef<UIAtlas::Sprites> sprites = mAtlas->get_spriteList();
        if (sprites && sprites->get_Count() > 0) SetAtlasSprite(sprites->get_Item(0));
    }
    if (!System::String::IsNullOrEmpty(mSpriteName)) {
        ScriptRef<ScriptString> name = mSpriteName;
        // The name is emptied because set_spriteName ignores a name equal to the current one; this
        // way it searches the new atlas. If the name is not found there, it is kept and the sprite
        // has no record.
        mSpriteName = System::String::get_Empty();
        set_spriteName(name);
        changed = true;
        UpdateUVs(true);
    }
}

ScriptRef<OrvexEngine::Material> UISprite::get_material() {
    if (ScriptRef<OrvexEngine::Material> own = UIWidget::get_material(); Object::op_Implicit(own)) return own;
    ScriptRef<OrvexEngine::Material> m = Object::op_Implicit(mAtlas) ? mAtlas->get_material() : nullptr;
    // A getter with side effects: when the widget has no material of its own, the atlas's is
    // handed to set_material, the cached record is dropped and the coordinates are reloaded. A
    // live material of its own returns before any of this.
    mSprite = nullptr;
    set_material(m);
    if (Object::op_Implicit(m)) UpdateUVs(true);
    return m;
}

// --- settings ---

void UISprite::set_fillCenter(bool value) {
    if (mFillCenter == value) return;
    mFillCenter = value;
    MarkAsChanged();
}

void UISprite::set_fillDirection(FillDirection value) {
    if (mFillDirection == value) return;
    mFillDirection = value;
    changed = true;
}

void UISprite::set_fillAmount(float value) {
    const float amount = ClampToUnit(value, mFillAmount);
    if (mFillAmount == amount) return;
    mFillAmount = amount;
    changed = true;
}

void UISprite::set_invert(bool value) {
    if (mInvert == value) return;
    mInvert = value;
    changed = true;
}

void UISprite::set_kind(Kind value) {
    if (mKind == value) return;
    mKind = value;
    MarkAsChanged();
}

Rect UISprite::get_innerUV() {
    UpdateUVs(false);
    return mInnerUV;
}

Rect UISprite::get_outerUV() {
    UpdateUVs(false);
    return mOuterUV;
}

// --- per frame ---

void UISprite::OnStart() {
    if (Object::op_Implicit(mAtlas)) UpdateUVs(true);
}

void UISprite::Update() {
    UIWidget::Update();
    if (changed || !mSpriteSet) {
        mSpriteSet = true;
        mSprite = nullptr;
        // Needed when a false mSpriteSet alone led here. The record was just dropped, so the
        // forced update looks it up again by name.
        changed = true;
        UpdateUVs(true);
    } else {
        UpdateUVs(false);
    }
}

void UISprite::UpdateUVs(bool force) {
    const Kind kind = get_kind();
    // Sliced borders and tiles keep their own size while the widget grows, so their corners depend
    // on the scale and a new scale calls for new geometry. A border of 10 is a tenth of a widget
    // 100 wide but a twentieth of one 200 wide. The other kinds simply stretch.
    if (kind == Kind::Sliced || kind == Kind::Tiled) {
        const Vector3 scale = get_cachedTransform()->get_localScale();
        if (scale != mScale) {
            mScale = scale;
            changed = true;
        }
    }
    // Without force only the scale check above takes effect. When the record or the texture is
    // absent, the earlier rectangles stay.
    if (!force || !get_isValid()) return;
    ScriptRef<OrvexEngine::Texture> tex = get_mainTexture();
    if (!Object::op_Implicit(tex)) return;
    mInner = mSprite->inner;
    mOuter = mSprite->outer;
    mInnerUV = mInner;
    mOuterUV = mOuter;
    // Only the UV copies are converted; mInner and mOuter stay in the atlas's own units, which
    // TiledFill converts itself when it needs pixels.
    if (mAtlas->get_coordinateMode() == UIAtlas::CoordinateMode::Pixels) {
        mOuterUV = UIMath::ToTextureRect(mOuterUV, tex->get_width(), tex->get_height());
        mInnerUV = UIMath::ToTextureRect(mInnerUV, tex->get_width(), tex->get_height());
    }
}

// --- measures ---

Vector4 UISprite::get_border() {
    if (get_kind() != Kind::Sliced) return UIWidget::get_border();
    ScriptRef<UIAtlasSprite> sp = GetAtlasSprite();
    if (!sp) return Vector4(0, 0, 0, 0);
    Rect outer = sp->outer;
    Rect inner = sp->inner;
    ScriptRef<OrvexEngine::Texture> tex = get_mainTexture();
    if (mAtlas->get_coordinateMode() == UIAtlas::CoordinateMode::TextureCoordinates && Object::op_Implicit(tex)) {
        outer = UIMath::ToPixelRect(outer, tex->get_width(), tex->get_height(), true);
        inner = UIMath::ToPixelRect(inner, tex->get_width(), tex->get_height(), true);
    }
    const float s = mAtlas->get_pixelSize();
    // The order is left, top, right, bottom. An outer rectangle from 10 to 50 around an inner one
    // from 18 to 42 gives 8 on either side, or 4 when the atlas's pixel size is 0.5.
    return Vector4((inner.get_xMin() - outer.get_xMin()) * s, (inner.get_yMin() - outer.get_yMin()) * s,
                   (outer.get_xMax() - inner.get_xMax()) * s, (outer.get_yMax() - inner.get_yMax()) * s);
}

Vector4 UISprite::get_relativePadding() {
    if (get_kind() != Kind::Simple || !get_isValid()) return UIWidget::get_relativePadding();
    // A damaged atlas's padding that is no number or endless would reach every corner and bound.
    const auto margin = [](float padding) { return std::isfinite(padding) ? padding : 0.0f; };
    return Vector4(margin(mSprite->paddingLeft), margin(mSprite->paddingTop), margin(mSprite->paddingRight),
                   margin(mSprite->paddingBottom));
}

void UISprite::MakePixelPerfect() {
    using namespace ORVEX_FILE_ID;
    if (!get_isValid()) return;
    UpdateUVs(false);
    ScriptRef<OrvexEngine::Transform> t = get_cachedTransform();
    const Kind kind = get_kind();
    Vector3 pos = t->get_localPosition();
    Vector3 scale = t->get_localScale();
    if (kind == Kind::Sliced || kind == Kind::Tiled) {
        t->set_localPosition(Vector3(Mathf::Round(pos.x), Mathf::Round(pos.y), Mathf::Round(pos.z)));
        if (kind == Kind::Sliced) {
            // Rounds to an even size, so that half of it is whole and a centred sprite on a whole
            // position has both edges on whole units: 100.6 becomes 2 * round(50.3) = 100, and
            // 101.4 becomes 102.
            scale.x = 2.0f * Mathf::Round(scale.x * 0.5f);
            scale.y = 2.0f * Mathf::Round(scale.y * 0.5f);
        } else {
            scale.x = Mathf::Round(scale.x);
            scale.y = Mathf::Round(scale.y);
        }
        t->set_localScale(Vector3(scale.x, scale.y, 1.0f));
        return;
    }
    if (ScriptRef<OrvexEngine::Texture> tex = get_mainTexture(); Object::op_Implicit(tex)) {
        const Rect rect = UIMath::ToPixelRect(mOuterUV, tex->get_width(), tex->get_height(), true);
        const float s = mAtlas->get_pixelSize();
        // Simple and filled sprites take their size from the atlas. The sign of the old scale is
        // kept so that a mirrored sprite stays mirrored: 64 pixels at a pixel size of 0.5 turn a
        // scale of -10 into -32.
        scale.x = Mathf::RoundToInt(rect.width * s) * Mathf::Sign(scale.x);
        scale.y = Mathf::RoundToInt(rect.height * s) * Mathf::Sign(scale.y);
        scale.z = 1.0f;
        t->set_localScale(scale);
    }
    // The padding is a fraction of the sprite's size, and the padded size decides whether the
    // widget counts as odd.
    const int32_t px = Mathf::RoundToInt(Mathf::Abs(scale.x) * (1.0f + mSprite->paddingLeft + mSprite->paddingRight));
    const int32_t py = Mathf::RoundToInt(Mathf::Abs(scale.y) * (1.0f + mSprite->paddingTop + mSprite->paddingBottom));
    // Fractions up to three quarters go down and larger ones go up: 10.75 becomes 43 >> 2 = 10,
    // 10.8 becomes 44 >> 2 = 11. Negative values follow the same rule, so -0.3 becomes -1.
    pos.x = SnapDownFromQuarters(pos.x);
    pos.y = SnapDownFromQuarters(pos.y);
    pos.z = Mathf::Round(pos.z);
    // An odd size about a centred pivot needs a half: 33 wide at 10.5 runs from -6 to 27, while at
    // 10 both edges would fall between pixels.
    if (px % 2 == 1 && IsCentredX(get_pivot())) pos.x += 0.5f;
    if (py % 2 == 1 && IsCentredY(get_pivot())) pos.y += 0.5f;
    t->set_localPosition(pos);
}

// --- geometry ---

Color32 UISprite::FillColor() {
    OrvexEngine::Color c = get_color();
    // The panel's alpha goes in before the premultiplication, so the colour channels fade with it
    // too. The panel and the atlas both have to be set by the time a fill runs.
    c.a *= panel->get_alpha();
    return Color32::FromColor(mAtlas->get_premultipliedAlpha() ? UITools::PremultiplyAlpha(c) : c);
}

void UISprite::OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                const ScriptRef<UIList<Color32>>& cols) {
    // Asks the virtual get_kind and not mKind, which is how UISlicedSprite gets its frame whatever
    // kind is stored.
    switch (get_kind()) {
    case Kind::Simple: SimpleFill(*verts, *uvs, *cols); break;
    case Kind::Sliced: SlicedFill(*verts, *uvs, *cols); break;
    case Kind::Tiled: TiledFill(*verts, *uvs, *cols); break;
    case Kind::Filled: FilledFill(*verts, *uvs, *cols); break;
    }
}

void UISprite::SimpleFill(Vertices& verts, TexCoords& uvs, Colors& cols) {
    const Vector2 uv0(mOuterUV.get_xMin(), mOuterUV.get_yMin());
    const Vector2 uv1(mOuterUV.get_xMax(), mOuterUV.get_yMax());
    // Corners run clockwise from the top right. Heights go down from 0 to -1 while texture
    // coordinates go up, so the top corners take uv1.y.
    verts.Add(Vector3(1, 0, 0));
    verts.Add(Vector3(1, -1, 0));
    verts.Add(Vector3(0, -1, 0));
    verts.Add(Vector3(0, 0, 0));
    uvs.Add(Vector2(uv1.x, uv1.y));
    uvs.Add(Vector2(uv1.x, uv0.y));
    uvs.Add(Vector2(uv0.x, uv0.y));
    uvs.Add(Vector2(uv0.x, uv1.y));
    const Color32 c = FillColor();
    for (int i = 0; i < 4; ++i) cols.Add(c);
}

void UISprite::SlicedFill(Vertices& verts, TexCoords& uvs, Colors& cols) {
    // Equal rectangles mean no border, so one quad does the work of nine.
    if (mOuterUV == mInnerUV) {
        SimpleFill(verts, uvs, cols);
        return;
    }
    // The x values are the four column lines of the frame and the y values its four row lines. As
    // initialised, the outer cells have no size and the middle covers the widget, which is what
    // remains when there is no texture.
    Vector2 v[4] = {Vector2(0, 0), Vector2(0, 0), Vector2(1, -1), Vector2(1, -1)};
    Vector2 uv[4] = {};
    if (ScriptRef<OrvexEngine::Texture> tex = get_mainTexture(); Object::op_Implicit(tex)) {
        const float s = mAtlas->get_pixelSize();
        const float left = (mInnerUV.get_xMin() - mOuterUV.get_xMin()) * s;
        const float right = (mOuterUV.get_xMax() - mInnerUV.get_xMax()) * s;
        // The top and bottom borders come out negative here, because y falls going down the
        // widget.
        const float top = (mInnerUV.get_yMax() - mOuterUV.get_yMax()) * s;
        const float bottom = (mOuterUV.get_yMin() - mInnerUV.get_yMin()) * s;
        Vector3 scale = get_cachedTransform()->get_localScale();
        scale.x = Mathf::Max(0.0f, scale.x);
        scale.y = Mathf::Max(0.0f, scale.y);
        // Turns a border in texture coordinates into a share of the widget. Eight pixels of a 256
        // texture are 0.03125; a widget 100 wide has a size of 0.390625, and the share is 0.08, or
        // 8 of 100.
        const Vector2 size(scale.x / tex->get_width(), scale.y / tex->get_height());
        using ORVEX_FILE_ID::BorderShare;
        const Vector2 tl(BorderShare(left, size.x), BorderShare(top, size.y));
        const Vector2 br(BorderShare(right, size.x), BorderShare(bottom, size.y));
        const Pivot pivot = get_pivot();
        if (pivot == Pivot::Right || pivot == Pivot::TopRight || pivot == Pivot::BottomRight) {
            // When the borders are together wider than the widget, the frame sticks out on the
            // side away from the pivot. With 0.6 on both sides the lines are -0.2, 0.4, 0.4 and 1,
            // so the right edge holds and the middle vanishes; for the other pivots they are 0,
            // 0.6, 0.6 and 1.2.
            v[0].x = Mathf::Min(0.0f, 1.0f - (br.x + tl.x));
            v[1].x = v[0].x + tl.x;
            v[2].x = v[0].x + Mathf::Max(tl.x, 1.0f - br.x);
            v[3].x = v[0].x + Mathf::Max(tl.x + br.x, 1.0f);
        } else {
            v[1].x = tl.x;
            v[2].x = Mathf::Max(tl.x, 1.0f - br.x);
            v[3].x = Mathf::Max(tl.x + br.x, 1.0f);
        }
        if (pivot == Pivot::Bottom || pivot == Pivot::BottomLeft || pivot == Pivot::BottomRight) {
            // The same rule for height, with negative shares: two of -0.6 start the frame at 0.2
            // and end it at -1, so the bottom edge holds.
            v[0].y = Mathf::Max(0.0f, -1.0f - (br.y + tl.y));
            v[1].y = v[0].y + tl.y;
            v[2].y = v[0].y + Mathf::Min(tl.y, -1.0f - br.y);
            v[3].y = v[0].y + Mathf::Min(tl.y + br.y, -1.0f);
        } else {
            v[1].y = tl.y;
            v[2].y = Mathf::Min(tl.y, -1.0f - br.y);
            v[3].y = Mathf::Min(tl.y + br.y, -1.0f);
        }
        uv[0] = Vector2(mOuterUV.get_xMin(), mOuterUV.get_yMax());
        uv[1] = Vector2(mInnerUV.get_xMin(), mInnerUV.get_yMax());
        uv[2] = Vector2(mInnerUV.get_xMax(), mInnerUV.get_yMin());
        uv[3] = Vector2(mOuterUV.get_xMax(), mOuterUV.get_yMin());
    }
    const Color32 c = FillColor();
    for (int x = 0; x < 3; ++x) {
        const int x2 = x + 1;
        for (int y = 0; y < 3; ++y) {
            // Leaves out the middle cell, giving 32 corners instead of 36.
            if (!mFillCenter && x == 1 && y == 1) continue;
            const int y2 = y + 1;
            verts.Add(Vector3(v[x2].x, v[y].y, 0));
            verts.Add(Vector3(v[x2].x, v[y2].y, 0));
            verts.Add(Vector3(v[x].x, v[y2].y, 0));
            verts.Add(Vector3(v[x].x, v[y].y, 0));
            uvs.Add(Vector2(uv[x2].x, uv[y].y));
            uvs.Add(Vector2(uv[x2].x, uv[y2].y));
            uvs.Add(Vector2(uv[x].x, uv[y2].y));
            uvs.Add(Vector2(uv[x].x, uv[y].y));
            for (int i = 0; i < 4; ++i) cols.Add(c);
        }
    }
}

void UISprite::TiledFill(Vertices& verts, TexCoords& uvs, Colors& cols) {
    ScriptRef<OrvexEngine::Material> material = get_material();
    ScriptRef<OrvexEngine::Texture> tex = Object::op_Implicit(material) ? material->get_mainTexture() : nullptr;
    if (!Object::op_Implicit(tex)) return;
    Rect rect = mInner;
    if (mAtlas->get_coordinateMode() == UIAtlas::CoordinateMode::TextureCoordinates)
        rect = UIMath::ToPixelRect(rect, tex->get_width(), tex->get_height(), true);
    const Vector3 scale = get_cachedTransform()->get_localScale();
    const float s = mAtlas->get_pixelSize();
    // A tile's size as a share of the widget: 32 pixels on a width of 100 give 0.32, so three
    // whole tiles and a cut one fit across.
    float w = Mathf::Abs(rect.width / scale.x) * s;
    float h = Mathf::Abs(rect.height / scale.y) * s;
    // The loops advance by w and h, so a tile of no size would never end them. The lower limit
    // also bounds the grid to about a hundred tiles each way.
    if (w < 0.01f || h < 0.01f) {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8("The tile is tiny: " + UITools::GetHierarchyPath(get_gameObject())->ToUtf8() +
                                                              " would draw far too many quads; tile clamped"));
        w = 0.01f;
        h = 0.01f;
    }
    const float width = static_cast<float>(tex->get_width());
    const float height = static_cast<float>(tex->get_height());
    const Vector2 min(rect.get_xMin() / width, rect.get_yMin() / height);
    const Vector2 max(rect.get_xMax() / width, rect.get_yMax() / height);
    Vector2 clipped = max;
    const Color32 c = FillColor();
    for (float y = 0.0f; y < 1.0f; y += h) {
        float x = 0.0f;
        // The last tile of the row before may have narrowed this, so each row starts again from
        // the full tile.
        clipped.x = max.x;
        float y2 = y + h;
        if (y2 > 1.0f) {
            // Cuts the texture in the same proportion as the tile. A row starting at 0.96 with a
            // height of 0.32 has 0.04 left, so it shows an eighth of the tile.
            clipped.y = min.y + (max.y - min.y) * (1.0f - y) / (y2 - y);
            y2 = 1.0f;
        }
        while (x < 1.0f) {
            float x2 = x + w;
            if (x2 > 1.0f) {
                clipped.x = min.x + (max.x - min.x) * (1.0f - x) / (x2 - x);
                x2 = 1.0f;
            }
            verts.Add(Vector3(x2, -y, 0));
            verts.Add(Vector3(x2, -y2, 0));
            verts.Add(Vector3(x, -y2, 0));
            verts.Add(Vector3(x, -y, 0));
            // The pixel rectangle counts y from the top and texture coordinates from the bottom,
            // hence the 1 - y.
            uvs.Add(Vector2(clipped.x, 1.0f - min.y));
            uvs.Add(Vector2(clipped.x, 1.0f - clipped.y));
            uvs.Add(Vector2(min.x, 1.0f - clipped.y));
            uvs.Add(Vector2(min.x, 1.0f - min.y));
            for (int i = 0; i < 4; ++i) cols.Add(c);
            x += w;
        }
    }
}

void UISprite::FilledFill(Vertices& verts, TexCoords& uvs, Colors& cols) {
    float uMin = mOuterUV.get_xMin(), vMin = mOuterUV.get_yMin(), uMax = mOuterUV.get_xMax(), vMax = mOuterUV.get_yMax();
    float xLeft = 0.0f, yTop = 0.0f, xRight = 1.0f, yBottom = -1.0f;
    const float a = mFillAmount;
    if (mFillDirection == FillDirection::Horizontal) {
        // The quad and its texture range are cropped together, so the picture is uncovered and not
        // squeezed. An amount of 0.25 keeps the left quarter, or with mInvert the right one.
        if (mInvert) {
            xLeft = 1.0f - a;
            uMin = uMax - (uMax - uMin) * a;
        } else {
            xRight = a;
            uMax = uMin + (uMax - uMin) * a;
        }
    } else if (mFillDirection == FillDirection::Vertical) {
        if (mInvert) {
            yBottom = -a;
            vMin = vMax - (vMax - vMin) * a;
        } else {
            // A vertical fill rises from the bottom: 0.25 puts the top edge at -0.75. With mInvert
            // it comes down from the top instead.
            yTop = -(1.0f - a);
            vMax = vMin + (vMax - vMin) * a;
        }
    }
    Vector2 xy[4] = {Vector2(xRight, yTop), Vector2(xRight, yBottom), Vector2(xLeft, yBottom), Vector2(xLeft, yTop)};
    Vector2 uv[4] = {Vector2(uMax, vMax), Vector2(uMax, vMin), Vector2(uMin, vMin), Vector2(uMin, vMax)};
    if (mFillDirection == FillDirection::Radial90 && !AdjustRadial(xy, uv, a, mInvert)) return;
    if (mFillDirection == FillDirection::Radial180) return RadialFill(2, xy, uv, verts, uvs, cols);
    if (mFillDirection == FillDirection::Radial360) return RadialFill(4, xy, uv, verts, uvs, cols);
    const Color32 c = FillColor();
    for (int i = 0; i < 4; ++i) {
        verts.Add(Vector3(xy[i].x, xy[i].y, 0));
        uvs.Add(uv[i]);
        cols.Add(c);
    }
}

// Two wedges about the middle of the left edge, or four about the centre, each taking its share
// of the amount.
void UISprite::RadialFill(int32_t parts, const Vector2* xy, const Vector2* uv, Vertices& verts, TexCoords& uvs, Colors& cols) {
    using namespace ORVEX_FILE_ID;
    const Color32 c = FillColor();
    for (int32_t i = 0; i < parts; ++i) {
        Vector2 p[4];
        Vector2 t[4];
        ResetCorners(p);
        ResetCorners(t);
        // AdjustRadial turns its wedge about slot 2. These turns bring slot 2 to the widget's
        // centre for four wedges, or to the middle of the left edge for two, whichever part is
        // being drawn.
        if (mInvert && i > 0) {
            RotateCorners(p, i);
            RotateCorners(t, i);
        } else if (!mInvert && i < parts - 1) {
            RotateCorners(p, parts - 1 - i);
            RotateCorners(t, parts - 1 - i);
        }
        if (parts == 2) {
            const float from = (i == 1) == mInvert ? 0.5f : 1.0f;
            const float to = (i == 1) == mInvert ? 1.0f : 0.5f;
            // After the turns, slots 1 and 2 are the ones on the middle line, so moving these two
            // to 0.5 leaves a half of the widget.
            for (int b = 1; b <= 2; ++b) {
                p[b].y = Mathf::Lerp(from, to, p[b].y);
                t[b].y = Mathf::Lerp(from, to, t[b].y);
            }
        } else {
            // The quadrants go anticlockwise from the top left, and with mInvert clockwise from
            // the top right.
            const float* q = kQuadrants[mInvert ? 3 - i : i];
            for (int b = 0; b < 4; ++b) {
                p[b] = Vector2(Mathf::Lerp(q[0], q[1], p[b].x), Mathf::Lerp(q[2], q[3], p[b].y));
                t[b] = Vector2(Mathf::Lerp(q[0], q[1], t[b].x), Mathf::Lerp(q[2], q[3], t[b].y));
            }
        }
        bool odd = i % 2 == 1;
        // An amount of 0.6 over four wedges gives 2.4, 1.4, 0.4 and -0.6: two are full, the third
        // is partly drawn and the last is skipped. The sweep side alternates because each extra
        // turn mirrors the slots.
        if (!AdjustRadial(p, t, mFillAmount * parts - i, !odd)) continue;
        if (mInvert) odd = !odd;
        for (int k = 0; k < 4; ++k) {
            // An odd number of turns reverses the order of the corners; reading them backwards
            // then keeps each quad clockwise like those of the other fills.
            const int b = odd ? k : 3 - k;
            verts.Add(Vector3(Mathf::Lerp(xy[0].x, xy[2].x, p[b].x), Mathf::Lerp(xy[0].y, xy[2].y, p[b].y), 0));
            uvs.Add(Vector2(Mathf::Lerp(uv[0].x, uv[2].x, t[b].x), Mathf::Lerp(uv[0].y, uv[2].y, t[b].y)));
            cols.Add(c);
        }
    }
}

// Cuts a quad to a wedge about corner 2 and moves the texture corners by the same fractions. With
// invert the sweep starts at the edge from corner 2 to 3, otherwise at the edge from 2 to 1. It
// returns false when there is nothing to draw.
bool UISprite::AdjustRadial(Vector2* xy, Vector2* uv, float fill, bool invert) {
    using ORVEX_FILE_ID::kQuarterTurn;
    if (fill < 0.001f) return false;
    if (!invert && fill > 0.999f) return true;
    float angle = Mathf::Clamp01(fill);
    if (!invert) angle = 1.0f - angle;
    angle *= kQuarterTurn;
    float fx = Mathf::Sin(angle);
    float fy = Mathf::Cos(angle);
    // Dividing by the larger part stretches the ray until it meets the square's edge. An inverted
    // fill of 0.25 is 22.5 degrees, with sine 0.383 and cosine 0.924, so fx becomes 0.414 and
    // corners 0 and 1 move to that share of the width.
    if (fx > fy) {
        fy *= 1.0f / fx;
        fx = 1.0f;
        if (!invert) {
            xy[0].y = Mathf::Lerp(xy[2].y, xy[0].y, fy);
            xy[3].y = xy[0].y;
            uv[0].y = Mathf::Lerp(uv[2].y, uv[0].y, fy);
            uv[3].y = uv[0].y;
        }
    } else if (fy > fx) {
        fx *= 1.0f / fy;
        fy = 1.0f;
        if (invert) {
            xy[0].x = Mathf::Lerp(xy[2].x, xy[0].x, fx);
            xy[1].x = xy[0].x;
            uv[0].x = Mathf::Lerp(uv[2].x, uv[0].x, fx);
            uv[1].x = uv[0].x;
        }
    } else {
        fx = 1.0f;
        fy = 1.0f;
    }
    if (invert) {
        // Reads the height of corner 0, which the inverted case above has not moved; the other
        // case likewise reads its untouched x.
        xy[1].y = Mathf::Lerp(xy[2].y, xy[0].y, fy);
        uv[1].y = Mathf::Lerp(uv[2].y, uv[0].y, fy);
    } else {
        xy[3].x = Mathf::Lerp(xy[2].x, xy[0].x, fx);
        uv[3].x = Mathf::Lerp(uv[2].x, uv[0].x, fx);
    }
    return true;
}

// Moves each corner one slot back and swaps its x and y, so one turn mirrors the order and two
// amount to a half turn. Slot 3 is saved first because it is overwritten first.
void UISprite::RotateCorners(Vector2* v, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        const Vector2 c = v[3];
        v[3] = Vector2(v[2].y, v[2].x);
        v[2] = Vector2(v[1].y, v[1].x);
        v[1] = Vector2(v[0].y, v[0].x);
        v[0] = Vector2(c.y, c.x);
    }
}

}  // namespace UIToolkit

// mKind is serialised, so these numbers live on in saved objects and have to stay in step with the
// enum.
ORVEX_REGISTER(UIToolkit::UISprite::Kind, UIToolkit::kUIToolkitImage, "", "Kind") {
    c.nestedIn<UIToolkit::UISprite>().constant("Simple", 0).constant("Sliced", 1).constant("Tiled", 2).constant("Filled", 3);
}
ORVEX_REGISTER(UIToolkit::UISprite::FillDirection, UIToolkit::kUIToolkitImage, "", "FillDirection") {
    c.nestedIn<UIToolkit::UISprite>().constant("Horizontal", 0).constant("Vertical", 1).constant("Radial90", 2)
     .constant("Radial180", 3).constant("Radial360", 4);
}
ORVEX_REGISTER(UIToolkit::UISprite, UIToolkit::kUIToolkitImage, "", "UISprite") {
    using OrvexEngine::SerializeField;
    // The atlas, the name and the settings are serialised; the record and its rectangles are not,
    // since GetAtlasSprite and UpdateUVs rebuild them from the atlas and the name.
    c.field(ORVEX_FIELD(Private, mAtlas)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mSpriteName)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mFillCenter)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mKind)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mFillDirection)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mFillAmount)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mInvert)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mSprite)).field(ORVEX_FIELD(Private, mInner)).field(ORVEX_FIELD(Private, mInnerUV))
     .field(ORVEX_FIELD(Private, mOuter)).field(ORVEX_FIELD(Private, mOuterUV)).field(ORVEX_FIELD(Private, mScale))
     .field(ORVEX_FIELD(Private, mSpriteSet))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, OnFill), {"verts", "uvs", "cols"}).method(ORVEX_METHOD(Public, OnStart))
     .method(ORVEX_METHOD(Public, get_pixelPerfectAfterResize)).method(ORVEX_METHOD(Public, get_border))
     .method(ORVEX_METHOD(Public, get_relativePadding)).method(ORVEX_METHOD(Public, MakePixelPerfect))
     .method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, get_material))
     .method(ORVEX_METHOD(Public, UpdateUVs), {"force"}).method(ORVEX_METHOD(Public, set_kind), {"value"})
     .method(ORVEX_METHOD(Public, get_kind));
}
