/*
 * Tracks flares and draws them for the current camera. Flare records and each camera's brightness
 * list are parallel arrays indexed by the flare's handle, so they must always have equal lengths.
 * A flare is added, then filled in through UpdateFlare. RenderFlares first lets Update move the
 * current camera's brightness values one step, then turns each flare still above 0 into a batch of
 * camera-space quads. Cameras without a brightness list get no flares.
 */
#include "Runtime/Camera/FlareManager.h"

#include <cmath>
#include <memory>

#include "Runtime/Camera/BuiltinMaterial.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ColoredQuadVertex.h"
#include "Runtime/Camera/Flare.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/IRaycast.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

// Length of the occlusion ray for infinite flares; anything farther from the eye than this doesn't
// hide them.
constexpr float kInfiniteFlareDistance = 10000.0f;

bool InsideViewport(const Vector3f& p) { return p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f; }

// On screen and, where a physics ray-cast service is there, not behind anything it hits.
bool SeesFlare(const Camera& camera, const FlareRecord& record) {
    const Vector3f eye = camera.GetPosition();
    // Layers set in ignoreLayers don't block the flare: a value of 0x4 gives the ray mask
    // 0xFFFFFFFB.
    const uint32_t layers = ~record.ignoreLayers;
    IRaycast* raycast = GetRaycastInterface();
    RaycastServiceHit hit;
    if (record.infinite) {
        // The stored position is the light's forward direction, so subtracting it from the eye
        // gives a point towards the light. The ray below follows the same direction.
        if (!InsideViewport(camera.WorldToViewportPoint(eye - record.position))) return false;
        return raycast == nullptr || !raycast->Raycast(eye, -record.position, kInfiniteFlareDistance, layers, hit);
    }
    const Vector3f p = camera.WorldToViewportPoint(record.position);
    // Written as a negated comparison so that a depth that is not a number is rejected too.
    if (!(p.z < camera.GetFar()) || !InsideViewport(p)) return false;
    const Vector3f toFlare = record.position - eye;
    const float distance = Magnitude(toFlare);
    // With the eye exactly at the flare there is no direction to cast along, and the division
    // below would be by zero.
    if (raycast == nullptr || distance <= 0.0f) return true;
    // The ray ends at the flare, so objects behind it don't count as blockers.
    return !raycast->Raycast(eye, toFlare / distance, distance, layers, hit);
}

}}  // namespace ::ORVEX_FILE_ID

// Handles are indexes into m_Flares, so freed slots are reused and never erased. A reused record
// keeps its former values until UpdateFlare is called.
int FlareManager::AddFlare() {
    for (size_t i = 0; i < m_Flares.size(); ++i)
        if (!m_Flares[i].used) {
            m_Flares[i].used = true;
            // Clears what the slot's former flare left behind; otherwise the new one could appear
            // already lit.
            for (auto& [camera, brightness] : m_Brightness) brightness[i] = 0.0f;
            return int(i);
        }
    m_Flares.push_back(FlareRecord());
    // Every camera's list grows with m_Flares, because Update and RenderFlares index it without a
    // bounds check.
    for (auto& [camera, brightness] : m_Brightness) brightness.push_back(0.0f);
    return int(m_Flares.size() - 1);
}

void FlareManager::UpdateFlare(int handle, Flare* flare, const Vector3f& position, bool infinite, float brightness,
                               const ColorRGBAf& color, float fadeSpeed, uint32_t layer, uint32_t ignoreLayers) {
    if (handle < 0 || size_t(handle) >= m_Flares.size()) return;
    FlareRecord& record = m_Flares[size_t(handle)];
    record.flare = flare;
    record.position = position;
    record.infinite = infinite;
    record.brightness = brightness;
    record.color = color;
    record.fadeSpeed = fadeSpeed;
    record.layer = layer;
    record.ignoreLayers = ignoreLayers;
}

// Only marks the slot as free. Erasing it would shift the handles of all later flares.
void FlareManager::DeleteFlare(int handle) {
    if (handle >= 0 && size_t(handle) < m_Flares.size()) m_Flares[size_t(handle)].used = false;
}

// Sized to the flares that exist already; adding a camera again resets its values to 0.
void FlareManager::AddCamera(Camera& camera) { m_Brightness[camera.GetInstanceID()].assign(m_Flares.size(), 0.0f); }

void FlareManager::RemoveCamera(Camera& camera) { m_Brightness.erase(camera.GetInstanceID()); }

const std::vector<float>* FlareManager::GetBrightness(const Camera& camera) const {
    auto it = m_Brightness.find(camera.GetInstanceID());
    return it != m_Brightness.end() ? &it->second : nullptr;
}

void FlareManager::Update() {
    using namespace ORVEX_FILE_ID;
    Camera* camera = GetRenderManager().GetCurrentCamera();
    auto it = camera != nullptr ? m_Brightness.find(camera->GetInstanceID()) : m_Brightness.end();
    if (it == m_Brightness.end()) return;
    std::vector<float>& brightness = it->second;
    const TimeManager* time = GetTimeManagerPtr();
    // Outside play the step is a whole unit, so at a fade speed of 3 the clamp takes a flare
    // straight to 0 or 1. In play, a 0.02 second frame at that speed adds 0.06 or takes away 0.03.
    const float delta = IsWorldPlaying() && time != nullptr ? time->GetDeltaTime() : 1.0f;
    for (size_t i = 0; i < m_Flares.size(); ++i) {
        const FlareRecord& record = m_Flares[i];
        // A record whose layers are all ignored keeps its brightness unchanged. This includes a
        // new record before its first UpdateFlare, as both of its masks have all bits set.
        if (!record.used || (record.layer & ~record.ignoreLayers) == 0) continue;
        const float up = record.fadeSpeed * delta, down = up * 0.5f;
        const float target = SeesFlare(*camera, record) ? 1.0f : 0.0f;
        // Kept within 0..1 whatever the fade speed: a step of no number or below 0 would leave the
        // brightness there for every later frame.
        float& b = brightness[i];
        if (target > b) b = ClampOrLow(b + up, 0.0f, 1.0f);
        else if (target < b) b = ClampOrLow(b - down, 0.0f, 1.0f);
    }
}

void FlareManager::RenderFlares() {
    Material* material = GetBuiltinMaterial(kFlareShaderResourceName);
    Camera* camera = GetRenderManager().GetCurrentCamera();
    if (material == nullptr || camera == nullptr) return;
    // Has to come before the brightness is read, so that this frame draws the newly faded values.
    Update();
    const std::vector<float>* brightness = GetBrightness(*camera);
    if (brightness == nullptr) return;
    GfxDevice& device = GetGfxDevice();
    // Copies, because the device's own matrices are overwritten below. The loop has no early
    // return, so the restore after it always runs.
    const Matrix4x4f savedView(device.GetViewMatrix()), savedWorld(device.GetWorldMatrix());
    const Matrix4x4f identity;
    device.SetViewMatrix(identity.m_Data);
    device.SetWorldMatrix(identity.m_Data);
    const Matrix4x4f& worldToCamera = camera->GetWorldToCameraMatrix();
    static const Quillet::FastPropertyName flareTexture("_FlareTexture");
    const Texture* previous = nullptr;
    for (size_t i = 0; i < m_Flares.size(); ++i) {
        const FlareRecord& record = m_Flares[i];
        const float b = (*brightness)[i];
        Flare* flare = record.flare.Get();
        if (!record.used || b <= 0.0f || flare == nullptr) continue;
        // An infinite flare has only a direction, so it is rotated without translation, negated to
        // point at the light and placed at twice the near distance. With a near plane of 0.3 and a
        // unit direction that is 0.6 units from the eye.
        const Vector3f p = record.infinite ? -worldToCamera.MultiplyVector3(record.position) * (2.0f * camera->GetNear())
                                           : worldToCamera.MultiplyPoint3(record.position);
        Texture* texture = flare->GetTexture();
        // Consecutive flares with the same texture set the global property once.
        if (texture != nullptr && texture != previous) {
            if (Quillet::g_GlobalProperties != nullptr) Quillet::g_GlobalProperties->SetTexture(flareTexture.index, texture);
            previous = texture;
        }
        DrawFlare(*flare, p, b * record.brightness, record);
    }
    device.SetViewMatrix(savedView.m_Data);
    device.SetWorldMatrix(savedWorld.m_Data);
}

void FlareManager::DrawFlare(Flare& flare, const Vector3f& p, float brightness, const FlareRecord& record) {
    const Vector2f& halfTexel = flare.GetHalfTexelSize();
    const float planar = p.x * p.x + p.y * p.y;
    const float length = std::sqrt(planar);
    // Close to the view's centre the direction is undefined, so a fixed one avoids dividing by
    // zero.
    const Vector2f direction = planar > 0.00001f ? Vector2f(p.x / length, p.y / length) : Vector2f(1.0f, 0.0f);
    if (flare.GetUseFog())
        if (const RenderSettings* settings = GetRenderSettingsPtr()) brightness *= 1.0f - settings->CalcFogFactor(p.z);
    const std::vector<FlareElement>& elements = flare.GetElements();
    if (elements.empty()) return;
    DynamicVBO& vbo = GetGfxDevice().GetDynamicVBO();
    void* chunk = nullptr;
    if (!vbo.BorrowChunk(kColoredQuadChannels, uint32_t(elements.size() * 4), 0, kChunkQuads, &chunk, nullptr)) return;
    auto* out = static_cast<ColoredQuadVertex*>(chunk);
    for (const FlareElement& element : elements) {
        const FlareCell cell = ComputeFlareCell(flare.GetTextureLayout(), element.m_ImageIndex, halfTexel);
        // Scaling by depth cancels perspective, so the size on screen doesn't depend on distance.
        // Size 10 at a depth of 5 gives 0.5; zoom at brightness 0.5 makes that 0.25.
        float h = element.m_Size * p.z * (element.m_Zoom ? brightness * 0.01f : 0.01f);
        float ax = h, ay = h;
        if (element.m_Rotate) {
            // The four corners lie at plus and minus (ax, ay) and its perpendicular, so one
            // diagonal follows the direction. The factor is roughly the square root of 2, which
            // keeps the quad about as large as an unrotated one.
            h *= 1.4f;
            ax = direction.x * h;
            ay = direction.y * h;
        }
        // Positions above 1 pass the centre to the opposite side: at p.x = 3, position 2 gives -3.
        const Vector3f centre((1.0f - element.m_Position) * p.x, (1.0f - element.m_Position) * p.y, p.z);
        const ColorRGBAf& e = element.m_Color;
        const ColorRGBAf tint = element.m_UseLightColor ? record.color : ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
        // Elements with their own colour always fade. Light-coloured ones without m_Fade stay at
        // full strength until RenderFlares skips the flare at brightness 0.
        const float scale = !element.m_UseLightColor || element.m_Fade ? brightness : 1.0f;
        const ColorRGBAf color(e.r * tint.r * scale, e.g * tint.g * scale, e.b * tint.b * scale, e.a * tint.a * scale);
        const ColorRGBA32 bytes = ColorToBytes(color);
        *out++ = {centre + Vector3f(-ax, -ay, 0.0f), bytes, Vector2f(cell.s1, 1.0f - cell.t0)};
        *out++ = {centre + Vector3f(ay, -ax, 0.0f), bytes, Vector2f(cell.s0, 1.0f - cell.t0)};
        *out++ = {centre + Vector3f(ax, ay, 0.0f), bytes, Vector2f(cell.s0, 1.0f - cell.t1)};
        *out++ = {centre + Vector3f(-ay, ax, 0.0f), bytes, Vector2f(cell.s1, 1.0f - cell.t1)};
    }
    vbo.ReturnChunk(uint32_t(elements.size() * 4), 0);
    Material* material = GetBuiltinMaterial(kFlareShaderResourceName);
    // The pass is set once the vertices are returned, and its channel bindings are needed to draw
    // them; without them this flare is dropped.
    if (const ChannelBindingSet* channels = material != nullptr ? material->SetPass(0, 0) : nullptr) vbo.DrawReturnedChunk(*channels);
}

FlareManager& GetFlareManager() {
    static std::unique_ptr<FlareManager> manager = std::make_unique<FlareManager>();
    return *manager;
}
