// Reads arbitrary bytes into a camera, a light or a LOD group of a small lit scene with the binary
// read transfer, finishes loading as a level's read does, and uses what was read as a frame does:
// the camera's matrices and point conversions, its cull (the lights chosen, the LOD masks, the
// shadow set-up) and its render on the test context's device; the light's device record and
// matrix; the group's masks for that camera. The first byte picks the class.
#include <cstdlib>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"
#include "Tests/Runtime/Graphics/MeshTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

volatile float g_Sink = 0.0f;

void Consume(const Vector3f& v) { g_Sink = g_Sink + v.x + v.y + v.z; }

void UseCamera(Camera& camera) {
    const Matrix4x4f& clip = camera.GetWorldToClipMatrix();
    g_Sink = g_Sink + clip.Get(0, 0) + camera.GetProjectionMatrix().Get(3, 2);
    const Rectf pixels = camera.GetScreenViewportRect(false);
    g_Sink = g_Sink + pixels.x + pixels.width;
    for (const Vector3f& point : {Vector3f(0.0f, 0.0f, 5.0f), Vector3f(1e30f, -1e30f, 0.0f), Vector3f(32.0f, 32.0f, 0.0f)}) {
        Consume(camera.WorldToScreenPoint(point));
        Consume(camera.WorldToViewportPoint(point));
        Consume(camera.ScreenToWorldPoint(point));
        Consume(camera.ViewportToWorldPoint(point));
        Consume(camera.ScreenToViewportPoint(point));
        Consume(camera.ViewportToScreenPoint(point));
        Consume(camera.ScreenPointToRay(point).direction);
    }
    g_Sink = g_Sink + camera.GetFarPlaneViewWidth();
    if (!camera.IsValidToRender()) return;
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    CullResults results;
    camera.Cull(results);
    camera.Render(results, kRenderFlagSetTarget);
    device.EndFrame();
}

void UseLight(const Light& light) {
    VertexLightDesc record;
    light.ComputeVertexLightRecord(record);
    Matrix4x4f matrix;
    light.ComputeLightMatrix(matrix);
    g_Sink = g_Sink + matrix.Get(3, 2) + light.GetAttenuationAt(4.0f) + float(light.GetShadowResolution());
    g_Sink = g_Sink + (light.IsValidToRender() ? 1.0f : 0.0f);
}

void UseLODGroups(const Camera& camera) {
    const LODGroupManager* manager = GetLODGroupManagerPtr();
    if (manager == nullptr) return;
    LODCameraParameters parameters;
    parameters.position = camera.GetPosition();
    std::vector<uint32_t> masks(manager->GetEntryCount());
    manager->ComputeMasks(parameters, masks.data());
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartDevice();
    if (size == 0) return 0;
    OrvexTest::LogCapture quiet;
    const int classIDs[] = {kClassCamera, kClassLight, kClassLODGroup};
    const int read = classIDs[data[0] % 3];

    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromCode);
    OrvexTest::FillSampleMesh(*mesh, false);
    GameObject* lit = CreateGameObject("Lit", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    lit->GetTransformPtr()->SetPosition(Vector3f(0.0f, 0.0f, 5.0f));
    static_cast<MeshRenderer*>(lit->QueryComponentExactClassID(kClassMeshRenderer))->SetSharedMesh(mesh);
    GameObject* viewer = CreateGameObject("Viewer", "Transform", "Camera", nullptr);
    GameObject* lamp = CreateGameObject("Lamp", "Transform", "Light", nullptr);
    lamp->GetTransformPtr()->SetPosition(Vector3f(0.0f, 1.0f, 4.0f));
    GameObject* group = CreateGameObject("Group", "Transform", "LODGroup", nullptr);

    GameObject* owner = read == kClassCamera ? viewer : read == kClassLight ? lamp : group;
    auto* component = static_cast<Component*>(owner->QueryComponentExactClassID(read));
    if (component == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*component, *owner, data, size);

    auto& camera = *static_cast<Camera*>(viewer->QueryComponentExactClassID(kClassCamera));
    UseLight(*static_cast<Light*>(lamp->QueryComponentExactClassID(kClassLight)));
    UseLODGroups(camera);
    UseCamera(camera);
    // Moved, the group and the light refill what they keep of their transforms.
    owner->GetTransformPtr()->SetLocalScale(Vector3f(3.0f, 0.5f, 1.0f));
    UseCamera(camera);

    for (GameObject* object : {lit, viewer, lamp, group}) DestroyObjectHighLevel(object, true);
    Object::DestroySingleObject(mesh);
    return 0;
}
