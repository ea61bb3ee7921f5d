// The widget that draws one named image of an atlas, as a plain quad, a nine-slice frame whose
// borders keep their pixel size, a repeated tile, or a partly drawn image (cut horizontally or
// vertically, or swept radially). The geometry lies in the unit square: x 0..1, y 0..-1.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/UIToolkit/UIWidget.h"

namespace UIToolkit {

class UIAtlas;
class UIAtlasSprite;

class UISprite : public UIWidget {
    ORVEX_SCRIPT_CLASS(UISprite);
public:
    enum class Kind : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillDirection : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    ScriptRef<UIAtlas> get_atlas() { return mAtlas; }
    void set_atlas(const ScriptRef<UIAtlas>& value);
    ScriptRef<ScriptString> get_spriteName() { return mSpriteName; }
    void set_spriteName(const ScriptRef<ScriptString>& value);
    // Resolves the record by name (or takes the atlas's first) and caches it.
    ScriptRef<UIAtlasSprite> GetAtlasSprite();
    void SetAtlasSprite(const ScriptRef<UIAtlasSprite>& sp);
    bool get_isValid();
    OrvexEngine::Rect get_innerUV();
    OrvexEngine::Rect get_outerUV();
    bool get_fillCenter() const { return mFillCenter; }
    void set_fillCenter(bool value);
    FillDirection get_fillDirection() const { return mFillDirection; }
    void set_fillDirection(FillDirection value);
    float get_fillAmount() const { return mFillAmount; }
    // Kept within 0..1.
    void set_fillAmount(float value);
    bool get_invert() const { return mInvert; }
    void set_invert(bool value);

    virtual void UpdateUVs(bool force);
    virtual void set_kind(Kind value);
    // The subclasses answer their own kind whatever is stored.
    virtual Kind get_kind() { return mKind; }

    void OnFill(const ScriptRef<UIList<Vector3>>& verts, const ScriptRef<UIList<Vector2>>& uvs,
                const ScriptRef<UIList<Color32>>& cols) override;
    void OnStart() override;
    bool get_pixelPerfectAfterResize() override { return get_kind() == Kind::Sliced; }
    OrvexEngine::Vector4 get_border() override;
    OrvexEngine::Vector4 get_relativePadding() override;
    void MakePixelPerfect() override;
    void Update() override;
    ScriptRef<OrvexEngine::Material> get_material() override;

    // Cuts the quad to a wedge of `fill` quarter turns; false when nothing is left to draw.
    static bool AdjustRadial(OrvexEngine::Vector2* xy, OrvexEngine::Vector2* uv, float fill, bool invert);
    // Moves every corner one place on, n times, swapping its x and y.
    static void RotateCorners(OrvexEngine::Vector2* v, int32_t n);

protected:
    void ctor();

private:
    using Vertices = UIList<Vector3>;
    using TexCoords = UIList<Vector2>;
    using Colors = UIList<Color32>;

    ScriptRef<UIAtlas> mAtlas;
    ScriptRef<ScriptString> mSpriteName;
    bool mFillCenter;
    Kind mKind;
    FillDirection mFillDirection;
    float mFillAmount;
    bool mInvert;
    ScriptRef<UIAtlasSprite> mSprite;
    OrvexEngine::Rect mInner;
    OrvexEngine::Rect mInnerUV;
    OrvexEngine::Rect mOuter;
    OrvexEngine::Rect mOuterUV;
    OrvexEngine::Vector3 mScale;
    bool mSpriteSet;

    OrvexEngine::Color32 FillColor();
    void SimpleFill(Vertices& verts, TexCoords& uvs, Colors& cols);
    void SlicedFill(Vertices& verts, TexCoords& uvs, Colors& cols);
    void TiledFill(Vertices& verts, TexCoords& uvs, Colors& cols);
    void FilledFill(Vertices& verts, TexCoords& uvs, Colors& cols);
    void RadialFill(int32_t parts, const OrvexEngine::Vector2* xy, const OrvexEngine::Vector2* uv, Vertices& verts,
                    TexCoords& uvs, Colors& cols);
};

}  // namespace UIToolkit
