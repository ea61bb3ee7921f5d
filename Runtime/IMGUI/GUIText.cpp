/*
 * Draws a text element through the cached text generator and reports the screen rectangle it
 * covers. Rendering and measuring both start with LayOut, which picks the font and material,
 * requests the layout and works out its offset; PixelOrigin or ScaledSize then places the result.
 * The two placements have to stay in step, or the reported rectangle no longer matches the drawn
 * text. The default font is shared by the elements through a file-level pointer.
 */
#include "Runtime/IMGUI/GUIText.h"

#include <cmath>
#include <optional>

#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/TextMeshCache.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kDefaultFontName = "Arial.ttf";
constexpr const char* kDefaultMaterialName = "Font.mat";
// Font units to viewport units of a text that is not pixel correct.
constexpr float kViewportScale = 0.05f;

// Empty until the default font was found with its material; looked up again while empty.
PPtr<Font> s_DefaultFont;

Font* FindDefaultFont() {
    return static_cast<Font*>(GetBuiltinResourceManager().GetResource(kClassFont, kDefaultFontName));
}

// Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
float Round(float v) { return std::floor(v + 0.5f); }

// Presents a vector to the serializer as a named type with the fields x and y. It holds a
// reference, so reading writes straight into the wrapped vector.
struct SerializedVector2 {
    Vector2f& value;
    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(value.x, "x");
        transfer.Transfer(value.y, "y");
    }
};

}}  // namespace ::ORVEX_FILE_ID

// Text, font, material, colour, font size and style, and the rich text flag keep their values.
void GUIText::Reset() {
    GUIElement::Reset();
    m_PixelCorrect = true;
    m_Anchor = 0;
    m_Alignment = 0;
    m_LineSpacing = 1.0f;
    m_TabSize = 4.0f;
    m_PixelOffset = Vector2f();
}

void GUIText::SetFont(Font* font) { m_Font = font; }
void GUIText::SetMaterial(Material* material) { m_Material = material; }

// The own font and material come first, then the own font's material, and the default font fills
// what is still missing. An own material can thus be paired with the default font. If the default
// is needed but cannot be loaded, both results are null, even if one of them was set.
void GUIText::GetFontAndMaterial(Font*& font, Material*& material) {
    using namespace ORVEX_FILE_ID;
    font = m_Font;
    material = m_Material;
    if (font != nullptr && material == nullptr) material = font->GetMaterial();
    if (font != nullptr && material != nullptr) return;
    Font* fallback = s_DefaultFont;
    if (fallback == nullptr) {
        fallback = FindDefaultFont();
        if (fallback == nullptr) {
            LogString("Couldn't load default font!");
            font = nullptr, material = nullptr;
            return;
        }
        // The default font is remembered once it has proved to have a material, because the lines
        // below take the material from it.
        if (fallback->GetMaterial().Get() == nullptr) {
            LogString("Couldn't load default font material!");
            font = nullptr, material = nullptr;
            return;
        }
        s_DefaultFont = fallback;
    }
    if (font == nullptr) font = fallback;
    if (material == nullptr) material = fallback->GetMaterial();
}

// Unlike GetFontAndMaterial, this neither remembers the default font it finds nor asks for its
// material.
Font* GUIText::GetFont() {
    Font* font = m_Font;
    if (font != nullptr) return font;
    font = ORVEX_FILE_ID::s_DefaultFont;
    return font != nullptr ? font : ORVEX_FILE_ID::FindDefaultFont();
}

Material* GUIText::GetInstantiatedMaterial() {
    Font* font = nullptr;
    Material* material = nullptr;
    GetFontAndMaterial(font, material);
    if (material == nullptr)
        material = static_cast<Material*>(
            GetBuiltinResourceManager().GetResource(kClassMaterial, ORVEX_FILE_ID::kDefaultMaterialName));
    Material* instance = Material::GetInstantiatedMaterial(material, GetInstanceID());
    // A new instance becomes the own material, which GetFontAndMaterial prefers, so changes made
    // to it show in later draws.
    if (instance != material) m_Material = instance;
    return instance;
}

// Fills the layout for both drawing and measuring; its fields can be used after a return of true.
// Measuring passes false and gets by without a material.
bool GUIText::LayOut(bool needsMaterial, Layout& layout) {
    if (m_Text.empty()) return false;
    GetFontAndMaterial(layout.font, layout.material);
    if (layout.font == nullptr || (needsMaterial && layout.material == nullptr)) return false;
    TextMeshSettings settings;
    settings.anchor = m_Anchor;
    settings.alignment = m_Alignment;
    settings.wrapWidth = 0.0f;
    settings.tabSize = m_TabSize;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.pixelCorrect = m_PixelCorrect;
    settings.color = m_Color;
    settings.fontSize = m_FontSize;
    settings.fontStyle = m_FontStyle;
    // A script that hears of the font's texture rebuild may destroy the font, this text or its
    // material inside the layout.
    const ObjectDestroyWatch fontWatch(*layout.font), selfWatch(*this);
    // Optional because a layout for measuring may have no material to watch.
    std::optional<ObjectDestroyWatch> materialWatch;
    if (layout.material != nullptr) materialWatch.emplace(*layout.material);
    layout.generator = GetTextMeshGenerator(UTF16String(m_Text), layout.font, settings);
    // This check has to come before the code below, which reads members of this element and hands
    // out the font and material.
    if (layout.generator == nullptr || fontWatch.Gone() || selfWatch.Gone() || (materialWatch && materialWatch->Gone()))
        return false;
    layout.width = layout.generator->GetTextRect().width;
    layout.height = layout.generator->GetTextRect().height;
    layout.offset = layout.generator->GetTextOffset(Rectf(0.0f, 0.0f, -layout.width, 2.0f * layout.height));
    // The alignment moves the offset by half the width or the full width. A width of 41 centred
    // gives 20.5, rounded to 21 when pixel correct so that the glyphs stay on whole pixels.
    if (m_Alignment == 1)
        layout.offset.x += m_PixelCorrect ? ORVEX_FILE_ID::Round(layout.width * 0.5f) : layout.width * 0.5f;
    else if (m_Alignment == 2)
        layout.offset.x += layout.width;
    return true;
}

// Rounding comes after the pixel offset is added, so a fractional offset still ends on a whole
// pixel: 0.5 of a width of 801 is 400.5 and becomes 401.
Vector2f GUIText::PixelOrigin(float width, float height) {
    const Vector3f p = GetGameObject().GetTransformPtr()->GetPosition();
    return Vector2f(ORVEX_FILE_ID::Round(p.x * width + m_PixelOffset.x), ORVEX_FILE_ID::Round(p.y * height + m_PixelOffset.y));
}

// The y factor is negated because generated text grows downwards while the viewport's y grows
// upwards. With a pixel scale of 0.1 and a transform scale of 2 the result is (0.01, -0.01).
Vector2f GUIText::ScaledSize(Font& font) {
    const Vector3f s = GetGameObject().GetTransformPtr()->GetLossyScale();
    const float f = font.GetPixelScale() * ORVEX_FILE_ID::kViewportScale;
    return Vector2f(s.x * f, -(s.y * f));
}

void GUIText::RenderGUIElement(const Rectf& cameraRect) {
    Layout layout;
    if (!IsGfxDevice() || !LayOut(true, layout) || layout.generator->GetMesh() == nullptr) return;
    Material& material = *layout.material;
    GfxDevice& device = GetGfxDevice();
    DeviceMatrixScope savedMatrices;
    Matrix4x4f identity, view;
    identity.SetIdentity();
    const Vector2f o = layout.offset;
    // The pixel correct matrix turns a generated y into origin.y + o.y - y: with origin 100,
    // offset 3 and y 10 that is 93. GetScreenRect relies on the same sum.
    if (m_PixelCorrect) {
        LoadPixelOrtho(Rectf(0.0f, 0.0f, cameraRect.width, cameraRect.height), true);
        const Vector2f origin = PixelOrigin(cameraRect.width, cameraRect.height);
        // Generated text grows downwards in y.
        view.SetTranslate(Vector3f(origin.x, origin.y, 0.0f)).Scale(Vector3f(1.0f, -1.0f, 1.0f)).Translate(Vector3f(o.x, -o.y, 0.0f));
    } else {
        LoadFullScreenOrtho(-1.0f, 100.0f);
        const Vector3f p = GetGameObject().GetTransformPtr()->GetPosition();
        const Vector2f scale = ScaledSize(*layout.font);
        // The translation is applied outside the scale, so the layout offset has to be scaled by
        // hand.
        view.SetTranslate(Vector3f(p.x + o.x * scale.x, p.y - o.y * scale.y, 0.0f)).Scale(Vector3f(scale.x, scale.y, 1.0f));
    }
    device.SetViewMatrix(view.m_Data);
    device.SetWorldMatrix(identity.m_Data);
    // The glyphs live in the font's texture.
    static const Quillet::FastPropertyName mainTex("_MainTex");
    // Set on each draw, since the material may be an own one or come from a different font than
    // the glyphs.
    if (Texture* glyphs = layout.font->GetTexture()) material.SetTexture(mainTex.index, glyphs);
    for (int pass = 0; pass < material.GetPassCount(); ++pass)
        if (const ChannelBindingSet* channels = material.SetPass(pass, 0)) layout.generator->DrawNow(*channels);
}

// An element with nothing to lay out reports an empty rectangle. Positions are scaled by the
// window size.
Rectf GUIText::GetScreenRect(const Rectf&) {
    Layout layout;
    if (!LayOut(false, layout)) return Rectf();
    const Rectf& window = GetRenderManager().GetWindowRect();
    const float W = window.width, H = window.height, w = layout.width, h = layout.height;
    const Vector2f o = layout.offset;
    if (m_PixelCorrect) {
        const Vector2f origin = PixelOrigin(W, H);
        return Rectf(origin.x + o.x, origin.y + o.y - h, w, h);
    }
    const Vector3f p = GetGameObject().GetTransformPtr()->GetPosition();
    const Vector2f scale = ScaledSize(*layout.font);
    Rectf rect((p.x + o.x * scale.x) * W, (p.y - o.y * scale.y) * H, w * scale.x * W, h * scale.y * H);
    // A positive y scale arrives here negated, so the rectangle hangs down from its top edge. With
    // y 300 and height -30 it becomes y 270 and height 30.
    if (rect.height < 0.0f) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

void GUIText::RegisterClass() {
    // The base class must be known before a class that names it as parent; the test keeps it from
    // being registered twice.
    if (Object::ClassIDToRTTI(kClassGUIElement) == nullptr) GUIElement::RegisterClass();
    Object::RegisterClass(kClassGUIText, kClassGUIElement, "GUIText", sizeof(GUIText), &ProduceObject<GUIText>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(GUIText, kClassGUIText, &GUIText::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void GUIText::Transfer(TransferFunction& transfer) {
    // The order of these calls is the order of the serialized fields, so moving one changes the
    // stored layout.
    GUIElement::Transfer(transfer);
    transfer.SetVersion(3);
    TRANSFER(m_Text);
    // The string can end at any byte; aligning puts the fields after it back on a boundary.
    transfer.Align();
    TRANSFER(m_Anchor);
    TRANSFER(m_Alignment);
    ORVEX_FILE_ID::SerializedVector2 pixelOffset{m_PixelOffset};
    transfer.Transfer(pixelOffset, "m_PixelOffset");
    TRANSFER(m_LineSpacing);
    TRANSFER(m_TabSize);
    TRANSFER(m_Font);
    TRANSFER(m_Material);
    TRANSFER(m_FontSize);
    TRANSFER(m_FontStyle);
    TRANSFER(m_Color);
    TRANSFER(m_PixelCorrect);
    TRANSFER(m_RichText);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(GUIText)
