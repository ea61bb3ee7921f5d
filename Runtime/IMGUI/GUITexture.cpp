/*
 * Draws a tinted, nine-sliced texture over a screen rectangle, using a property sheet that binds
 * the texture to the GUI shader. Loading and the texture and colour setters rebuild that sheet in
 * UpdateGUITextureProperties. Drawing compares the texture's present size and mip limit with the
 * cached ones and rebuilds the sheet first if they differ. It then fills one chunk of the shared
 * dynamic vertex buffer and draws it once for each shader pass that applies. The element holds one
 * reference to its sheet, given up on a rebuild and on destruction.
 */
#include "Runtime/IMGUI/GUITexture.h"

#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/IMGUI/DrawGUITexture.h"
#include "Runtime/Serialize/SerializedColor.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Text/LineStrip.h"

namespace { namespace ORVEX_FILE_ID {

// A texture without mips reports 0 whatever the global limit is, so changing that limit does not
// force its sheet to be rebuilt.
int MipLimitFor(const Texture& texture) { return texture.HasMipMap() ? Texture::GetMasterTextureLimit() : 0; }

ColorRGBA32 ToBytes(const ColorRGBAf& c) {
    return ColorRGBA32(PackColorChannel(c.r), PackColorChannel(c.g), PackColorChannel(c.b), PackColorChannel(c.a));
}

}}  // namespace ::ORVEX_FILE_ID

GUITexture::GUITexture(MemoryLabel label) : GUIElement(label), m_CachedMipLimit(Texture::GetMasterTextureLimit()) {}

GUITexture::~GUITexture() {
    if (m_Sheet != nullptr) m_Sheet->Release();
}

// Returns the colour, borders and inset to their defaults. The texture and its sheet stay as they
// are.
void GUITexture::Reset() {
    GUIElement::Reset();
    m_Color = ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f);
    m_LeftBorder = m_RightBorder = m_TopBorder = m_BottomBorder = 0;
    m_PixelInset = Rectf();
}

// Loading fills m_Texture without going through SetTexture, so the sheet is built here. On a fresh
// object the cached size is still 0 by 0; the first draw sees the mismatch and builds the sheet
// again with the real size.
void GUITexture::FinishLoad(int awakeMode) {
    GUIElement::FinishLoad(awakeMode);
    UpdateGUITextureProperties();
}

Texture* GUITexture::GetTexture() const { return m_Texture; }

// With no texture the old width and height stay and only the limit is reset. Drawing returns
// before it looks at them in that case.
void GUITexture::CacheTextureSize(Texture* texture) {
    if (texture != nullptr) {
        m_CachedWidth = texture->GetDataWidth();
        m_CachedHeight = texture->GetDataHeight();
        m_CachedMipLimit = ORVEX_FILE_ID::MipLimitFor(*texture);
    } else {
        m_CachedMipLimit = Texture::GetMasterTextureLimit();
    }
}

void GUITexture::SetTexture(Texture* texture) {
    m_Texture = texture;
    // The size must be cached before the update, which reads it to work out the padding.
    CacheTextureSize(texture);
    UpdateGUITextureProperties();
}

void GUITexture::SetColor(const ColorRGBAf& color) {
    m_Color = color;
    UpdateGUITextureProperties();
}

void GUITexture::SetBorders(int left, int right, int top, int bottom) {
    m_LeftBorder = left;
    m_RightBorder = right;
    m_TopBorder = top;
    m_BottomBorder = bottom;
}

// Replaces the sheet with a new one for the current texture. With no shader or no texture it
// returns before the release, so an earlier sheet stays; after SetTexture(nullptr) it is the null
// texture that stops drawing, not a null sheet.
void GUITexture::UpdateGUITextureProperties() {
    Shader* shader = GetGUITextureShader();
    GetGUITextureMaterial();
    Texture* texture = m_Texture;
    if (shader == nullptr || texture == nullptr) return;
    if (m_Sheet != nullptr) m_Sheet->Release();
    // Static, so the property name is resolved once and not on each rebuild.
    static const Quillet::FastPropertyName mainTex("_MainTex");
    m_Sheet = shader->MakeProperties();
    m_Sheet->SetTexture(mainTex.index, texture);
    const Quillet::PropertySheet::TextureEntry* entry = m_Sheet->FindTextureEntry(mainTex.index);
    if (entry == nullptr || entry->texEnv == nullptr || entry->scaleOffset == nullptr) return;
    float sx = 1.0f, sy = 1.0f;
    float fx, fy;
    // The nine-slice u and v values address the image only, not the device's padding.
    if (GetPaddedImageFraction(*texture, m_CachedWidth, m_CachedHeight, fx, fy)) {
        sx = fx * texture->GetUVScaleX();
        sy = fy * texture->GetUVScaleY();
        entry->texEnv->SetRawTexture(texture->GetTextureID(), sx, sy);
    }
    // Scale in the first two slots, offset in the last two. If fx is 0.75 and the texture's own UV
    // scale is 1, u = 1 lands at 0.75 of the device texture, where the image ends.
    entry->scaleOffset[0] = sx;
    entry->scaleOffset[1] = sy;
    entry->scaleOffset[2] = 0.0f;
    entry->scaleOffset[3] = 0.0f;
}

// Scale and position are fractions of the camera's size; the inset is added in pixels. For an 800
// wide camera, p.x 0.5, s.x 0.25 and an inset with x 10 and width 30, the left edge is 10 + 800 *
// 0.375 = 310 and the right 800 * 0.625 + 40 = 540, so the width is 230. A zero scale leaves the
// inset's size alone.
Rectf GUITexture::GetScreenRect(const Rectf& cameraRect) {
    Transform& transform = *GetGameObject().GetTransformPtr();
    const Vector3f p = transform.GetPosition();
    const Vector3f s = transform.GetLossyScale();
    const float cw = cameraRect.width, ch = cameraRect.height;
    const Rectf& inset = m_PixelInset;
    const float x = inset.x + cw * (p.x - s.x * 0.5f);
    const float right = cw * (p.x + s.x * 0.5f) + inset.x + inset.width;
    const float y = inset.y + ch * (p.y - s.y * 0.5f);
    const float top = ch * (p.y + s.y * 0.5f) + inset.y + inset.height;
    return Rectf(x, y, right - x, top - y);
}

void GUITexture::RenderGUIElement(const Rectf& cameraRect) {
    using namespace ORVEX_FILE_ID;
    Texture* texture = m_Texture;
    if (texture == nullptr || !IsGfxDevice()) return;
    const int w = texture->GetDataWidth(), h = texture->GetDataHeight(), mips = MipLimitFor(*texture);
    // The size or the mip limit can change without a call to SetTexture, so each draw checks them.
    if (w != m_CachedWidth || h != m_CachedHeight || mips != m_CachedMipLimit) {
        m_CachedWidth = w;
        m_CachedHeight = h;
        m_CachedMipLimit = mips;
        UpdateGUITextureProperties();
    }
    Shader* shader = GetGUITextureShader();
    if (shader == nullptr || m_Sheet == nullptr || shader->GetRuntimeShader() == nullptr) return;
    DeviceMatrixScope savedMatrices;
    LoadPixelOrtho(Rectf(0.0f, 0.0f, cameraRect.width, cameraRect.height), true);
    const Rectf r = GetScreenRect(cameraRect);
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    void* vertexChunk = nullptr;
    void* indexChunk = nullptr;
    // Four by four vertices make 16, and nine cells of two triangles need 54 indices. ReturnChunk
    // below must be given the same counts.
    if (!vbo.BorrowChunk(kGUITextureChannels, 16, 54, kChunkTriangles, &vertexChunk, &indexChunk)) return;
    // Edges are snapped, not the width and height, so two elements that share an edge snap it to
    // the same place.
    const float x0 = SnapGUIEdge(r.x), x1 = SnapGUIEdge(r.x + r.width), y0 = SnapGUIEdge(r.y), y1 = SnapGUIEdge(r.y + r.height);
    const float L = float(m_LeftBorder), R = float(m_RightBorder), T = float(m_TopBorder), B = float(m_BottomBorder);
    // The bottom border lies along the lower edge: y grows upwards here.
    const float xs[4] = {x0, x0 + L, x1 - R, x1};
    // Borders are in texture pixels, so they divide by the image size: a left border of 16 on a 64
    // wide texture puts the second column at u = 0.25, and a right border of 8 puts the third at
    // 0.875.
    const float us[4] = {0.0f, L / float(w), 1.0f - R / float(w), 1.0f};
    const float ys[4] = {y0, y0 + B, y1 - T, y1};
    const float vs[4] = {0.0f, B / float(h), 1.0f - T / float(h), 1.0f};
    // The tint travels in the vertices, not in the sheet.
    const ColorRGBA32 color = ToBytes(m_Color);
    FillNineSliceGrid(static_cast<GUITextureVertex*>(vertexChunk), static_cast<uint16_t*>(indexChunk), xs, us, ys, vs,
                      color);
    vbo.ReturnChunk(16, 54);
    const int subShader = shader->GetActiveSubShaderIndex();
    const int passes = shader->GetRuntimeShader()->GetActiveSubShader().GetValidPassCount();
    // The same chunk is drawn again for each pass; a pass for which ApplyPass gives no channels is
    // skipped.
    for (int pass = 0; pass < passes; ++pass)
        if (const ChannelBindingSet* channels = shader->ApplyPass(subShader, pass, 0, m_Sheet))
            vbo.DrawReturnedChunk(*channels);
}

void GUITexture::RegisterClass() {
    // The base class must be known before a class that names it as parent, and it may not have
    // been registered yet.
    if (Object::ClassIDToRTTI(kClassGUIElement) == nullptr) GUIElement::RegisterClass();
    Object::RegisterClass(kClassGUITexture, kClassGUIElement, "GUITexture", sizeof(GUITexture),
                          &ProduceObject<GUITexture>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(GUITexture, kClassGUITexture, &GUITexture::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void GUITexture::Transfer(TransferFunction& transfer) {
    GUIElement::Transfer(transfer);
    transfer.Transfer(m_Texture, "m_Texture");
    SerializedColor color{m_Color};
    transfer.Transfer(color, "m_Color");
    transfer.Transfer(m_PixelInset, "m_PixelInset");
    transfer.Transfer(m_LeftBorder, "m_LeftBorder");
    transfer.Transfer(m_RightBorder, "m_RightBorder");
    transfer.Transfer(m_TopBorder, "m_TopBorder");
    transfer.Transfer(m_BottomBorder, "m_BottomBorder");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(GUITexture)
