// Reads arbitrary bytes into a 2-D texture, a cube map or a volume texture with the binary read
// transfer (the first byte picks the class), then uses what was read as loading and scripts do:
// finishing the load, views of every level, extraction (decoding compressed levels), mip-map
// rebuilding, script pixel reads and writes and writing it out again.
#include <algorithm>
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

// Levels up to this many pixels are also extracted as RGBA32.
constexpr int64_t kExtractPixelLimit = 1 << 20;

void WriteOut(Texture& texture) {
    dynamic_array<uint8_t> bytes(kMemSerialization);
    MemoryCacheWriter writer(bytes);
    BinaryWriteTransfer transfer;
    transfer.GetCursor().Init(writer);
    texture.VirtualRedirectTransfer(transfer);
    transfer.GetCursor().FinishWriting();
}

void Use2D(Texture2D& texture) {
    // A texture read without pixels keeps whatever image count it read; its views are all empty,
    // so one past the first is enough (a count of millions would make each input take seconds).
    const int images = texture.HasImageData() ? texture.GetImageCount() : std::min(texture.GetImageCount(), 2);
    for (int image = 0; image < images; ++image) {
        for (int mip = 0; mip < texture.CountDataMipmaps(); ++mip) {
            ImageReference level;
            if (texture.GetWriteImageReference(&level, image, mip) &&
                (level.GetWidth() > texture.GetDataWidth() || level.GetHeight() > texture.GetDataHeight()))
                std::abort();
        }
    }
    // Script reads: a pixel outside the image (wrapped or clamped) and a corner of every level.
    texture.GetPixel(0, -1, texture.GetDataHeight());
    ColorRGBAf colours[4 * 4];
    for (int mip = 0; mip < texture.CountDataMipmaps(); ++mip) {
        const int width = std::max(1, texture.GetDataWidth() >> mip), height = std::max(1, texture.GetDataHeight() >> mip);
        texture.GetPixels(0, 0, std::min(4, width), std::min(4, height), mip, colours, 0);
        // Script writes: the block at the level's far corner, of the last image.
        const int blockWidth = std::min(4, width), blockHeight = std::min(4, height);
        texture.SetPixels(width - blockWidth, height - blockHeight, blockWidth, blockHeight, 4 * 4, colours, mip,
                          std::max(0, images - 1));
    }
    texture.SetPixel(0, texture.GetDataWidth() - 1, texture.GetDataHeight() - 1, ColorRGBAf(1, 0, 0, 1));
    Image small(3, 5, kTexFormatRGBA32);
    texture.ExtractImage(small, 0);
    if ((int64_t)texture.GetDataWidth() * texture.GetDataHeight() <= kExtractPixelLimit) {
        dynamic_array<uint8_t> rgba(kMemTempAlloc);
        rgba.resize((size_t)std::max(1, texture.GetDataWidth()) * (size_t)std::max(1, texture.GetDataHeight()) * 4);
        texture.ExtractMipAsRGBA32(0, rgba.data());
    }
    texture.RebuildMipMaps();
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartObjectModel();
    if (size == 0) return 0;
    OrvexTest::LogCapture log;
    const int classes[] = {kClassTexture2D, kClassCubemap, kClassTexture3D};
    const int classID = classes[data[0] % 3];
    Texture* texture = static_cast<Texture*>(Object::Produce(classID, 0, kMemTexture, kCreateDefault));
    texture->Reset();

    OrvexFuzz::InputReadTransfer input(data, size);
    texture->VirtualRedirectTransfer(input.Get());
    if (!input.EndedInside()) std::abort();
    texture->CheckConsistency();
    texture->FinishLoad(kAwakeFromRead);
    if (classID == kClassTexture3D) {
        Texture3D& volume = static_cast<Texture3D&>(*texture);
        Image slice(2, 2, kTexFormatRGBA32);
        volume.ExtractImage(slice, 0);
        volume.RebuildMipMaps();
    } else {
        Use2D(static_cast<Texture2D&>(*texture));
    }
    WriteOut(*texture);
    Object::DestroySingleObject(texture);
    return 0;
}
