// Reads arbitrary bytes into a 2-D texture, a cube map or a volume texture as TextureRead does, on
// the test context's device, so that what was read goes up as a loaded texture does: finishing
// the load uploads it, then settings, script writes with their upload, and a lost context that
// brings it back. The first byte picks the class and the steps.
#include <cstdlib>

#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartDevice();
    if (size == 0) return 0;
    OrvexTest::LogCapture quiet;
    const int classes[] = {kClassTexture2D, kClassCubemap, kClassTexture3D, kClassTexture2D};
    const int classID = classes[data[0] % 4];
    Texture* texture = static_cast<Texture*>(Object::Produce(classID, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    OrvexFuzz::ReadObjectFrom(*texture, data, size);
    texture->CheckConsistency();
    texture->FinishLoad(kAwakeFromRead);
    texture->SetFilterMode((data[0] >> 2) % 3);
    texture->SetAnisoLevel((data[0] >> 4) % 10);
    if (classID != kClassTexture3D) {
        Texture2D& flat = static_cast<Texture2D&>(*texture);
        if (flat.HasImageData()) {
            const ColorRGBAf colour(1, 0, 0, 1);
            flat.SetPixels(0, 0, 1, 1, 1, &colour, 0, 0);
            flat.Apply((data[0] & 0x40) != 0, (data[0] & 0x80) != 0);
        }
    }
    if ((data[0] & 0x20) != 0 && !OrvexTest::DropTestContext()) std::abort();
    Object::DestroySingleObject(texture);
    return 0;
}
