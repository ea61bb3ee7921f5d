// Builds a runtime shader from a shader-definition text, as ShaderBuild does, for the renderer of
// the test context's device, and draws a quad with every pass of every sub-shader: its programs
// compile and link on the device, their uniforms and attributes are gathered, and each pass state
// is applied, fog and texture stages included. Everything is then freed.
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvexFuzz::StartDevice();
    Quillet::InitQuillet();
    OrvexTest::LogCapture quiet;
    GfxDevice& device = GetGfxDevice();
    ShaderErrors errors;
    Quillet::ShaderDependencies dependencies;
    Quillet::ParserShader* parsed = nullptr;
    Quillet::RuntimeShader* runtime = Quillet::BuildShaderFromText(reinterpret_cast<const char*>(data), size,
                                                                   dependencies, false, parsed, errors,
                                                                   device.GetRenderer(), nullptr);
    if (runtime != nullptr) {
        device.BeginFrame();
        for (int s = 0; s < runtime->GetSubShaderCount(); ++s) {
            Quillet::SubShader& subShader = runtime->GetSubShader(s);
            for (int p = 0; p < subShader.GetPassCount(); ++p) {
                if (subShader.GetPass(p)->ApplyPass(0, Quillet::g_GlobalProperties, nullptr) != nullptr)
                    OrvexFuzz::DrawQuad(device);
            }
        }
        device.EndFrame();
        runtime->ReleaseDeviceResources();
        delete runtime;
    }
    if (parsed != nullptr) Quillet::DestroyParsedShader(parsed);
    return 0;
}
