// Builds a runtime shader from a shader-definition text as loading a shader does, for both OpenGL
// ES renderers and without a device: parsing, the passes' states and programs, the fallback and
// pass dependencies, pruning, and freeing it all. A built shader keeps a sub-shader.
#include <cstdlib>

#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Tests/Fuzz/ObjectReadFuzzSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartObjectModel();
    OrvexTest::LogCapture quiet;
    // The OpenGL ES 2.0 and 3.0 renderers' codes.
    for (const int renderer : {8, 11}) {
        ShaderErrors errors;
        Quillet::ShaderDependencies dependencies;
        Quillet::ParserShader* parsed = nullptr;
        Quillet::RuntimeShader* runtime = Quillet::BuildShaderFromText(reinterpret_cast<const char*>(data), size,
                                                                       dependencies, false, parsed, errors, renderer,
                                                                       nullptr);
        if (runtime != nullptr && runtime->GetSubShaderCount() < 1) std::abort();
        delete runtime;
        if (parsed != nullptr) Quillet::DestroyParsedShader(parsed);
    }
    return 0;
}
