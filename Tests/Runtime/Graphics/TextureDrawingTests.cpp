// Textures drawn through a material on the drawing tests' device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class TextureDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The texture's alpha drawn as grey.
        m_Shader = MakeShader(WithES3SubPrograms(TexturedShaderText("Test/TextureAlpha", "vec4(vec3(texel.a), 1.0)")));
        ASSERT_TRUE(m_Shader->IsSupported());
        m_AlphaMaterial = Material::CreateMaterial(*m_Shader, 0);
        Mesh& quad = MakeQuadMesh({{0.0f, 0.0f, 1.0f, 1.0f}});
        const Vector2f uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        quad.SetUv(0, uvs, 4);
        m_Quad = &MakeRenderer(quad, Vector3f(0, 0, 0));
        m_Target = &MakeTarget();
    }
    void TearDown() override {
        DestroyTestObject(m_AlphaMaterial);
        DrawingTest::TearDown();
        DestroyTestObject(m_Shader);
    }

    // The texture's alpha over the whole target, probed on a grid.
    std::vector<int> DrawAlpha(Texture2D& texture) {
        m_AlphaMaterial->SetTexture(Quillet::FastPropertyName("_MainTex").index, &texture);
        BeginTargetFrame(*m_Target);
        const ChannelBindingSet* channels = m_AlphaMaterial->SetPass(0, 0);
        GetGfxDevice().SetWorldMatrixAndTransformType(m_Quad->GetWorldMatrix().m_Data, m_Quad->GetTransformType());
        m_Quad->Render(0, *channels);
        std::vector<int> alphas;
        for (int y = 4; y < kBackBufferSize; y += 8)
            for (int x = 4; x < kBackBufferSize; x += 8) alphas.push_back(ReadPixel(x, y)[0]);
        EndTargetFrame();
        m_AlphaMaterial->SetTexture(Quillet::FastPropertyName("_MainTex").index, nullptr);
        return alphas;
    }

    Shader* m_Shader = nullptr;
    Material* m_AlphaMaterial = nullptr;
    MeshRenderer* m_Quad = nullptr;
    RenderTexture* m_Target = nullptr;
};

// On a device without textures of sides other than powers of two, a 3 x 3 texture goes up as a
// 4 x 4 copy scaled by the blitter, which has no description of luminance-alpha pixels. The copy
// went up as the heap left it: stale bytes, different at each upload. It goes up cleared.
TEST_F(TextureDrawingTest, AScaledCopyTheBlitterCannotFillIsDrawnClearedNotFromStaleMemory) {
    const int savedLevel = gGraphicsCaps.npotTextures;
    gGraphicsCaps.npotTextures = 0;
    auto* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    texture->Reset();
    KeepForCleanup(*texture);
    ASSERT_TRUE(texture->InitTexture(3, 3, kTexFormatLuminanceAlpha16, 0));
    ASSERT_EQ(texture->GetGLWidth(), 4);
    std::memset(texture->GetRawImageData(), 0, size_t(texture->GetCompleteImageSize()));
    // Blocks of the copy's size, written and freed, as the heap hands them out again.
    const size_t copyBytes = size_t(ComputeTextureSize(4, 4, kTexFormatLuminanceAlpha16));
    std::vector<void*> stale;
    for (int i = 0; i < 32; ++i) {
        stale.push_back(ORVEX_MALLOC_ALIGNED(kMemTexture, copyBytes, 32));
        std::memset(stale.back(), 0xFF, copyBytes);
    }
    for (void* block : stale) ORVEX_FREE(kMemTexture, block);
    LogCapture quiet;  // the blitter reports the format it cannot scale
    texture->UpdateImageData();
    gGraphicsCaps.npotTextures = savedLevel;
    ASSERT_NE(texture->GetUnscaledTextureID(), texture->GetTextureID());
    for (int alpha : DrawAlpha(*texture)) EXPECT_EQ(alpha, 0);
}

}}  // namespace ::ORVEX_FILE_ID
