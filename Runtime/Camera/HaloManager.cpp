/*
 * Keeps a list of halos by handle and draws them for the current camera. Once loaded, the manager
 * is registered as a renderable, and the render manager's callback leads to Render. That moves
 * each halo into camera space on the CPU, drops those too near or on culled layers, fades the rest
 * by depth and writes them into one triangle strip. Handles ascend along the list, which both
 * adding and deleting rely on.
 */
#include "Runtime/Camera/HaloManager.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/BuiltinMaterial.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ColoredQuadVertex.h"
#include "Runtime/Camera/RenderLoops/RenderLoopContext.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace { namespace ORVEX_FILE_ID {

using HaloVertex = ColoredQuadVertex;

// The octagon's ring around the centre, joined to the next halo by the centres at both ends.
HaloVertex* WriteHalo(HaloVertex* out, const Vector3f& p, float s, ColorRGBA32 color) {
    // Camera space looks down -z, so adding a third of the radius brings the centre nearer the eye
    // than the ring.
    const HaloVertex centre{Vector3f(p.x, p.y, p.z + s * 0.333f), color, Vector2f(0.5f, 0.5f)};
    // Each row is x, y offset, then u, v. The ninth repeats the first to close the octagon.
    const float ring[9][4] = {{-s, 0, 0, 0.5f}, {-s, -s, 0, 0}, {0, -s, 0.5f, 0}, {s, -s, 1, 0}, {s, 0, 1, 0.5f},
                              {s, s, 1, 1},     {0, s, 0.5f, 1}, {-s, s, 0, 1},   {-s, 0, 0, 0.5f}};
    *out++ = centre;
    // One centre, nine centre and ring pairs and two closing centres make 1 + 18 + 2 = 21
    // vertices, which must equal kVerticesPerHalo.
    for (const auto& r : ring) {
        *out++ = centre;
        *out++ = HaloVertex{Vector3f(p.x + r[0], p.y + r[1], p.z), color, Vector2f(r[2], r[3])};
    }
    *out++ = centre;
    *out++ = centre;
    return out;
}

}}  // namespace ::ORVEX_FILE_ID

HaloManager::~HaloManager() {
    // Otherwise the render manager would keep a pointer to a destroyed object.
    if (m_Registered) GetRenderManager().RemoveRenderable(this);
}

void HaloManager::FinishLoad(int awakeMode) {
    LevelGameManager::FinishLoad(awakeMode);
    // The flag keeps a repeated load from adding the same renderable twice.
    if (!m_Registered) GetRenderManager().AddRenderable(kRenderQueue, this);
    m_Registered = true;
}

int HaloManager::AddHalo() {
    // The last handle is the highest, so one more is unique among the live halos. After 1, 2, 3,
    // deleting 3 makes the next halo 3 again, so a handle must be dropped once deleted.
    const int handle = m_Halos.empty() ? 1 : m_Halos.back().handle + 1;
    m_Halos.push_back({Vector3f(0, 0, 0), ColorRGBA32{0, 0, 0, 255}, 1.0f, handle, 1u});
    return handle;
}

void HaloManager::UpdateHalo(int handle, const Vector3f& position, ColorRGBA32 color, float size, uint32_t layers) {
    auto it = std::find_if(m_Halos.begin(), m_Halos.end(), [&](const Halo& h) { return h.handle == handle; });
    // An unknown handle is ignored. A known one has everything but its handle replaced.
    if (it == m_Halos.end()) return;
    *it = {position, color, size, handle, layers};
}

void HaloManager::DeleteHalo(int handle) {
    auto it = std::find_if(m_Halos.begin(), m_Halos.end(), [&](const Halo& h) { return h.handle == handle; });
    // Erasing keeps the others in order, so the last handle stays the highest.
    if (it != m_Halos.end()) m_Halos.erase(it);
}

ColorRGBA32 HaloColorAtDepth(ColorRGBA32 color, float z, float size) {
    if (z <= -2.0f * size) return color;
    // For size 2 and z -3, t is floor(382.5 - 255 + 0.5) = 128, and a channel of 200 becomes 200 *
    // 129 >> 8 = 100. At z -2, t is 0 and every channel becomes 0. Nearer depths would make t
    // negative; Render skips them before calling.
    const int t = int(std::floor(-255.0f * z / size - 255.0f + 0.5f));
    const auto scale = [t](uint8_t c) { return uint8_t((int(c) * (t + 1)) >> 8); };
    return ColorRGBA32{scale(color.r), scale(color.g), scale(color.b), scale(color.a)};
}

void HaloManager::RenderRenderable() {
    if (Camera* camera = GetRenderManager().GetCurrentCamera()) Render(*camera);
}

void HaloManager::Render(Camera& camera) {
    using namespace ORVEX_FILE_ID;
    if (m_Halos.empty() || camera.GetRenderLoopContext().m_HasReplacementShader) return;
    Material* material = GetBuiltinMaterial(kHaloShaderResourceName);
    if (material == nullptr) return;
    GfxDevice& device = GetGfxDevice();
    DynamicVBO& vbo = device.GetDynamicVBO();
    // The chunk is sized before culling, so the loop can't write past it.
    const int count = std::min(int(m_Halos.size()), kMaxDrawnHalos);
    void* chunk = nullptr;
    if (!vbo.BorrowChunk(kColoredQuadChannels, uint32_t(count * kVerticesPerHalo), 0, kChunkTriangleStrip, &chunk, nullptr)) return;
    const Matrix4x4f& view = camera.GetWorldToCameraMatrix();
    const uint32_t cullingMask = camera.GetCullingMask();
    auto* out = static_cast<HaloVertex*>(chunk);
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        const Halo& halo = m_Halos[size_t(i)];
        const Vector3f p = view.MultiplyPoint3(halo.position);
        // Only wholly in front of the eye plane, which a place or size of no number is not.
        if (!(p.z <= -halo.size) || (halo.layers & cullingMask) == 0) continue;
        out = WriteHalo(out, p, halo.size, HaloColorAtDepth(halo.color, p.z, halo.size));
        ++drawn;
    }
    // The borrowed chunk goes back even when no halo was written, with just the vertices in use.
    vbo.ReturnChunk(uint32_t(drawn * kVerticesPerHalo), 0);
    // These are copies, because the device's matrices are replaced next.
    const Matrix4x4f savedView(device.GetViewMatrix()), savedWorld(device.GetWorldMatrix());
    const Matrix4x4f identity;
    // The vertices are already in camera space; the camera's view would transform them a second
    // time.
    device.SetViewMatrix(identity.m_Data);
    device.SetWorldMatrix(identity.m_Data);
    if (const ChannelBindingSet* channels = material->SetPass(0, 0); channels != nullptr && drawn > 0)
        vbo.DrawReturnedChunk(*channels);
    device.SetViewMatrix(savedView.m_Data);
    device.SetWorldMatrix(savedWorld.m_Data);
}

void HaloManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassLevelGameManager) == nullptr) LevelGameManager::RegisterClass();
    Object::RegisterClass(kClassHaloManager, kClassLevelGameManager, "HaloManager", sizeof(HaloManager),
                          &ProduceObject<HaloManager>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(HaloManager, kClassHaloManager, &HaloManager::RegisterClass, nullptr, nullptr, nullptr)

template <class TransferFunction>
void HaloManager::Transfer(TransferFunction& transfer) {
    // The halos aren't serialized: a loaded manager starts with none and gets them through
    // AddHalo.
    LevelGameManager::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(HaloManager)

HaloManager* GetHaloManagerPtr() { return static_cast<HaloManager*>(GetManagerPtrFromContext(kHaloManagerIndex)); }
