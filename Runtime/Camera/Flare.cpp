/*
 * Stores a flare's texture, layout number and elements, and turns a layout and image index into a
 * texture rectangle. The half-texel inset is cached in the asset: a negative x marks it as not yet
 * computed, and whatever changes the texture has to put that mark back. FlareManager asks for the
 * inset first and then passes it to ComputeFlareCell for each element.
 */
#include "Runtime/Camera/Flare.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Serialize/SerializedColor.h"

void Flare::Reset() {
    NamedObject::Reset();
    m_FlareTexture = PPtr<Texture>();
    m_TextureLayout = 0;
    m_Elements.clear();
    m_UseFog = true;
    m_HalfTexelSize = Vector2f(-1.0f, -1.0f);
}

Texture* Flare::GetTexture() const { return m_FlareTexture.Get(); }

void Flare::SetTexture(Texture* texture) {
    m_FlareTexture = texture;
    // The cached inset belongs to the old texture, so it is dropped here and worked out again on
    // the next request.
    m_HalfTexelSize = Vector2f(-1.0f, -1.0f);
}

const Vector2f& Flare::GetHalfTexelSize() {
    if (m_HalfTexelSize.x < 0.0f) {
        const Texture* texture = m_FlareTexture.Get();
        // The (0, 0) stored without a texture counts as computed, since only a negative x triggers
        // this branch.
        m_HalfTexelSize = texture != nullptr ? Vector2f(texture->GetTexelSizeX() * 0.5f, texture->GetTexelSizeY() * 0.5f)
                                             : Vector2f(0.0f, 0.0f);
    }
    return m_HalfTexelSize;
}

FlareCell ComputeFlareCell(int layout, uint32_t index, const Vector2f& halfTexel) {
    const float hx = halfTexel.x, hy = halfTexel.y;
    if (layout == 0) {
        if (index == 0) return {hx, hy, 1.0f - hx, 0.5f - hy};
        // Image 0 fills the half with t below 0.5, and images 1 to 4 share the other half in two
        // columns and two rows. Index 4 gives k = 3, the cell from (0.5, 0.75) to (1, 1) before
        // the inset.
        const uint32_t k = index - 1;
        return {float(k % 2) * 0.5f + hx, float(k / 2) * 0.25f + 0.5f + hy, float(k % 2 + 1) * 0.5f - hx,
                float(k / 2 + 1) * 0.25f + 0.5f - hy};
    }
    if (layout == 1) {
        if (index == 0) return {0.0f, 0.0f, 1.0f - hx, 0.5f - hy};
        if (index == 1) return {0.0f, 0.5f, 0.5f - hx, 0.75f - hy};
        if (index == 2) return {0.0f, 0.75f, 0.5f - hx, 1.0f - hy};
        // Images from 3 on fill the last quarter in cells of 0.25 by 0.125. Index 6 gives k = 3,
        // the cell from (0.75, 0.625) to (1, 0.75) before the inset.
        const uint32_t k = index - 3;
        return {float(k % 2) * 0.25f + 0.5f + hx, float(k / 2) * 0.125f + 0.5f + hy, float(k % 2 + 1) * 0.25f + 0.5f - hx,
                float(k / 2 + 1) * 0.125f + 0.5f - hy};
    }
    // A grid of (layout - 1) x (layout - 1) cells; a layout below 0 counts as the one-cell grid.
    const uint32_t n = layout >= 2 ? uint32_t(layout - 1) : 1u;
    // Cells run row by row. Layout 4 means n = 3, so index 5 is column 2, row 1.
    const float column = float(index % n), row = float(index / n), cell = 1.0f / float(n);
    return {column * cell + hx, row * cell + hy, (column + 1.0f) * cell - hx, (row + 1.0f) * cell - hy};
}

void Flare::RegisterClass() {
    // The base is registered first if needed, because the registration below refers to it by class
    // ID.
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassFlare, kClassNamedObject, "Flare", sizeof(Flare), &ProduceObject<Flare>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Flare, kClassFlare, &Flare::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void FlareElement::Transfer(TransferFunction& transfer) {
    transfer.Transfer(m_ImageIndex, "m_ImageIndex");
    transfer.Transfer(m_Position, "m_Position");
    transfer.Transfer(m_Size, "m_Size");
    SerializedColor color{m_Color};
    transfer.Transfer(color, "m_Color");
    transfer.Transfer(m_UseLightColor, "m_UseLightColor");
    transfer.Transfer(m_Rotate, "m_Rotate");
    transfer.Transfer(m_Zoom, "m_Zoom");
    transfer.Transfer(m_Fade, "m_Fade");
    transfer.Align();
}

template <class TransferFunction>
void Flare::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_FlareTexture, "m_FlareTexture");
    transfer.Transfer(m_TextureLayout, "m_TextureLayout");
    transfer.Transfer(m_Elements, "m_Elements");
    transfer.Transfer(m_UseFog, "m_UseFog");
    transfer.Align();
    // Reading may have replaced the texture, so the cached inset is invalidated.
    if (transfer.IsReading()) m_HalfTexelSize = Vector2f(-1.0f, -1.0f);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Flare)
