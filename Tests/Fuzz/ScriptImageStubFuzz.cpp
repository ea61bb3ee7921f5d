// Script-assembly stubs read from the data folder's "Managed/".
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ImageStub.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Domain* const domain = Domain::Create("Orvex Root Domain", "v2.0.50727");
    (void)domain;
    Orvex::Script::Image* image = nullptr;
    LoadImageStub(data, size, &image);
    return 0;
}
