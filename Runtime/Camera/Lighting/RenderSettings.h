// The look of a level: fog, ambient light, the skybox material, halo and flare strengths and the
// default spot cookie; and the set-up of an object's lightmap for the render loops.
#pragma once
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector4.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"

// The builtin resource that lights spot lights when neither they nor the level name a cookie.
constexpr const char* kSpotCookieResourceName = "Soft.psd";

class LightmapSettings;
class Material;
class Texture;
class Texture2D;

class RenderSettings : public LevelGameManager {
public:
    explicit RenderSettings(MemoryLabel label) : LevelGameManager(label) {}

    int GetClassID() const override { return kClassRenderSettings; }
    void Reset() override;
    void CheckConsistency() override;
    void FinishLoad(int awakeMode) override;

    void ApplyFog() const;
    void ApplyAmbient() const;
    float CalcFogFactor(float distance) const;
    Texture* GetSpotCookie() const;

    bool GetUseFog() const { return m_Fog; }
    void SetUseFog(bool fog) { m_Fog = fog; }
    void SetFogMode(int mode) { m_FogMode = mode; }
    void SetFogColor(const ColorRGBAf& color) { m_FogColor = color; }
    void SetFogDensity(float density) { m_FogDensity = density; }
    void SetLinearFogRange(float start, float end) { m_LinearFogStart = start; m_LinearFogEnd = end; }
    const ColorRGBAf& GetAmbientLight() const { return m_AmbientLight; }
    void SetAmbientLight(const ColorRGBAf& color) { m_AmbientLight = color; }
    float GetHaloStrength() const { return m_HaloStrength; }
    void SetHaloStrength(float strength) { m_HaloStrength = strength; }
    float GetFlareStrength() const { return m_FlareStrength; }
    float GetFlareFadeSpeed() const { return m_FlareFadeSpeed; }
    void SetFlareFadeSpeed(float speed) { m_FlareFadeSpeed = speed; }
    // Every light's halo and flare again, after the strengths they take changed.
    static void UpdateAllHalosAndFlares();
    Material* GetSkyboxMaterial() const;
    void SetSkyboxMaterial(Material* material);

    static void RegisterClass();
    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(RenderSettings)

private:
    bool m_Fog = false;
    ColorRGBAf m_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    int m_FogMode = kFogExp2;
    float m_FogDensity = 0.01f;
    float m_LinearFogStart = 0.0f;
    float m_LinearFogEnd = 300.0f;
    ColorRGBAf m_AmbientLight{0.2f, 0.2f, 0.2f, 1.0f};
    PPtr<Material> m_SkyboxMaterial;
    float m_HaloStrength = 0.5f;
    float m_FlareStrength = 1.0f;
    float m_FlareFadeSpeed = 3.0f;
    PPtr<Texture2D> m_HaloTexture;
    PPtr<Texture2D> m_SpotCookie;
};

// Null when the level has none.
RenderSettings* GetRenderSettingsPtr();
// Lightmap keywords and values for an object; true when a lightmap was set.
bool SetupLightmaps(const LightmapSettings* settings, int lightmapIndex, const Vector4f& scaleOffset, bool setMatrix);
// Dual lightmaps are in use in the forward path.
bool DualLightmapsInForward();
// The scene's lightmaps mode is dual.
bool UsesDualLightmaps();
