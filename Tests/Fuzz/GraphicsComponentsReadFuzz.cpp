// Reads arbitrary bytes into a render texture, a skinned mesh renderer or the lightmap settings
// with the binary read transfer, on the test context's device, and uses what was read as loading
// and scripts do: the render texture is created, drawn into and read back; the skinned renderer,
// given a mesh with skin and blend shapes (the references the bytes hold name nothing), skins,
// bakes and bounds it; the lightmap settings build their table. Some inputs lose the context
// midway and the objects come back. The first byte picks the class and the steps.
#include <cstdlib>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/GfxDevice/VertexData.h"
#include "Runtime/Graphics/ClearTarget.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Graphics/SkinnedMeshUpdate.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"
#include "Tests/Runtime/Graphics/MeshTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// Targets larger than this are loaded but not made: the device would hold hundreds of megabytes.
// The sides are bounded first, so that the estimate cannot pass the 64-bit range.
constexpr int kCreateSideLimit = 4096;
constexpr int64_t kCreateByteLimit = 16 << 20;

bool SmallEnoughToMake(const RenderTexture& texture) {
    return texture.GetDataWidth() <= kCreateSideLimit && texture.GetDataHeight() <= kCreateSideLimit &&
           texture.GetMemorySize() <= kCreateByteLimit;
}

bool LoseContext(uint8_t steps) { return (steps & 0x80) != 0; }

void UseRenderTexture(const uint8_t* data, size_t size) {
    auto* texture = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    OrvexFuzz::ReadObjectFrom(*texture, data, size);
    texture->CheckConsistency();
    texture->FinishLoad(kAwakeFromRead);
    const uint8_t steps = data[0];
    if (SmallEnoughToMake(*texture) && texture->Create()) {
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        RenderTexture::SetActive(texture, (steps >> 3) & 3, int((steps >> 5) & 3) - 1);
        const float colour[4] = {1, 0, 0, 1};
        ClearTarget(kGfxClearColor | kGfxClearDepth, colour, 1.0f, 0);
        if (LoseContext(steps) && !OrvexTest::DropTestContext()) std::abort();
        Texture2D* copy = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        copy->Reset();
        if (copy->InitTexture(4, 4, kTexFormatRGBA32, 0, 1, 0))
            copy->ReadPixels(0, 0, 0, 4, 4, 0, 0, false, false);
        Object::DestroySingleObject(copy);
        RenderTexture::SetActive(nullptr);
        texture->DiscardContents(true, true);
        device.EndFrame();
    }
    texture->Release();
    Object::DestroySingleObject(texture);
}

void UseSkinnedRenderer(const uint8_t* data, size_t size) {
    const uint8_t steps = data[0];
    GameObject* owner = CreateGameObject("Fuzz", "Transform", nullptr);
    auto* renderer = static_cast<SkinnedMeshRenderer*>(AddComponent(*owner, kClassSkinnedMeshRenderer, nullptr, nullptr));
    if (renderer == nullptr) std::abort();
    OrvexFuzz::ReadComponentOn(*renderer, *owner, data, size);

    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    mesh->Reset();
    mesh->FinishLoad(kAwakeFromCode);
    OrvexTest::FillSampleMesh(*mesh);
    renderer->SetMesh(mesh);
    std::vector<GameObject*> bones;
    if ((steps & 0x02) != 0) {
        // Bones as the mesh's bind poses need, or one short of them.
        dynamic_array<PPtr<Transform>> list(kMemTempAlloc);
        for (int i = 0; i < ((steps & 0x04) != 0 ? 1 : 2); ++i) {
            bones.push_back(CreateGameObject("Bone", "Transform", nullptr));
            bones.back()->GetTransformPtr()->SetLocalPosition(Vector3f(float(i), 0.5f, 0.0f));
            list.push_back(PPtr<Transform>(bones.back()->GetTransformPtr()));
        }
        renderer->SetBones(list);
    }
    for (int i = -1; i < 2; ++i) renderer->SetBlendShapeWeight(i, 60.0f);
    renderer->UpdateTransformInfo();
    renderer->GetLocalBounds();
    renderer->SkinNow(kChannelMaskPosition | kChannelMaskNormal | kChannelMaskTangent);
    // The frame's update skins what is visible, on the GPU where the device can.
    renderer->OnBecameVisible();
    UpdateAllSkinnedMeshes();
    if (LoseContext(steps) && !OrvexTest::DropTestContext()) std::abort();
    renderer->SkinNow(kChannelMaskPosition);
    Mesh* baked = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    baked->Reset();
    baked->FinishLoad(kAwakeFromCode);
    renderer->BakeMesh(*baked);
    if ((steps & 0x08) != 0) {
        // The mesh goes first, as a script's Destroy of it would.
        Object::DestroySingleObject(mesh);
        mesh = nullptr;
        renderer->SkinNow(kChannelMaskPosition);
        UpdateAllSkinnedMeshes();
        renderer->UpdateTransformInfo();
    }
    DestroyObjectHighLevel(owner, true);
    for (GameObject* bone : bones) DestroyObjectHighLevel(bone, true);
    Object::DestroySingleObject(baked);
    if (mesh != nullptr) Object::DestroySingleObject(mesh);
}

void UseLightmapSettings(const uint8_t* data, size_t size) {
    auto* settings =
        static_cast<LightmapSettings*>(Object::Produce(kClassLightmapSettings, 0, kMemDefault, kCreateDefault));
    settings->Reset();
    OrvexFuzz::ReadObjectFrom(*settings, data, size);
    settings->CheckConsistency();
    settings->FinishLoad(kAwakeFromRead);
    // An additive load brings its own: the read ones are appended again.
    settings->AppendLightmaps(std::vector<LightmapData>(settings->GetLightmaps()));
    if (LoseContext(data[0]) && !OrvexTest::DropTestContext()) std::abort();
    settings->RebuildLightmapIDs();
    Object::DestroySingleObject(settings);
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartDevice();
    if (size == 0) return 0;
    OrvexTest::LogCapture quiet;
    switch (data[0] % 3) {
        case 0: UseRenderTexture(data, size); break;
        case 1: UseSkinnedRenderer(data, size); break;
        default: UseLightmapSettings(data, size); break;
    }
    return 0;
}
