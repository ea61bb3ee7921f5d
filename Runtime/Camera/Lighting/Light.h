// A light in the scene: spot, directional, point or (baked only) area, placed by its transform.
// Keeps its derived values (final colour, spot terms, keyword, light texture) up to date and sets
// itself up on the device for the render loops.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"

class HaloManager;
class Texture;
struct VertexLightDesc;

enum LightType { kLightSpot = 0, kLightDirectional = 1, kLightPoint = 2, kLightArea = 3 };
enum LightRenderMode { kLightRenderAuto = 0, kLightRenderImportant = 1, kLightRenderNotImportant = 2 };

struct ShadowSettings {
    int m_Type = 0;
    int m_Resolution = -1;
    float m_Strength = 1.0f;
    float m_Bias = 0.05f;
    float m_Softness = 4.0f;
    float m_SoftnessFade = 1.0f;

    static const char* GetTypeString() { return "ShadowSettings"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class Light : public Behaviour {
public:
    explicit Light(MemoryLabel label);
    ~Light() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassLight; }
    void AddToManager() override;
    void RemoveFromManager() override;

    int GetType() const { return m_Type; }
    void SetType(int type);
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBAf& color);
    float GetIntensity() const { return m_Intensity; }
    void SetIntensity(float intensity);
    float GetRange() const { return m_Range; }
    void SetRange(float range);
    float GetSpotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float angle);
    uint32_t GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    int GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(int mode) { m_RenderMode = mode; }
    const ShadowSettings& GetShadows() const { return m_Shadows; }
    void SetShadows(const ShadowSettings& shadows) { m_Shadows = shadows; }
    bool IsActuallyLightmapped() const { return m_ActuallyLightmapped; }
    // Marks the light as baked into the scene's lightmaps.
    void SetActuallyLightmapped(bool baked) { m_ActuallyLightmapped = baked; }
    int GetLightmappingMode() const { return m_Lightmapping; }
    bool HasCookie() const { return m_Cookie.GetInstanceID() != 0; }
    Texture* GetCookieTexture() const;
    void SetCookie(Texture* cookie);
    // A cookie destroyed since the light chose its texture and keyword: the light goes on without it.
    void DropDestroyedCookie();
    float GetCookieSize() const { return m_CookieSize; }

    const ColorRGBAf& GetFinalColor() const { return m_FinalColor; }
    float GetSpotCotangent() const { return m_SpotCotangent; }
    const Matrix4x4f& GetWorldToLocalMatrix() const { return m_WorldToLocal; }
    const Vector3f& GetWorldPosition() const { return m_WorldPosition; }
    // The light's forward axis (local +Z) in world space.
    Vector3f GetForward() const;
    // The light's placement without its scale: its right, up and forward axes and world-to-light matrix.
    void GetAxes(Vector3f& right, Vector3f& up, Vector3f& forward) const;
    Matrix4x4f GetWorldToLocalWithoutScale() const;
    // 0 low ... 3 very high: the light's own, else the quality level's; a stored value outside the
    // range is clamped into it.
    int GetShadowResolution() const;
    int GetKeywordIndex() const { return m_KeywordIndex; }

    void UpdateDerivedData();
    // The light's halo and lens flare follow it: made, refreshed, or removed when it no longer
    // shows one.
    void UpdateHalo();
    void UpdateFlare();
    void SetDrawHalo(bool drawHalo) { m_DrawHalo = drawHalo; UpdateHalo(); }
    void SetFlare(Object* flare) { m_Flare = flare; UpdateFlare(); }
    int GetHaloHandle() const { return m_HaloHandle; }
    int GetFlareHandle() const { return m_FlareHandle; }
    bool IsValidToRender() const;
    float GetAttenuationAt(float squaredDistance) const;
    // The device's fixed-function record of the light (position, spot direction, final colour,
    // attenuation and spot angle by type).
    void ComputeVertexLightRecord(VertexLightDesc& record) const;
    // Loads the light into the device's fixed-function light `index`, its colour scaled.
    void SetupVertexLight(int index, float scale) const;
    void SetLightColorAndTexture(float scale) const;
    void SetLightKeyword() const;
    // False for a light without a light texture (a directional light without cookie).
    bool ComputeLightMatrix(Matrix4x4f& out) const;
    void TransformChanged();

    static void RegisterClass();
    static void InitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Light)

private:
    // Flares ignore the lights on layers 1 and 2.
    static constexpr uint32_t kFlareIgnoredLayers = 6;

    void RefreshPlacement();
    HaloManager* HalosOfHandle();
    bool ShowsOnScreen() const;
    uint32_t LayerBit() const;

    int m_Type = kLightPoint;
    ColorRGBAf m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
    float m_CookieSize = 10.0f;
    ShadowSettings m_Shadows;
    PPtr<Texture> m_Cookie;
    bool m_DrawHalo = false;
    bool m_ActuallyLightmapped = false;
    PPtr<Object> m_Flare;
    int m_RenderMode = kLightRenderAuto;
    uint32_t m_CullingMask = 0xFFFFFFFFu;
    int m_Lightmapping = 1;

    Matrix4x4f m_WorldToLocal;
    Vector3f m_WorldPosition;
    ColorRGBAf m_FinalColor;
    float m_SpotCotangent = 3.7320508f;
    float m_SpotInverseCosine = 1.0352762f;
    PPtr<Texture> m_LightTexture;
    int m_TextureKind = 3;
    int m_KeywordIndex = 1;
    int m_HaloHandle = 0;
    // The halos the handle was taken from: a light kept through a level load outlives them.
    int m_HaloManagerID = 0;
    int m_FlareHandle = -1;
};
