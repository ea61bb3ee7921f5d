/*
 * Turns a light's stored settings into the values the render loops need and loads them into the
 * device, the global shader properties and the shader keywords. The setters, loading and transform
 * changes lead to UpdateDerivedData, which picks the light texture, its kind and the keyword,
 * works out the final colour and spot terms, then refreshes halo and flare. The device-side
 * methods mostly read those cached results, so a changed field has no effect on them until
 * UpdateDerivedData has run. Placement is cached separately and has to be refreshed first, because
 * the halo and flare take their position from it.
 */
#include "Runtime/Camera/Lighting/Light.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/ColoredQuadVertex.h"
#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/FlareManager.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Serialize/SerializedColor.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/ColorSpaceConversion.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

namespace { namespace ORVEX_FILE_ID {

// Selects the matrix that ComputeLightMatrix builds. The value 3 is also the initial m_TextureKind
// in the header, so the numbers have to stay in step with it.
enum TextureKind { kTextureSpot = 0, kTexturePoint = 1, kTextureDirectionalCookie = 2, kTextureNone = 3 };
// Indexed by m_KeywordIndex, whose numbers UpdateDerivedData writes as literals: a point light
// with a cookie stores 4 and gets POINT_COOKIE. Reordering the array means changing those literals
// too.
constexpr const char* kLightKeywords[5] = {"SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE"};

void HandleTransformChanged(void* receiver, int, MessageData&) { static_cast<Light*>(receiver)->TransformChanged(); }

}}  // namespace ::ORVEX_FILE_ID

template <class TransferFunction>
void ShadowSettings::Transfer(TransferFunction& transfer) {
    transfer.Transfer(m_Type, "m_Type");
    transfer.Transfer(m_Resolution, "m_Resolution");
    transfer.Transfer(m_Strength, "m_Strength");
    transfer.Transfer(m_Bias, "m_Bias");
    transfer.Transfer(m_Softness, "m_Softness");
    transfer.Transfer(m_SoftnessFade, "m_SoftnessFade");
}

Light::Light(MemoryLabel label) : Behaviour(label) {}

// RemoveFromManager may already have taken the light out, so RemoveLight can be called for a light
// that is no longer listed.
Light::~Light() { GetLightManager().RemoveLight(*this); }

void Light::Reset() {
    Behaviour::Reset();
    m_Type = kLightPoint;
    m_Color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    m_Intensity = 1.0f;
    m_Range = 10.0f;
    m_SpotAngle = 30.0f;
    m_CookieSize = 10.0f;
    m_Shadows = ShadowSettings();
    m_DrawHalo = false;
    m_RenderMode = kLightRenderAuto;
    m_CullingMask = 0xFFFFFFFFu;
    m_Lightmapping = 1;
    // The spot terms for the 30 degree angle set above: the half angle is 15 degrees, cot 15 =
    // 3.732 and 1 / cos 15 = 1.035. They have to change together with that default.
    m_SpotCotangent = 3.7320508f;
    m_SpotInverseCosine = 1.0352762f;
}

void Light::CheckConsistency() {
    Behaviour::CheckConsistency();
    if (Object* cookie = m_Cookie.Get()) {
        const bool cube = cookie->GetClassID() == kClassCubemap;
        // Point lights keep only cubemaps and the other types keep only textures that are not
        // cubemaps. A cubemap on a spot light gives true != false and is dropped.
        if (cube != (m_Type == kLightPoint)) m_Cookie = PPtr<Texture>();
        else if (m_Type == kLightSpot) {
            Texture* texture = m_Cookie.Get();
            if (texture->GetDataWidth() != texture->GetDataHeight()) {
                ErrorStringObject("Spotlight cookies must be square (width and height must be equal)", GetInstanceID());
                m_Cookie = PPtr<Texture>();
            }
        }
    }
    // The order of the arguments matters for a NaN range: std::max returns its first argument when
    // the comparison fails, so NaN becomes 0 here.
    m_Range = std::max(0.0f, m_Range);
    // Between 1 and 179 degrees the half angle stays within 0.5 to 89.5, where neither the sine
    // nor the cosine that UpdateDerivedData divides by is zero.
    m_SpotAngle = ClampOrLow(m_SpotAngle, 1.0f, 179.0f);
    m_CookieSize = std::max(0.0f, m_CookieSize);
    m_Shadows.m_Bias = ClampOrLow(m_Shadows.m_Bias, 0.0f, 10.0f);
    m_Shadows.m_Softness = ClampOrLow(m_Shadows.m_Softness, 1.0f, 8.0f);
    m_Shadows.m_SoftnessFade = ClampOrLow(m_Shadows.m_SoftnessFade, 0.1f, 5.0f);
}

// Caches the matrix and position that the halo, flare, vertex light record and light matrix use.
// Without a transform the previous values stay.
void Light::RefreshPlacement() {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    if (transform == nullptr) return;
    m_WorldToLocal = transform->GetWorldToLocalMatrix();
    m_WorldPosition = transform->GetPosition();
}

// Rotates the unit axes by the transform's rotation alone, so scale does not lengthen or skew
// them.
void Light::GetAxes(Vector3f& right, Vector3f& up, Vector3f& forward) const {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    const Quaternionf rotation = transform != nullptr ? transform->GetRotation() : Quaternionf();
    right = RotateVectorByQuat(rotation, Vector3f(1.0f, 0.0f, 0.0f));
    up = RotateVectorByQuat(rotation, Vector3f(0.0f, 1.0f, 0.0f));
    forward = RotateVectorByQuat(rotation, Vector3f(0.0f, 0.0f, 1.0f));
}

// Reads the transform at the time of the call, unlike the cached m_WorldToLocal. Without a
// transform the result is a default-constructed matrix.
Matrix4x4f Light::GetWorldToLocalWithoutScale() const {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    Matrix4x4f m;
    if (transform != nullptr) m.SetInverseTR(transform->GetPosition(), transform->GetRotation());
    return m;
}

int Light::GetShadowResolution() const {
    int resolution = m_Shadows.m_Resolution;
    // -1 defers to the current quality level, or to 0 when there are no quality settings. The
    // clamp below covers both sources, so a stored 7 yields 3.
    if (resolution == -1) {
        const QualitySettings* quality = GetQualitySettingsPtr();
        resolution = quality != nullptr ? quality->GetCurrent().shadowResolution : 0;
    }
    return std::clamp(resolution, 0, 3);
}

Vector3f Light::GetForward() const {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformPtr() : nullptr;
    return transform != nullptr ? transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)) : Vector3f(0.0f, 0.0f, 1.0f);
}

void Light::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // Comes before UpdateDerivedData, which passes the cached position on to the halo and flare.
    // When this is skipped, AddToManager still refreshes the placement.
    if ((awakeMode & 1) == 0 && GetEnabled() && GetGameObjectPtr() != nullptr && GetGameObjectPtr()->IsActive())
        RefreshPlacement();
    UpdateDerivedData();
}

void Light::AddToManager() {
    // The halo and flare updates below use the cached position, so it has to be current before
    // they run.
    RefreshPlacement();
    GetLightManager().AddLight(*this);
    UpdateHalo();
    UpdateFlare();
}

void Light::RemoveFromManager() {
    GetLightManager().RemoveLight(*this);
    // Goes through HalosOfHandle so that a handle taken from an earlier halo manager is not used
    // to delete a halo of the current one.
    if (HaloManager* halos = HalosOfHandle()) halos->DeleteHalo(m_HaloHandle);
    m_HaloHandle = 0;
    // Flare handles use -1 for none, while halo handles use 0.
    if (m_FlareHandle != -1) GetFlareManager().DeleteFlare(m_FlareHandle);
    m_FlareHandle = -1;
}

bool Light::ShowsOnScreen() const { return GetEnabled() && GetGameObjectPtr() != nullptr && GetGameObjectPtr()->IsActive(); }

uint32_t Light::LayerBit() const {
    const uint32_t layer = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetLayer() : 0;
    // Shifting a 32-bit value by 32 or more is undefined, so such a layer gives an empty mask.
    // Layer 3 gives 8.
    return layer < 32 ? 1u << layer : 0u;
}

// The current halos when the handle is theirs; a handle of halos gone with their level is
// forgotten, as another light of the next level may hold the same number.
HaloManager* Light::HalosOfHandle() {
    HaloManager* halos = GetHaloManagerPtr();
    if (halos != nullptr && m_HaloManagerID != halos->GetInstanceID()) m_HaloHandle = 0;
    // With no current halo manager the result is null but the handle is kept, since only a manager
    // with another ID clears it.
    return halos != nullptr && m_HaloHandle != 0 ? halos : nullptr;
}

void Light::UpdateHalo() {
    HaloManager* halos = GetHaloManagerPtr();
    if (halos == nullptr) return;
    if (!m_DrawHalo || !ShowsOnScreen()) {
        if (HalosOfHandle() != nullptr) halos->DeleteHalo(m_HaloHandle);
        m_HaloHandle = 0;
        return;
    }
    const RenderSettings* settings = GetRenderSettingsPtr();
    const float strength = settings != nullptr ? settings->GetHaloStrength() : 0.5f;
    // An existing halo is reused. A new one records its manager's ID along with the handle, which
    // HalosOfHandle later compares.
    if (HalosOfHandle() == nullptr) {
        m_HaloHandle = halos->AddHalo();
        m_HaloManagerID = halos->GetInstanceID();
    }
    // AddHalo may hand back 0, which counts as having no halo; the next update tries again.
    if (m_HaloHandle == 0) return;
    // Alpha is part of the factor, so it dims the colour and enters the alpha channel twice.
    // Strength 0.5, intensity 1 and alpha 0.5 give k = 0.25 and a halo alpha of 0.125. The colour
    // is the stored one, without the linear conversion applied to m_FinalColor.
    const float k = strength * m_Intensity * m_Color.a;
    const ColorRGBA32 color = ColorToBytes(ColorRGBAf(m_Color.r * k, m_Color.g * k, m_Color.b * k, m_Color.a * k));
    halos->UpdateHalo(m_HaloHandle, m_WorldPosition, color, strength * m_Range, LayerBit());
}

void Light::UpdateFlare() {
    Object* asset = m_Flare.Get();
    // The flare reference is held as a plain Object, so the class ID is checked before the cast;
    // an object of another class counts as no flare.
    Flare* flare = asset != nullptr && asset->GetClassID() == kClassFlare ? static_cast<Flare*>(asset) : nullptr;
    if (flare == nullptr || !ShowsOnScreen()) {
        if (m_FlareHandle != -1) GetFlareManager().DeleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
        return;
    }
    const bool infinite = m_Type == kLightDirectional;
    const RenderSettings* settings = GetRenderSettingsPtr();
    FlareManager& flares = GetFlareManager();
    if (m_FlareHandle == -1) m_FlareHandle = flares.AddFlare();
    // For a directional light the position argument carries the forward direction instead, and the
    // infinite flag tells the two apart.
    flares.UpdateFlare(m_FlareHandle, flare, infinite ? GetForward() : m_WorldPosition, infinite,
                       settings != nullptr ? settings->GetFlareStrength() : 1.0f, m_FinalColor,
                       settings != nullptr ? settings->GetFlareFadeSpeed() : 3.0f, LayerBit(), kFlareIgnoredLayers);
}

void Light::TransformChanged() {
    // A light outside the manager can skip this, as AddToManager reads the placement afresh.
    if (!IsAddedToManager()) return;
    RefreshPlacement();
    UpdateDerivedData();
}

void Light::SetType(int type) { m_Type = type; UpdateDerivedData(); }
void Light::SetColor(const ColorRGBAf& color) { m_Color = color; UpdateDerivedData(); }
void Light::SetIntensity(float intensity) { m_Intensity = ClampOrLow(intensity, 0.0f, 8.0f); UpdateDerivedData(); }
void Light::SetRange(float range) { m_Range = AtLeast(range, 0.0f); UpdateDerivedData(); }
void Light::SetSpotAngle(float angle) { m_SpotAngle = angle; UpdateDerivedData(); }

// Recomputes everything derived from the stored fields, in an order that matters: the colour has
// to be ready before UpdateFlare passes it on.
void Light::UpdateDerivedData() {
    using namespace ORVEX_FILE_ID;
    Texture* cookie = m_Cookie.Get();
    switch (m_Type) {
        case kLightPoint:
            // Without a cookie a point light samples the built-in attenuation texture, so it has a
            // light texture either way.
            m_LightTexture = cookie != nullptr ? cookie : static_cast<Texture*>(GetAttenuationTexture());
            m_TextureKind = kTexturePoint;
            m_KeywordIndex = cookie != nullptr ? 4 : 3;
            break;
        case kLightDirectional:
            m_LightTexture = cookie;
            m_TextureKind = cookie != nullptr ? kTextureDirectionalCookie : kTextureNone;
            m_KeywordIndex = cookie != nullptr ? 2 : 1;
            break;
        case kLightSpot: {
            RenderSettings* settings = GetRenderSettingsPtr();
            // This can still end up null when no render settings exist yet;
            // SetLightColorAndTexture then looks for their cookie again at draw time.
            m_LightTexture = cookie != nullptr ? cookie : settings != nullptr ? settings->GetSpotCookie() : static_cast<Texture*>(nullptr);
            m_TextureKind = kTextureSpot;
            m_KeywordIndex = 0;
            break;
        }
        // Other types, such as area lights, keep the texture, kind and keyword they had before.
        default:
            break;
    }
    // The conversion comes before the intensity is applied, so intensity scales linear light
    // rather than the gamma-encoded value.
    const ColorRGBAf color = IsLinearColorSpace() ? GammaToLinearSpace(m_Color) : m_Color;
    m_FinalColor = ColorRGBAf(color.r * m_Intensity, color.g * m_Intensity, color.b * m_Intensity, color.a * m_Intensity);
    // Half the cone angle in radians: 30 degrees gives 15, or about 0.2618.
    const float half = m_SpotAngle * 0.5f / 360.0f * 2.0f * 3.14159265f;
    m_SpotCotangent = std::cos(half) / std::sin(half);
    m_SpotInverseCosine = 1.0f / std::cos(half);
    UpdateHalo();
    UpdateFlare();
}

bool Light::IsValidToRender() const {
    // A spot or point light with a vanishing range is rejected, which matters because the
    // attenuation terms divide by the range squared.
    if (m_Type == kLightSpot) return !(m_Range < 0.001f || m_SpotAngle < 0.001f);
    if (m_Type == kLightPoint) return m_Range >= 1e-8f;
    return true;
}

// Inverse-square style falloff that does not reach zero at the range: 1 / 26, about 0.038, at full
// range and 1 / 7.25, about 0.138, at half of it. The range has to be above zero.
float Light::GetAttenuationAt(float squaredDistance) const {
    return 1.0f / (squaredDistance * 25.0f / (m_Range * m_Range) + 1.0f);
}

// Positions carry w = 1 and directions w = 0. A directional light puts its forward axis in the
// position field.
void Light::ComputeVertexLightRecord(VertexLightDesc& record) const {
    const Vector3f forward = GetForward();
    const Vector3f& p = m_WorldPosition;
    std::copy_n(&m_FinalColor.r, 4, record.color);
    record.range = m_Range;
    record.type = m_Type;
    const auto set = [](float* to, float x, float y, float z, float w) { to[0] = x, to[1] = y, to[2] = z, to[3] = w; };
    switch (m_Type) {
        case kLightSpot:
            set(record.position, p.x, p.y, p.z, 1.0f);
            set(record.spotDirection, forward.x, forward.y, forward.z, 0.0f);
            // The same factor as in GetAttenuationAt, so vertex lighting falls off alike: a range
            // of 10 gives 0.25.
            record.quadAtten = 25.0f / (m_Range * m_Range);
            record.spotAngle = m_SpotAngle;
            break;
        case kLightDirectional:
            set(record.position, forward.x, forward.y, forward.z, 0.0f);
            set(record.spotDirection, 1.0f, 0.0f, 0.0f, 0.0f);
            record.quadAtten = 0.0f;
            // -1 stands for no cone; point lights store it as well.
            record.spotAngle = -1.0f;
            break;
        case kLightPoint:
            set(record.position, p.x, p.y, p.z, 1.0f);
            set(record.spotDirection, 1.0f, 0.0f, 0.0f, 0.0f);
            record.quadAtten = 25.0f / (m_Range * m_Range);
            record.spotAngle = -1.0f;
            break;
        // Colour, range and type are already written by now; the remaining fields keep what the
        // caller put there.
        case kLightArea: break;
        default: ErrorString("Unsupported light type");
    }
}

void Light::SetupVertexLight(int index, float scale) const {
    // Starting values for the fields that ComputeVertexLightRecord leaves alone for some types.
    VertexLightDesc record = {{0, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}, 0.0f, 0.0f, 0.0f, kLightDirectional};
    ComputeVertexLightRecord(record);
    // Only red, green and blue are scaled; SetLightColorAndTexture scales alpha too.
    for (int i = 0; i < 3; ++i) record.color[i] *= scale;
    GetGfxDevice().SetLight(index, record);
}

void Light::SetLightColorAndTexture(float scale) const {
    static const int color = BuiltinVectorIndex("_LightColor0");
    SetBuiltinVector(color, Vector4f(m_FinalColor.r * scale, m_FinalColor.g * scale, m_FinalColor.b * scale,
                                     m_FinalColor.a * scale));
    static const Quillet::FastPropertyName lightTexture("_LightTexture0");
    Texture* texture = m_LightTexture.Get();
    // A spot light set up before its level's render settings loaded takes their cookie now.
    if (texture == nullptr && m_Type == kLightSpot)
        if (RenderSettings* settings = GetRenderSettingsPtr()) texture = settings->GetSpotCookie();
    // When the light has no texture, the global property keeps whatever was set before.
    if (texture != nullptr && Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetTexture(lightTexture.index, texture);
}

Texture* Light::GetCookieTexture() const { return m_Cookie; }

void Light::SetCookie(Texture* cookie) {
    m_Cookie = cookie;
    UpdateDerivedData();
}

void Light::DropDestroyedCookie() {
    // A nonzero ID that no longer resolves means the cookie was destroyed. Clearing the reference
    // matters because HasCookie tests only the ID.
    if (m_Cookie.GetInstanceID() == 0 || m_Cookie.Get() != nullptr) return;
    m_Cookie = PPtr<Texture>();
    UpdateDerivedData();
}

void Light::SetLightKeyword() const {
    static const int keywords[5] = {ShaderKeywords::Create(ORVEX_FILE_ID::kLightKeywords[0]),
                                    ShaderKeywords::Create(ORVEX_FILE_ID::kLightKeywords[1]),
                                    ShaderKeywords::Create(ORVEX_FILE_ID::kLightKeywords[2]),
                                    ShaderKeywords::Create(ORVEX_FILE_ID::kLightKeywords[3]),
                                    ShaderKeywords::Create(ORVEX_FILE_ID::kLightKeywords[4])};
    // All five are switched off first, so a keyword left on by the previous light cannot combine
    // with this one's.
    for (int keyword : keywords) g_ShaderKeywords.Disable(keyword);
    g_ShaderKeywords.Enable(keywords[m_KeywordIndex]);
}

bool Light::ComputeLightMatrix(Matrix4x4f& out) const {
    using namespace ORVEX_FILE_ID;
    Matrix4x4f m;
    // A zero range gives a zero scale instead of an infinite one.
    const float inverseRange = m_Range > 0.0f ? 1.0f / m_Range : 0.0f;
    switch (m_TextureKind) {
        case kTextureSpot: {
            Matrix4x4f projection;
            // Makes w = z * 2 / cot, so x / w reaches 0.5 at the cone's edge. With 30 degrees and
            // range 10, a point at z = 10 on the edge has x = 2.68; scaled by the range that is
            // 0.268 over w = 0.536, or 0.5.
            projection.Get(3, 2) = 2.0f / m_SpotCotangent;
            projection.Get(3, 3) = 0.0f;
            Matrix4x4f scale;
            scale.SetScale(Vector3f(inverseRange, inverseRange, inverseRange));
            m = projection * scale;
            break;
        }
        case kTexturePoint:
            // Divides the light-space offset by the range, so a point at full range lands at
            // length 1.
            m.SetScale(Vector3f(inverseRange, inverseRange, inverseRange));
            break;
        case kTextureDirectionalCookie: {
            Matrix4x4f translate, scale;
            // Moves the light's axis to the middle of the cookie. With a size of 10, x = 5 becomes
            // 0.5 + 0.5 = 1, the texture's edge; depth is flattened to 0.
            translate.SetTranslate(Vector3f(0.5f, 0.5f, 0.0f));
            const float inverseSize = m_CookieSize > 0.0f ? 1.0f / m_CookieSize : 0.0f;
            scale.SetScale(Vector3f(inverseSize, inverseSize, 0.0f));
            m = translate * scale;
            break;
        }
        default:
            // `out` is left untouched, so callers have to check the result before using it.
            return false;
    }
    out = m * m_WorldToLocal;
    return true;
}

void Light::RegisterClass() {
    // The base class has to be known before Light names it as its parent, whichever of the two is
    // registered first.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassLight, kClassBehaviour, "Light", sizeof(Light), &ProduceObject<Light>, false);
}

void Light::InitializeClass() {
    RegisterMessageHandler(kClassLight, kMsgOnTransformChanged, &ORVEX_FILE_ID::HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(Light, kClassLight, &Light::RegisterClass, &Light::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void Light::Transfer(TransferFunction& transfer) {
    // Derived values, cached placement and the halo and flare handles are not transferred;
    // FinishLoad recomputes the derived values after a load. The order of the calls below is part
    // of the stored layout.
    Behaviour::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Type, "m_Type");
    SerializedColor color{m_Color};
    transfer.Transfer(color, "m_Color");
    transfer.Transfer(m_Intensity, "m_Intensity");
    transfer.Transfer(m_Range, "m_Range");
    transfer.Transfer(m_SpotAngle, "m_SpotAngle");
    transfer.Transfer(m_CookieSize, "m_CookieSize");
    transfer.Transfer(m_Shadows, "m_Shadows");
    transfer.Transfer(m_Cookie, "m_Cookie");
    transfer.Transfer(m_DrawHalo, "m_DrawHalo");
    transfer.Transfer(m_ActuallyLightmapped, "m_ActuallyLightmapped");
    // Realigns the data after the two bools, before the flare reference.
    transfer.Align();
    transfer.Transfer(m_Flare, "m_Flare");
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_Lightmapping, "m_Lightmapping");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Light)
