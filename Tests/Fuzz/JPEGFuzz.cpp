// Decodes fuzzer bytes as a JPEG into an image.
#include <cstdlib>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/JPEGDecoder.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression sets up memory on the first input only, ahead of the log capture and
    // image below.
    static const bool s_Memory = (ThreadInitializeMemory(), true);
    (void)s_Memory;
    OrvexTest::LogCapture log;
    Image image;
    ImageDecodeToImage target(image);
    // A refused input passes whatever the image holds; an accepted one must leave a non-empty
    // RGB24 image.
    if (DecodeJPEG(data, size, target) && (image.GetFormat() != kTexFormatRGB24 || image.IsEmpty())) std::abort();
    return 0;
}
