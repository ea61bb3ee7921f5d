// Reads arbitrary bytes into a lens flare asset with the binary read transfer, finishes loading as
// the loader does, and cuts the texture cell of each element it read, with the layout and image
// indices from the file.
#include <cstdlib>

#include "Runtime/Camera/Flare.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    auto* flare = static_cast<Flare*>(Object::Produce(kClassFlare, 0, kMemBaseObject, kCreateDefault));
    if (flare == nullptr) std::abort();
    OrvexFuzz::InputReadTransfer input(data, size);
    flare->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    flare->FinishLoad(kAwakeFromRead);
    const Vector2f& halfTexel = flare->GetHalfTexelSize();
    volatile float sink = 0.0f;
    for (const FlareElement& element : flare->GetElements()) {
        const FlareCell cell = ComputeFlareCell(flare->GetTextureLayout(), element.m_ImageIndex, halfTexel);
        sink = sink + cell.s0 + cell.t0 + cell.s1 + cell.t1;
    }
    Object::DestroySingleObject(flare);
    return 0;
}
