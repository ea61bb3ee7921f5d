// Script-assembly stubs read from the data folder's "Managed/": only a stub that loads hands
// back an image.
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Domain* const domain = Domain::Create("Orvex Root Domain", "v2.0.50727");
    (void)domain;
    Orvex::Script::Image* image = nullptr;
    const ImageStubStatus status = LoadImageStub(data, size, &image);
    if ((status == ImageStubStatus::Loaded) != (image != nullptr)) std::abort();
    return 0;
}
