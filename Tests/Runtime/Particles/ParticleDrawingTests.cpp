// Particle quads drawn through a material pass onto the headless back buffer, with a fixed
// camera (the render loops hand the renderer its camera once cameras exist).
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Vertex colours added onto what is there.
const char* const kAdditiveShader =
    "Shader \"Test/ParticleAdd\" { SubShader { Pass { Blend One One ZWrite Off ZTest Always Cull Off "
    "BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color } } } }";

class ParticleDrawingTest : public ParticleTest {};

TEST_F(ParticleDrawingTest, AConeEmittersBillboardsBrightenTheCentreWhereTheyOverlap) {
    ParticleSystem& system = MakeSystem();
    system.GetShapeModule().type = kShapeCone;
    system.GetShapeModule().radius = 0.01f;
    system.GetInitialModule().startSpeed.scalar = 0.0f;
    system.GetInitialModule().startSize.scalar = 0.5f;
    system.GetInitialModule().startColor.maxColor = ColorRGBA32(60, 60, 60, 255);
    system.Emit(4);
    ASSERT_EQ(system.GetParticleCount(), 4);

    Shader* shader = MakeShader(kAdditiveShader);
    m_Objects.push_back(shader->GetInstanceID());
    ASSERT_TRUE(shader->IsSupported());
    Material* material = Material::CreateMaterial(*shader, 0);
    m_Objects.push_back(material->GetInstanceID());

    const float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    BeginProgramFrame(clear);
    // The camera looks down -z at the middle of the 0..1 frame.
    Matrix4x4f view;
    view.SetTranslate(Vector3f(0.5f, 0.5f, -0.5f));
    TestDevice().SetViewMatrix(&view[0]);
    const ChannelBindingSet* channels = material->SetPass(0, 0);
    ASSERT_NE(channels, nullptr);
    ParticleCameraView camera;
    camera.orthographic = true;
    camera.farWidth = 10.0f;
    ParticleSystemRenderer& renderer = *system.GetRenderer();
    renderer.RenderParticles(system, camera, *channels, renderer.CountCombinedParticles(system));
    const std::array<int, 4> centre = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
    const std::array<int, 4> corner = ReadPixel(2, 2);
    EndProgramFrame();
    EXPECT_TRUE(PixelNear(centre, 240, 240, 240, 255, 6)) << centre[0] << " " << centre[1] << " " << centre[2] << " " << centre[3];
    EXPECT_TRUE(PixelNear(corner, 0, 0, 0, 255)) << corner[0];
}

TEST_F(ParticleDrawingTest, QuadsKeepTheSizeLimitAndSheetTilesAndStretchDegeneratesToAWidthQuad) {
    ParticleSystem& system = MakeSystem();
    system.Emit(1);
    ParticleBuffer& particles = system.GetParticles();
    particles.position[0] = Vector3f(0.0f, 0.0f, -10.0f);
    particles.rotation[0] = 0.0f;
    particles.velocity[0] = particles.animatedVelocity[0] = Vector3f();
    float sizes[1] = {100.0f};
    float sheet[1] = {0.999f};
    ColorRGBA32 colors[1] = {ColorRGBA32(1, 2, 3, 4)};
    ParticleRenderData data{colors, sizes, sheet, 1};
    ParticleRendererSettings settings;
    ParticleCameraView camera;  // perspective, far 1000, width 1 at far
    camera.farWidth = 1000.0f;
    BillboardParams params;
    Matrix4x4f invView;
    SetupBillboardParams(params, invView, Matrix4x4f(), camera, settings, 2, 2, true);
    ParticleQuadVertex quad[4];
    GenerateParticleQuads(params, settings, invView, Matrix4x4f(), particles, data, quad, 0, 1);
    // Half the view width at depth 10 is 5: the half size is 2.5, along the diagonals.
    EXPECT_NEAR(quad[0].position.x, -2.5f, 1e-4f);
    EXPECT_NEAR(quad[0].position.y, 2.5f, 1e-4f);
    EXPECT_EQ(quad[0].color, colors[0]);
    // Sheet position 0.999 of a 2 x 2 sheet: tile 3 (row 1, column 1), the next one below the sheet.
    EXPECT_FLOAT_EQ(quad[0].uv[0], 0.5f);
    EXPECT_FLOAT_EQ(quad[0].uv[1], 0.5f);
    EXPECT_FLOAT_EQ(quad[0].tangent[1], 0.0f);
    EXPECT_NEAR(quad[0].tangent[2], 0.996f, 1e-4f);
    // Normals face the camera with the default normal direction.
    EXPECT_NEAR(quad[2].normal.z, 1.0f, 1e-5f);

    settings.renderMode = kParticleRenderStretch;
    SetupBillboardParams(params, invView, Matrix4x4f(), camera, settings, 1, 1, false);
    data.sheetIndices = nullptr;
    GenerateParticleQuads(params, settings, invView, Matrix4x4f(), particles, data, quad, 0, 1);
    EXPECT_NEAR(quad[0].position.x - quad[3].position.x, 5.0f, 1e-4f);
    EXPECT_EQ(quad[0].position, quad[1].position);
}

}}  // namespace ::ORVEX_FILE_ID
