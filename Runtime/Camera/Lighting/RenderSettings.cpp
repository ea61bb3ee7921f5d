/*
 * Keeps the fog, ambient, halo and flare values and hands them to the shader globals and the
 * device. Values come from Reset or Transfer, CheckConsistency bounds some of them, and FinishLoad
 * publishes the textures and fog and refreshes each light's halo and flare. Ambient is not part of
 * that and takes its own call to ApplyAmbient. Colours are stored as authored and converted to the
 * active colour space only when applied. The free functions at the end bind a lightmap entry for
 * drawing and answer questions about the lightmap mode.
 */
#include "Runtime/Camera/Lighting/RenderSettings.h"

#include <cmath>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Serialize/SerializedColor.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TransferNameRegistry.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Shaders/Quillet/PassRenderSettings.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"

namespace { namespace ORVEX_FILE_ID {

// Stored colours are taken to be gamma values, so they are converted only when rendering in linear
// space.
ColorRGBAf ToActiveSpace(const ColorRGBAf& color) { return IsLinearColorSpace() ? GammaToLinearSpace(color) : color; }

Vector4f Splat(float value) { return Vector4f(value, value, value, value); }

void SetGlobalTexture(const char* name, Texture* texture) {
    // Without a property sheet or a texture this does nothing, so whatever was bound to the name
    // before stays bound.
    if (Quillet::g_GlobalProperties == nullptr || texture == nullptr) return;
    Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, texture);
}

}}  // namespace ::ORVEX_FILE_ID

Material* RenderSettings::GetSkyboxMaterial() const { return m_SkyboxMaterial.Get(); }
void RenderSettings::SetSkyboxMaterial(Material* material) { m_SkyboxMaterial = material; }

// Fog is off, yet its mode, density and distances still get usable values for when it is switched
// on. The skybox, halo texture and cookie references are not touched.
void RenderSettings::Reset() {
    LevelGameManager::Reset();
    m_Fog = false;
    m_FogColor = ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f);
    m_FogMode = kFogExp2;
    m_FogDensity = 0.01f;
    m_LinearFogStart = 0.0f;
    m_LinearFogEnd = 300.0f;
    m_AmbientLight = ColorRGBAf(0.2f, 0.2f, 0.2f, 1.0f);
    m_HaloStrength = 0.5f;
    m_FlareStrength = 1.0f;
    m_FlareFadeSpeed = 3.0f;
}

void RenderSettings::CheckConsistency() {
    LevelGameManager::CheckConsistency();
    // A loaded value of no number takes the lower bound: it would size every halo and fog no number.
    m_FogDensity = ClampOrLow(m_FogDensity, 0.0f, 1.0f);
    m_HaloStrength = ClampOrLow(m_HaloStrength, 0.0f, 1.0f);
}

void RenderSettings::FinishLoad(int awakeMode) {
    LevelGameManager::FinishLoad(awakeMode);
    ORVEX_FILE_ID::SetGlobalTexture("_LightTextureB0", GetAttenuationTexture());
    ApplyFog();
    Texture2D* halo = m_HaloTexture.Get();
    // A halo texture set in the scene wins, and the builtin one steps in when there is none.
    ORVEX_FILE_ID::SetGlobalTexture("_HaloFalloff", halo != nullptr ? halo : GetHaloTexture());
    // Needs its own device test, whereas SetGlobalTexture and ApplyFog carry theirs inside.
    if (IsGfxDevice()) GetGfxDevice().DisableLights(0);
    UpdateAllHalosAndFlares();
}

void RenderSettings::UpdateAllHalosAndFlares() {
    dynamic_array<int> lights(kMemTempAlloc);
    // Collects IDs, not pointers. Each is looked up again in the loop, and one that no longer
    // resolves is skipped.
    Object::FindAllDerivedObjects(kClassLight, &lights, false);
    for (const int id : lights)
        if (auto* light = static_cast<Light*>(Object::IDToPointer(id))) {
            light->UpdateHalo();
            light->UpdateFlare();
        }
}

void RenderSettings::ApplyFog() const {
    using ORVEX_FILE_ID::Splat;
    // The switch wins over the stored mode, so m_FogMode survives while fog is off.
    const int mode = m_Fog ? m_FogMode : kFogDisabled;
    // The fog mode is recorded even without a device. Only the shader vectors below need one.
    Quillet::SetSceneFogMode(mode);
    if (!IsGfxDevice()) return;
    // The indices are looked up by name on the first call with a device and kept for the life of
    // the program.
    static const int start = BuiltinVectorIndex("orvex_FogStart"), end = BuiltinVectorIndex("orvex_FogEnd");
    static const int density = BuiltinVectorIndex("orvex_FogDensity"), color = BuiltinVectorIndex("orvex_FogColor");
    // With fog off, a shader that still computes it must get none. The usual linear factor (end -
    // d) / (end - start) stays at 1 or more up to a distance of 10000, and a density of zero
    // leaves the exponential forms at 1.
    SetBuiltinVector(start, Splat(mode != kFogDisabled ? m_LinearFogStart : 10000.0f));
    SetBuiltinVector(end, Splat(mode != kFogDisabled ? m_LinearFogEnd : 20000.0f));
    SetBuiltinVector(density, Splat(mode != kFogDisabled ? m_FogDensity : 0.0f));
    const ColorRGBAf fog = ORVEX_FILE_ID::ToActiveSpace(m_FogColor);
    SetBuiltinVector(color, Vector4f(fog.r, fog.g, fog.b, fog.a));
}

// The colour is converted before it is halved, so in linear space it is the linear value that is
// halved. The default 0.2 reaches the device as 0.1 in gamma space. Call it only when a device
// exists.
void RenderSettings::ApplyAmbient() const {
    const ColorRGBAf c = ORVEX_FILE_ID::ToActiveSpace(m_AmbientLight);
    const float ambient[4] = {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, c.a * 0.5f};
    GetGfxDevice().SetAmbient(ambient);
}

// Returns the share of fog, 0 for none and towards 1 for full. The squared exponential serves
// every mode, so linear start and end play no part. Density 0.01 at distance 100 gives 1 -
// exp(-1), about 0.63.
float RenderSettings::CalcFogFactor(float distance) const {
    if (!m_Fog) return 0.0f;
    const float d = distance * m_FogDensity;
    return 1.0f - std::exp(-(d * d));
}

Texture* RenderSettings::GetSpotCookie() const {
    // A cookie set in the scene comes first, then the builtin one, then plain white.
    if (Texture2D* cookie = m_SpotCookie.Get()) return cookie;
    // Looked up once; a build without the builtin cookie lights the whole cone white.
    static const PPtr<Texture2D> builtin(
        static_cast<Texture2D*>(GetBuiltinResourceManager().GetResource(kClassTexture2D, kSpotCookieResourceName)));
    // The static holds a reference that is resolved on each call, not a raw pointer, so the white
    // texture also steps in if the builtin cookie stops resolving later.
    Texture2D* cookie = builtin.Get();
    return cookie != nullptr ? cookie : GetWhiteTexture();
}

void RenderSettings::RegisterClass() {
    // The base class has to be known before a class that names it as parent. The test keeps it
    // from being registered twice when another class got there first.
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassRenderSettings, kClassLevelGameManager, "RenderSettings", sizeof(RenderSettings),
                          &ProduceObject<RenderSettings>, false);
}

// Lets data saved under the older field name m_Ambient load into m_AmbientLight.
void RenderSettings::InitializeClass() { RegisterRenamedField("RenderSettings", "m_Ambient", "m_AmbientLight"); }

// The built-in textures need the device and register with the shader system; without them (the
// data builder, logic-only tests) there is nothing to create.
void RenderSettings::PostInitializeClass() {
    if (IsGfxDevice() && Quillet::g_GlobalProperties != nullptr) InitializeBuiltinTextures();
}

void RenderSettings::CleanupClass() { CleanupBuiltinTextures(); }

ORVEX_REGISTER_CLASS_CALLBACKS(RenderSettings, kClassRenderSettings, &RenderSettings::RegisterClass,
                               &RenderSettings::InitializeClass, &RenderSettings::PostInitializeClass,
                               &RenderSettings::CleanupClass)

template <class TransferFunction>
void RenderSettings::Transfer(TransferFunction& transfer) {
    transfer.Transfer(m_Fog, "m_Fog");
    // The bool takes less than a full word, so the stream is padded before the next field. Moving
    // or dropping this shifts everything after it in data read by position.
    transfer.Align();
    // Nothing is copied back after the transfer, so loading relies on the wrapper referring to the
    // member itself. The ambient colour below works the same way.
    SerializedColor fogColor{m_FogColor};
    transfer.Transfer(fogColor, "m_FogColor");
    transfer.Transfer(m_FogMode, "m_FogMode");
    transfer.Transfer(m_FogDensity, "m_FogDensity");
    transfer.Transfer(m_LinearFogStart, "m_LinearFogStart");
    transfer.Transfer(m_LinearFogEnd, "m_LinearFogEnd");
    SerializedColor ambient{m_AmbientLight};
    transfer.Transfer(ambient, "m_AmbientLight");
    transfer.Transfer(m_SkyboxMaterial, "m_SkyboxMaterial");
    transfer.Transfer(m_HaloStrength, "m_HaloStrength");
    transfer.Transfer(m_FlareStrength, "m_FlareStrength");
    transfer.Transfer(m_FlareFadeSpeed, "m_FlareFadeSpeed");
    transfer.Transfer(m_HaloTexture, "m_HaloTexture");
    transfer.Transfer(m_SpotCookie, "m_SpotCookie");
    LevelGameManager::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(RenderSettings)

RenderSettings* GetRenderSettingsPtr() {
    return static_cast<RenderSettings*>(GetManagerPtrFromContext(kRenderSettingsIndex));
}

namespace { namespace ORVEX_FILE_ID {

void SetBuiltinTexture(int index, TextureID id) {
    // A negative index is what BuiltinTexEnvIndex returns for a name that isn't found, so an
    // unknown builtin is passed over quietly.
    if (index < 0) return;
    if (Quillet::TexEnv* builtin = Quillet::GetBuiltinTexEnv(index)) builtin->SetTexture(id, kTexDim2D, nullptr);
}

int BuiltinTexEnvIndex(const char* name) {
    int index = -1;
    FindBuiltinTexEnvParam(name, index);
    return index;
}

}}  // namespace ::ORVEX_FILE_ID

// Selects the shader variant and binds the textures for one lightmap entry. It returns false when
// there is no usable entry; then only the keywords change and no texture or vector is set.
bool SetupLightmaps(const LightmapSettings* settings, int lightmapIndex, const Vector4f& scaleOffset, bool setMatrix) {
    using namespace ORVEX_FILE_ID;
    static const int lightmapOff = ShaderKeywords::Create("LIGHTMAP_OFF"), lightmapOn = ShaderKeywords::Create("LIGHTMAP_ON");
    static const int dirOff = ShaderKeywords::Create("DIRLIGHTMAP_OFF"), dirOn = ShaderKeywords::Create("DIRLIGHTMAP_ON");
    // The order matters: settings and both index bounds are checked before the entry is read. An
    // entry whose first texture ID is zero counts as missing.
    const bool hasEntry = settings != nullptr && lightmapIndex >= 0 &&
                          lightmapIndex < int(settings->GetLightmapTextureIDs().size()) &&
                          settings->GetLightmapTextureIDs()[lightmapIndex][0] != 0;
    if (!hasEntry) {
        // The keywords work in on/off pairs. Both halves are set every time, so that nothing stays
        // enabled from the renderer drawn before.
        g_ShaderKeywords.Enable(lightmapOff);
        g_ShaderKeywords.Enable(dirOff);
        g_ShaderKeywords.Disable(lightmapOn);
        g_ShaderKeywords.Disable(dirOn);
        return false;
    }
    g_ShaderKeywords.Enable(lightmapOn);
    g_ShaderKeywords.Disable(lightmapOff);
    const bool directional = settings->GetLightmapsMode() == kDirectionalLightmapsMode;
    g_ShaderKeywords.Enable(directional ? dirOn : dirOff);
    g_ShaderKeywords.Disable(directional ? dirOff : dirOn);

    static const int lightmap = BuiltinTexEnvIndex("orvex_Lightmap"), indirect = BuiltinTexEnvIndex("orvex_LightmapInd"),
                     third = BuiltinTexEnvIndex("orvex_LightmapThird");
    const LightmapSettings::LightmapTextureIDs& ids = settings->GetLightmapTextureIDs()[lightmapIndex];
    SetBuiltinTexture(lightmap, ids[0]);
    // A missing second or third map is replaced by black, which adds no light and keeps an earlier
    // renderer's map from showing through.
    SetBuiltinTexture(indirect, ids[1] != 0 ? ids[1] : GetBlackTextureID());
    SetBuiltinTexture(third, ids[2] != 0 ? ids[2] : GetBlackTextureID());
    static const int scaleOffsetIndex = BuiltinVectorIndex("orvex_LightmapST");
    // Scale sits in x and y, offset in z and w. With a scale of 0.5 and an offset of 0.25, a
    // coordinate of 1 lands at 0.75.
    SetBuiltinVector(scaleOffsetIndex, scaleOffset);
    if (setMatrix) {
        static const int matrixIndex = BuiltinMatrixIndex("orvex_LightmapMatrix");
        Matrix4x4f matrix;
        matrix.Get(0, 0) = scaleOffset.x;
        matrix.Get(1, 1) = scaleOffset.y;
        matrix.Get(0, 3) = scaleOffset.z;
        matrix.Get(1, 3) = scaleOffset.w;
        SetBuiltinMatrix(matrixIndex, matrix);
    }
    return true;
}

bool DualLightmapsInForward() {
    const LightmapSettings* settings = GetLightmapSettingsPtr();
    return settings != nullptr && settings->UseDualLightmapsInForward();
}

// Without settings the answer is no, and CullPerObjectLights then keeps kind 1 lights off
// lightmapped renderers.
bool UsesDualLightmaps() {
    const LightmapSettings* settings = GetLightmapSettingsPtr();
    return settings != nullptr && settings->GetLightmapsMode() == kDualLightmapsMode;
}
