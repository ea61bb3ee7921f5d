// Reads arbitrary bytes into a material with the binary read transfer and draws with it on the
// test context's device as renderers do: its saved values go into the properties of a real shader
// (the built-in Diffuse, or a fixed-function one of every property kind), and every pass and the
// shadow caster are applied before a quad. Between the frames a script's edits (values at their
// limits, a texture set on every texture slot), a copy of the material drawn, its shader swapped,
// its texture destroyed; some inputs lose the context midway. The first byte picks the steps.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Fuzz/DeviceFuzzSupport.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kEveryPropertyKind =
    "Shader \"Fuzz/EveryProperty\" {\n"
    "Properties {\n"
    "  _Color (\"Colour\", Color) = (1, 1, 1, 1)\n"
    "  _MainTex (\"Base\", 2D) = \"white\" {}\n"
    "  _Cube (\"Reflection\", Cube) = \"\" {}\n"
    "  _Cutoff (\"Cutoff\", Range(0, 1)) = 0.5\n"
    "  _Factor (\"Factor\", Float) = 1\n"
    "  _Bias (\"Bias\", Vector) = (0, 0, 0, 0)\n"
    "}\n"
    "SubShader { Pass {\n"
    "  Color [_Color] AlphaTest Greater [_Cutoff] Offset [_Factor], [_Factor]\n"
    "  SetTexture [_MainTex] { constantColor [_Color] combine texture * constant }\n"
    "  SetTexture [_Cube] { combine texture * previous }\n"
    "} }\n"
    "}\n";

Shader* MakeShader(const char* text) {
    auto* shader = static_cast<Shader*>(Object::Produce(kClassShader, 0, kMemShader, kCreateDefault));
    shader->Reset();
    shader->SetScript(text);
    shader->FinishLoad(kAwakeFromInstantiate);
    return shader;
}

bool LoseContext(uint8_t steps, uint8_t bit) { return (steps & bit) != 0 && !OrvexTest::DropTestContext(); }

void DrawFrame(Material& material, bool shadowCaster) {
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    material.GetActualRenderQueue();
    const int passes = material.GetPassCount();
    for (int pass = 0; pass < passes && pass < 8; ++pass)
        if (material.SetPass(pass, 0) != nullptr) OrvexFuzz::DrawQuad(device);
    if (shadowCaster && material.SetShadowCasterPass(0) != nullptr) OrvexFuzz::DrawQuad(device);
    device.EndFrame();
}

// What a script may write into every slot the material holds: the largest float, no number, a
// negative scale.
void EditAtLimits(Material& material, Texture2D* texture) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    const float kNoNumber = std::nanf("");
    const OrvexPropertySheet saved = material.GetSavedProperties();
    for (const auto& entry : saved.m_Floats) material.SetFloat(entry.first, kHuge);
    for (const auto& entry : saved.m_Colors) material.SetColor(entry.first, ColorRGBAf(kNoNumber, -kHuge, kHuge, 2.0f));
    for (const auto& entry : saved.m_TexEnvs) {
        material.SetTexture(entry.first, texture);
        material.SetTextureScale(entry.first, -kHuge, kNoNumber);
        material.SetTextureOffset(entry.first, kHuge, -1.0f);
    }
}

}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ORVEX_FILE_ID;
    OrvexFuzz::StartDevice();
    if (size == 0) return 0;
    static Shader* const shaders[2] = {MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName)),
                                       MakeShader(kEveryPropertyKind)};
    OrvexTest::LogCapture quiet;
    const uint8_t steps = data[0];
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    if (!texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1, 0)) std::abort();
    texture->UploadTexture(true);

    auto* material = static_cast<Material*>(Object::Produce(kClassMaterial, 0, kMemBaseObject, kCreateDefault));
    OrvexFuzz::ReadObjectFrom(*material, data, size);
    material->FinishLoad(kAwakeFromRead);
    material->SetShader(shaders[steps & 0x01]);
    DrawFrame(*material, (steps & 0x40) != 0);
    if (LoseContext(steps, 0x02)) std::abort();
    if ((steps & 0x04) != 0) EditAtLimits(*material, texture);
    DrawFrame(*material, (steps & 0x40) != 0);
    if ((steps & 0x08) != 0) {
        Material* copy = Material::CreateMaterialCopy(*material, 0);
        DrawFrame(*copy, true);
        Object::DestroySingleObject(copy);
    }
    if ((steps & 0x10) != 0) material->SetShader(shaders[(steps & 0x01) ^ 1]);
    if ((steps & 0x20) != 0) {
        // The texture goes first, as a script's Destroy of it would.
        Object::DestroySingleObject(texture);
        texture = nullptr;
    }
    DrawFrame(*material, (steps & 0x40) != 0);
    if (LoseContext(steps, 0x80)) std::abort();
    DrawFrame(*material, true);
    Object::DestroySingleObject(material);
    if (texture != nullptr) Object::DestroySingleObject(texture);
    return 0;
}
