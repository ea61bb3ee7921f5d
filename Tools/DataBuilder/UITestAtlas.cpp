/*
 * Paints a small texture and describes it to an atlas, both from the one table kImages, so that
 * pixels and sprite records agree. MakeUITestAtlasTexture asks SheetColor for each pixel, and
 * FillUITestAtlas turns the same rows into sprite records and binds the sheet through the
 * material. The table's rectangles count from the top, the texture's rows from the bottom, and
 * only the pixel loop converts between the two.
 */
#include "Tools/DataBuilder/UITestAtlas.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// The border is in pixels and the same on all four sides, while the pads are fractions of the
// image's size: 0.25 of 8 pixels is 2.
struct Image {
    const char* name;
    int x, y, width, height;
    int border;
    float padLeft, padRight, padTop, padBottom;
};
constexpr Image kImages[] = {
    {"Red", 0, 0, 8, 8, 0, 0, 0, 0, 0},
    {"Frame", 8, 0, 12, 12, 4, 0, 0, 0, 0},
    {"Stripes", 20, 0, 8, 8, 0, 0, 0, 0, 0},
    {"Padded", 0, 12, 8, 8, 0, 0.25f, 0.25f, 0.125f, 0.125f},
};

// The colour of the sheet's pixel, counted from the top-left.
ColorRGBA32 SheetColor(int x, int y) {
    for (const Image& image : kImages) {
        const int u = x - image.x, v = y - image.y;
        // Right and bottom edges are exclusive, so at y = 0 the pixel x = 7 is in Red and x = 8 in
        // Frame. Were two rectangles to overlap, the earlier row would win.
        if (u < 0 || v < 0 || u >= image.width || v >= image.height) continue;
        const std::string_view name = image.name;
        if (name == "Red") return kUITestAtlasRed;
        if (name == "Frame") {
            // For Frame, 12 wide with a border of 4, u and v from 4 to 7 are inside, a 4 x 4
            // centre.
            const bool inside = u >= image.border && v >= image.border && u < image.width - image.border && v < image.height - image.border;
            return inside ? kUITestAtlasFrameCentre : kUITestAtlasFrameBorder;
        }
        if (name == "Stripes") return u < image.width / 2 ? kUITestAtlasStripeLeft : kUITestAtlasStripeRight;
        // Padded ends up here, as would a new row whose name has no case above.
        return kUITestAtlasWhite;
    }
    return ColorRGBA32(0, 0, 0, 0);
}

}}  // namespace ::ORVEX_FILE_ID

Texture2D* MakeUITestAtlasTexture(BuildObjects& objects) {
    Texture2D* texture = objects.Make<Texture2D>(kClassTexture2D);
    if (texture == nullptr) return nullptr;
    texture->InitTexture(kUITestAtlasSize, kUITestAtlasSize, kTexFormatRGBA32, 0, 1, 0);
    texture->SetName("UITestAtlas");
    // Rows go bottom-up in the texture; the records count from the top.
    uint8_t* pixel = texture->GetRawImageData();
    for (int row = 0; row < kUITestAtlasSize; ++row)
        for (int x = 0; x < kUITestAtlasSize; ++x, pixel += 4) {
            // Row 0 is the bottom of the sheet and asks for y = 31; row 31 asks for y = 0.
            const ColorRGBA32 c = ORVEX_FILE_ID::SheetColor(x, kUITestAtlasSize - 1 - row);
            pixel[0] = c.r, pixel[1] = c.g, pixel[2] = c.b, pixel[3] = c.a;
        }
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    // Nearest filtering returns exact texel colours, with no blending between neighbouring images.
    texture->GetSettings().m_FilterMode = kTexFilterNearest;
    texture->UpdateImageDataDontTouchMipmaps();
    return texture;
}

void FillUITestAtlas(UIToolkit::UIAtlas& atlas, Material& material, Texture2D& sheet) {
    using UIToolkit::UIAtlasSprite;
    auto managedMaterial = ScriptRef<OrvexEngine::Material>::FromObject(ObjectToScriptingObject(&material));
    managedMaterial->set_mainTexture(ScriptRef<OrvexEngine::Texture>::FromObject(ObjectToScriptingObject(&sheet)));
    auto sprites = New<UIToolkit::UIAtlas::Sprites>();
    for (const ORVEX_FILE_ID::Image& image : ORVEX_FILE_ID::kImages) {
        auto sprite = New<UIAtlasSprite>();
        sprite->name = ScriptString::FromUtf8(image.name);
        sprite->outer = OrvexEngine::Rect(image.x, image.y, image.width, image.height);
        const int b = image.border;
        // Frame, at x = 8, gets an inner x of 12 and a width of 12 - 8 = 4. With no border, inner
        // equals outer.
        sprite->inner = OrvexEngine::Rect(image.x + b, image.y + b, image.width - 2 * b, image.height - 2 * b);
        sprite->paddingLeft = image.padLeft;
        sprite->paddingRight = image.padRight;
        sprite->paddingTop = image.padTop;
        sprite->paddingBottom = image.padBottom;
        sprites->Add(sprite);
    }
    atlas.set_spriteList(sprites);
    atlas.set_material(managedMaterial);
}
