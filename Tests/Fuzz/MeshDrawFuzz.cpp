// Reads arbitrary bytes into a mesh with the binary read transfer and draws it on the test
// context's device as renderers and scripts do: every sub-mesh through the shared vertex buffer,
// with all its channels and with positions alone, then after the upload that lets its data go,
// some inputs losing the context midway so that the buffers come back. The first byte picks the
// in-memory copy flag, the sub-mesh drawn alone, the upload and the losses.
#include <cstdlib>

#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ImmediateMeshDrawing.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"

namespace { namespace ORVEX_FILE_ID {

void Draw(Mesh& mesh, int subMesh) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    for (const bool all : {true, false}) {
        DrawMeshNow(OrvexFuzz::DrawnChannels(all), mesh, Matrix4x4f(), -1);
        DrawMeshNow(OrvexFuzz::DrawnChannels(all), mesh, Matrix4x4f(), subMesh);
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
    const uint32_t flags = (steps & 1) ? uint32_t(TransferSkipOwnerReference) : 0u;
    Mesh* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemDefault, kCreateDefault));
    if (mesh == nullptr) std::abort();
    OrvexFuzz::ReadObjectFrom(*mesh, data, size, flags);
    mesh->FinishLoad(kAwakeFromRead);
    // Past the last sub-mesh, and negative, as scripts may ask.
    const int subMesh = int((steps >> 1) & 7) - 1 + ((steps & 0x10) ? 1000 : 0);
    Draw(*mesh, subMesh);
    if ((steps & 0x20) && !OrvexTest::DropTestContext()) std::abort();
    if (steps & 0x40) mesh->UploadMeshData((steps & 0x80) != 0);
    Draw(*mesh, subMesh);
    if ((steps & 0x80) && !OrvexTest::DropTestContext()) std::abort();
    Draw(*mesh, subMesh);
    Object::DestroySingleObject(mesh);
    return 0;
}
