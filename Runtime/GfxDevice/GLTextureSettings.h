// The sampling settings every texture serializes, and the process-wide anisotropy limits that
// clamp what they send to the device.
#pragma once
#include <cstdint>

using TextureID = int32_t;

struct GLTextureSettings {
    int m_FilterMode;
    int m_Aniso;
    float m_MipBias;
    int m_WrapMode;

    GLTextureSettings() { Reset(); }
    void Reset();
    // Clamps the filter and wrap modes into their ranges.
    void CheckConsistency();
    // Sends the settings to the device, with the anisotropy clamped by the global limits.
    void Apply(TextureID texture, int dimension, bool hasMipMap, int colorSpace) const;
    // The anisotropy Apply sends.
    int GetEffectiveAniso() const;

    static const char* GetTypeString() { return "GLTextureSettings"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// Out-of-range limits are reported and stored all the same.
void SetGlobalAnisoLimits(int minAniso, int maxAniso);
void GetGlobalAnisoLimits(int& minAniso, int& maxAniso);
