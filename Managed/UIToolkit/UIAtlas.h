// One sprite sheet: a material whose main texture holds many images, and the named records that
// say where each lies. An atlas with a replacement forwards every query and change to it, so the
// widgets drawing from it switch sheets when that one reference changes.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/UIList.h"

namespace OrvexEngine { class Material; class Texture; }
namespace System { template <class T> class List; }

namespace UIToolkit {

class UIAtlasSprite;

class UIAtlas final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIAtlas);
public:
    // Pixels: y grows downward from the top edge; TextureCoordinates: 0..1, y upward from the bottom.
    enum class CoordinateMode : int32_t { Pixels = 0, TextureCoordinates = 1 };
    using Sprites = System::List<ScriptRef<UIAtlasSprite>>;
    using Names = UIList<ScriptRef<ScriptString>>;

    ScriptRef<OrvexEngine::Material> get_material();
    void set_material(const ScriptRef<OrvexEngine::Material>& value);
    ScriptRef<Sprites> get_spriteList();
    void set_spriteList(const ScriptRef<Sprites>& value);
    ScriptRef<OrvexEngine::Texture> get_texture();
    CoordinateMode get_coordinateMode();
    // Converts every record's rectangles; needs the material's main texture.
    void set_coordinateMode(CoordinateMode value);
    float get_pixelSize();
    // Kept within 0.25..4.
    void set_pixelSize(float value);
    // The own field: not forwarded.
    ScriptRef<UIAtlas> get_replacement() { return mReplacement; }
    // Refuses a replacement whose chain leads back to this atlas.
    void set_replacement(const ScriptRef<UIAtlas>& value);
    bool get_premultipliedAlpha();

    // None for an empty name or no match.
    ScriptRef<UIAtlasSprite> GetSprite(const ScriptRef<ScriptString>& name);
    ScriptRef<Names> GetSpriteNames();
    // A name equal to the match ignoring case alone, else every name holding all its words.
    ScriptRef<Names> GetSpriteNames(const ScriptRef<ScriptString>& match);
    // Whether this atlas or its replacement chain is the atlas.
    bool References(const ScriptRef<UIAtlas>& atlas);
    static bool IsRelated(const ScriptRef<UIAtlas>& a, const ScriptRef<UIAtlas>& b);
    // Every sprite drawing from this atlas or its chain re-resolves its record and material.
    void MarkAsChanged();

private:
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<Sprites> sprites;
    CoordinateMode mCoordinates;
    float mPixelSize;
    ScriptRef<UIAtlas> mReplacement;
    // -1 not yet known, 0 straight alpha, 1 premultiplied.
    int32_t mPMA;

    void ctor();
    // The replacement when one is live, else none.
    ScriptRef<UIAtlas> Forward();
    void ConvertSprites(CoordinateMode to, int32_t width, int32_t height);
};

}  // namespace UIToolkit
