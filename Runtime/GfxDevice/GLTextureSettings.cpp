/*
 * Holds a texture's sampling settings, serializes them and sends them to the device with the
 * anisotropy limited by two process-wide values.
 */
#include "Runtime/GfxDevice/GLTextureSettings.h"

#include <algorithm>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Serialize/TransferFunctions.h"

namespace { namespace ORVEX_FILE_ID {

int s_UserMinAniso = 1;
int s_UserMaxAniso = 16;

}}  // namespace ::ORVEX_FILE_ID

void GLTextureSettings::Reset() {
    m_FilterMode = kTexFilterBilinear;
    m_Aniso = 1;
    m_MipBias = 0.0f;
    m_WrapMode = kTexWrapRepeat;
}

void GLTextureSettings::CheckConsistency() {
    m_FilterMode = std::clamp(m_FilterMode, 0, 2);
    m_WrapMode = std::clamp(m_WrapMode, 0, 1);
}

int GLTextureSettings::GetEffectiveAniso() const {
    using namespace ORVEX_FILE_ID;
    // Zero and nearest filtering opt out before the minimum applies. With limits 4 and 16, an
    // anisotropy of 1 becomes 4, 32 becomes 16 and 0 gives 1.
    if (m_Aniso == 0 || m_FilterMode == kTexFilterNearest) return 1;
    if (m_Aniso < s_UserMinAniso) return s_UserMinAniso;
    return std::min(m_Aniso, s_UserMaxAniso);
}

void GLTextureSettings::Apply(TextureID texture, int dimension, bool hasMipMap, int colorSpace) const {
    if (!IsGfxDevice()) return;
    GetGfxDevice().SetTextureParams(texture, dimension, m_FilterMode, m_WrapMode, GetEffectiveAniso(), hasMipMap,
                                    colorSpace);
}

// Binary data is read back in the order it was written, so the order of these fields is part of
// the format.
template <class TransferFunction>
void GLTextureSettings::Transfer(TransferFunction& transfer) {
    TRANSFER(m_FilterMode);
    TRANSFER(m_Aniso);
    TRANSFER(m_MipBias);
    TRANSFER(m_WrapMode);
}
// The template body lives here, so each transfer type used elsewhere needs its own instantiation.
template void GLTextureSettings::Transfer(BinaryWriteTransfer&);
template void GLTextureSettings::Transfer(BinaryReadTransfer&);
template void GLTextureSettings::Transfer(ReferenceRemapTransfer&);
template void GLTextureSettings::Transfer(TypeTreeTransfer&);

void SetGlobalAnisoLimits(int minAniso, int maxAniso) {
    using namespace ORVEX_FILE_ID;
    // Textures pick up new limits at their next Apply, as nothing is sent to the device here.
    s_UserMinAniso = minAniso;
    s_UserMaxAniso = maxAniso;
    if (minAniso <= 0) ErrorString("gUserMinAniso < 1");
    if (maxAniso > 16) ErrorString("gUserMaxAniso > 16");
}

void GetGlobalAnisoLimits(int& minAniso, int& maxAniso) {
    minAniso = ORVEX_FILE_ID::s_UserMinAniso;
    maxAniso = ORVEX_FILE_ID::s_UserMaxAniso;
}
