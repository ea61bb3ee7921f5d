// Reads arbitrary bytes into a mesh renderer on a game object with a mesh of two sub-meshes, on
// the test context's device, and draws it as the render loops do: its bounds, each material's
// subset alone and from its draw record, then in one batch with a second renderer of the same
// mesh (a static batch when both hold subset indices). Between the frames a script's edits
// (the material count changed, a subset index set, the transform scaled unevenly); some inputs
// lose the context midway or destroy the private scaled copy and the mesh first. The first byte
// picks the steps.
#include <cstdlib>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BatchRenderer.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"
#include "Tests/Runtime/Graphics/MeshTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

bool LoseContext(uint8_t steps, uint8_t bit) { return (steps & bit) != 0 && !OrvexTest::DropTestContext(); }

// One frame: each material's subset drawn alone, from the draw record, and all of them in one
// batch with the second renderer, the draws with normals queued for batching, those without held
// as a run of draw records, as the render loops add them.
void DrawFrame(MeshRenderer& renderer, MeshRenderer& twin) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    renderer.RefreshTransformInfo();
    twin.RefreshTransformInfo();
    renderer.GetWorldAABB();
    const int materials = renderer.GetMaterialCount();
    for (const bool all : {true, false}) {
        const ChannelBindingSet channels = OrvexFuzz::DrawnChannels(all);
        for (int i = 0; i < materials && i < 8; ++i) {
            const int subset = renderer.GetSubsetIndex(i);
            device.SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
            renderer.Render(subset, channels);
            RenderSubset(renderer, &renderer.GetDrawRecord(), subset, channels);
        }
        BatchRenderer batch;
        for (int i = 0; i < (materials < 1 ? 1 : materials) && i < 8; ++i)
            for (MeshRenderer* each : {&renderer, &twin})
                batch.Add(each, each->GetRendererType(), &each->GetDrawRecord(),
                          each->GetSubsetIndex(i < each->GetMaterialCount() ? i : 0), &channels,
                          each->GetWorldMatrix(), each->GetTransformType());
        batch.Flush();
    }
    device.EndFrame();
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartDevice();
    if (size == 0) return 0;
    OrvexTest::LogCapture quiet;
    const uint8_t steps = data[0];
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromCode);
    OrvexTest::FillSampleMesh(*mesh, false);

    GameObject* owner = CreateGameObject("Fuzz", "Transform", nullptr);
    auto* renderer = static_cast<MeshRenderer*>(AddComponent(*owner, kClassMeshRenderer, nullptr, nullptr));
    if (renderer == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*renderer, *owner, data, size);
    renderer->SetSharedMesh(mesh);
    GameObject* other = CreateGameObject("Twin", "Transform", "MeshRenderer", nullptr);
    auto* twin = static_cast<MeshRenderer*>(other->QueryComponentExactClassID(kClassMeshRenderer));
    twin->SetSharedMesh(mesh);
    if ((steps & 0x01) != 0) {
        // Statically batched too, so that the two make one static run.
        twin->SetMaterialCount(1);
        twin->SetSubsetIndex(0, 1);
    }

    DrawFrame(*renderer, *twin);
    if (LoseContext(steps, 0x02)) std::abort();
    if ((steps & 0x04) != 0) renderer->SetMaterialCount(renderer->GetMaterialCount() + 2);
    if ((steps & 0x08) != 0) renderer->SetSubsetIndex(int(steps >> 6) - 1, (steps & 0x10) ? -1 : 7);
    if ((steps & 0x20) != 0) owner->GetTransformPtr()->SetLocalScale(Vector3f(2.0f, -0.5f, 1.0f));
    DrawFrame(*renderer, *twin);
    if ((steps & 0x40) != 0) {
        // A script that lists every mesh, hidden ones too, destroys the uneven scale's private
        // copy; then the mesh goes first, as a script's Destroy of it would.
        if (Mesh* copy = renderer->GetMeshToDraw(); copy != nullptr && copy != mesh) {
            Object::DestroySingleObject(copy);
            DrawFrame(*renderer, *twin);
        }
        Object::DestroySingleObject(mesh);
        mesh = nullptr;
        DrawFrame(*renderer, *twin);
    }
    if (LoseContext(steps, 0x80)) std::abort();
    DrawFrame(*renderer, *twin);
    DestroyObjectHighLevel(owner, true);
    DestroyObjectHighLevel(other, true);
    if (mesh != nullptr) Object::DestroySingleObject(mesh);
    return 0;
}
