// Particle quads drawn through a material pass onto the headless back buffer, with a fixed
// camera (the render loops hand the renderer its camera once cameras exist).
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/GfxDevice/ChannelBindingSet.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GfxDeviceStats.h"
#include "Runtime/Graphics/BatchRenderer.h"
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

// The same with normals bound, which the batcher requires.
const char* const kAdditiveNormalShader =
    "Shader \"Test/ParticleAddNormal\" { SubShader { Pass { Blend One One ZWrite Off ZTest Always Cull Off "
    "BindChannels { Bind \"Vertex\", vertex Bind \"Normal\", normal Bind \"Color\", color } } } }";

// The camera of the batched draws, which ask for the current one.
bool FixedCamera(ParticleCameraView& out) {
    // The view is reset first, so nothing the caller left in it survives. Fields not set here keep
    // their defaults.
    out = ParticleCameraView();
    out.orthographic = true;
    out.farWidth = 10.0f;
    return true;
}

// Base for the drawing and quad tests. Its emitters are built so that a pixel's brightness tells
// how many particles cover it, and its draw counter is read as a difference around a draw. Tests
// that pass their own camera use this class directly; those drawing through RenderMultiple or the
// batcher need the derived fixture.
class ParticleDrawingTest : public ParticleTest {
protected:
    // A still cone emitter of `count` grey particles of `size` at `position`.
    ParticleSystem& MakeEmitter(const Vector3f& position, int count, float size = 0.5f) {
        // All settings are made before Emit, because start speed, size and colour are given to
        // particles at birth.
        ParticleSystem& system = MakeSystem();
        system.GetGameObject().GetTransformPtr()->SetPosition(position);
        system.GetShapeModule().type = kShapeCone;
        // A tiny radius and, below, zero speed keep the particles practically on one spot, so
        // their quads overlap almost exactly.
        system.GetShapeModule().radius = 0.01f;
        system.GetInitialModule().startSpeed.scalar = 0.0f;
        system.GetInitialModule().startSize.scalar = size;
        // Under additive blending four layers give 4 * 60 = 240. That stays below 255, so a
        // missing layer (180) or an extra one (clamped to 255) falls outside the tolerance of 6
        // the tests use.
        system.GetInitialModule().startColor.maxColor = ColorRGBA32(60, 60, 60, 255);
        system.GetInitialModule().maxNumParticles = count;
        system.Emit(count);
        // EXPECT rather than ASSERT, since an ASSERT can't return from a function that yields a
        // value.
        EXPECT_EQ(system.GetParticleCount(), count);
        return system;
    }
    static BatchInstance Node(ParticleSystem& system) {
        return BatchInstance{Matrix4x4f(), system.GetRenderer(), 0, 0};
    }
    // A running total for the device, so callers subtract a reading taken before their draw.
    static int DrawCalls() { return TestDevice().GetFrameStats().GetDrawStats().calls; }
};

// The batched draws' current camera while it lives.
class ParticleBatchTest : public ParticleDrawingTest {
protected:
    void SetUp() override {
        ParticleDrawingTest::SetUp();
        // The source is shared beyond this fixture, so the installed one is kept here for TearDown
        // to put back.
        m_Installed = GetParticleCameraSource();
        SetParticleCameraSource(&FixedCamera);
    }
    void TearDown() override {
        // Without this, later tests would go on drawing with the fixed camera.
        SetParticleCameraSource(m_Installed);
        ParticleDrawingTest::TearDown();
    }
    ParticleCameraSource m_Installed = nullptr;
};

// Draws one renderer directly with an explicit camera. The corner pixel shows that the quads cover
// the middle and not the whole buffer.
TEST_F(ParticleDrawingTest, AConeEmittersBillboardsBrightenTheCentreWhereTheyOverlap) {
    ParticleSystem& system = MakeEmitter(Vector3f(), 4);
    const ChannelBindingSet* channels = BeginAdditiveFrame();
    ASSERT_NE(channels, nullptr);
    ParticleCameraView camera;
    FixedCamera(camera);
    ParticleSystemRenderer& renderer = *system.GetRenderer();
    renderer.RenderParticles(system, camera, *channels, renderer.CountCombinedParticles(system));
    // Pixels are read while the frame is still open and compared after it has ended.
    const std::array<int, 4> centre = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
    const std::array<int, 4> corner = ReadPixel(2, 2);
    EndProgramFrame();
    EXPECT_TRUE(PixelNear(centre, 240, 240, 240, 255, 6)) << centre[0] << " " << centre[1] << " " << centre[2] << " " << centre[3];
    EXPECT_TRUE(PixelNear(corner, 0, 0, 0, 255)) << corner[0];
}

TEST_F(ParticleBatchTest, RenderersOfOneMaterialDrawInOneChunkEachWhereItsParticlesAre) {
    // Quads 0.2 wide at x = -0.3 and 0.3 cover -0.4 to -0.2 and 0.2 to 0.4, which leaves the
    // centre uncovered.
    ParticleSystem& left = MakeEmitter(Vector3f(-0.3f, 0.0f, 0.0f), 4, 0.2f);
    ParticleSystem& right = MakeEmitter(Vector3f(0.3f, 0.0f, 0.0f), 4, 0.2f);
    const ChannelBindingSet* channels = BeginAdditiveFrame();
    ASSERT_NE(channels, nullptr);
    const BatchInstance nodes[2] = {Node(left), Node(right)};
    const int before = DrawCalls();
    // Held by value, so the draws counted later can't move the baseline.
    const GfxDeviceStats::DrawStats start = TestDevice().GetFrameStats().GetDrawStats();
    ParticleSystemRenderer::RenderMultiple(nodes, 2, *channels);
    const int calls = DrawCalls() - before;
    // Counted as one batch of the two renderers, two triangles and four vertices a particle.
    const GfxDeviceStats::DrawStats& stats = TestDevice().GetFrameStats().GetDrawStats();
    const int particles = int(left.GetParticles().GetParticleCount() + right.GetParticles().GetParticleCount());
    // With no particles the triangle and vertex checks below would pass as 0 == 0. Here 4 + 4
    // particles make 16 triangles and 32 vertices.
    EXPECT_GT(particles, 0);
    EXPECT_EQ(stats.batches - start.batches, 1);
    EXPECT_EQ(stats.calledBatches - start.calledBatches, 2);
    EXPECT_EQ(stats.batchedTris - start.batchedTris, particles * 2);
    EXPECT_EQ(stats.batchedVerts - start.batchedVerts, particles * 4);
    // One fifth and four fifths across are where x = -0.3 and 0.3 fall in a view one unit wide.
    const std::array<int, 4> leftPixel = ReadPixel(kBackBufferSize / 5, kBackBufferSize / 2);
    const std::array<int, 4> rightPixel = ReadPixel(kBackBufferSize * 4 / 5, kBackBufferSize / 2);
    const std::array<int, 4> centre = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
    EndProgramFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PixelNear(leftPixel, 240, 240, 240, 255, 6)) << leftPixel[0];
    EXPECT_TRUE(PixelNear(rightPixel, 240, 240, 240, 255, 6)) << rightPixel[0];
    // A black centre shows that sharing one draw call did not pull the two systems onto a common
    // position.
    EXPECT_TRUE(PixelNear(centre, 0, 0, 0, 255)) << centre[0];
}

TEST_F(ParticleBatchTest, TheBatcherHandsARunOfParticleRenderersToTheMultiDraw) {
    ParticleSystem& left = MakeEmitter(Vector3f(-0.3f, 0.0f, 0.0f), 4, 0.2f);
    ParticleSystem& right = MakeEmitter(Vector3f(0.3f, 0.0f, 0.0f), 4, 0.2f);
    const ChannelBindingSet* channels = BeginAdditiveFrame(kAdditiveNormalShader);
    ASSERT_NE(channels, nullptr);
    // usedSources holds one bit per channel. The test stops here if the shader did not bind
    // normals, as the batcher's result would then say nothing about particles.
    ASSERT_NE(channels->usedSources & (1u << kShaderChannelNormal), 0u);
    const int before = DrawCalls();
    {
        BatchRenderer batch;
        batch.Add(left.GetRenderer(), 0, channels, Matrix4x4f(), 0);
        batch.Add(right.GetRenderer(), 0, channels, Matrix4x4f(), 0);
        // Both renderers are still waiting, so the single draw counted below comes from Flush.
        EXPECT_EQ(batch.GetQueuedCount(), 2u);
        batch.Flush();
    }
    const int calls = DrawCalls() - before;
    const std::array<int, 4> rightPixel = ReadPixel(kBackBufferSize * 4 / 5, kBackBufferSize / 2);
    EndProgramFrame();
    // Drawing the renderers one by one would give 2.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PixelNear(rightPixel, 240, 240, 240, 255, 6)) << rightPixel[0];
}

TEST_F(ParticleBatchTest, BatchesStayWithinOneChunkAndALargerRendererDrawsThroughItsOwn) {
    struct Case {
        // Particle count of each renderer, in the order they are handed over.
        std::vector<int> counts;
        int draws;
    };
    // 3000 + 3000 passes a chunk: {3000}, {3000, 100}; 6000 alone takes chunks of 5333 and 667;
    // an empty renderer joins a group without a draw of its own.
    const Case cases[] = {{{3000, 3000, 100}, 2}, {{6000}, 2}, {{6000, 100}, 3}, {{100, 0, 100}, 1}};
    for (const Case& c : cases) {
        // Built anew for each case, so emitters of earlier cases are not drawn again.
        std::vector<BatchInstance> nodes;
        // The emitters are filled before the frame begins.
        for (int count : c.counts) nodes.push_back(Node(MakeEmitter(Vector3f(), count)));
        const ChannelBindingSet* channels = BeginAdditiveFrame();
        // A failure here leaves the whole test, so the remaining cases do not run.
        ASSERT_NE(channels, nullptr);
        const int before = DrawCalls();
        ParticleSystemRenderer::RenderMultiple(nodes.data(), nodes.size(), *channels);
        // For {6000, 100} the 3 draws are two chunks for the large renderer and one for the small:
        // the 100 are not added to the 667 left over.
        EXPECT_EQ(DrawCalls() - before, c.draws) << c.counts.size() << " renderers from " << c.counts[0];
        EndProgramFrame();
    }
}

// Checks the generated vertices on the CPU, without drawing. The emitted particle's state is
// overwritten by hand, so the results don't depend on the emitter's shape or start values.
TEST_F(ParticleDrawingTest, QuadsKeepTheSizeLimitAndSheetTilesAndStretchDegeneratesToAWidthQuad) {
    ParticleSystem& system = MakeSystem();
    system.Emit(1);
    ParticleBuffer& particles = system.GetParticles();
    particles.position[0] = Vector3f(0.0f, 0.0f, -10.0f);
    particles.rotation[0] = 0.0f;
    // With both velocities zero, the stretched mode further down has no direction or length to
    // work with.
    particles.velocity[0] = particles.animatedVelocity[0] = Vector3f();
    // Far above the limit, so the limit decides the quad's size.
    float sizes[1] = {100.0f};
    float sheet[1] = {0.999f};
    ColorRGBA32 colors[1] = {ColorRGBA32(1, 2, 3, 4)};
    // The data refers to the local arrays instead of holding its own, so they must outlive the
    // calls that use it.
    ParticleRenderData data{colors, sizes, sheet, 1};
    ParticleRendererSettings settings;
    ParticleCameraView camera;  // perspective, far 1000, width 1 at far
    // The width grows with depth: 1000 * 10 / 1000 = 10 at the particle.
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
    // v falls from 1 at the top of the sheet: row 1 of 2 starts at 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(quad[0].uv[1], 0.5f);
    // The next tile would be number 4, in row 2, so its v is 1 - 2 * 0.5 = 0.
    EXPECT_FLOAT_EQ(quad[0].tangent[1], 0.0f);
    // The blend towards the next tile is the fraction left over: 0.999 * 4 = 3.996, less tile 3.
    EXPECT_NEAR(quad[0].tangent[2], 0.996f, 1e-4f);
    // Normals face the camera with the default normal direction.
    EXPECT_NEAR(quad[2].normal.z, 1.0f, 1e-5f);

    settings.renderMode = kParticleRenderStretch;
    // The parameters are computed again because the render mode and the tile counts have changed.
    SetupBillboardParams(params, invView, Matrix4x4f(), camera, settings, 1, 1, false);
    data.sheetIndices = nullptr;
    GenerateParticleQuads(params, settings, invView, Matrix4x4f(), particles, data, quad, 0, 1);
    // The width is still the limited 5, not the 100 asked for.
    EXPECT_NEAR(quad[0].position.x - quad[3].position.x, 5.0f, 1e-4f);
    // Without velocity the stretch has no length, so the two corners along it coincide.
    EXPECT_EQ(quad[0].position, quad[1].position);
}

// Two tile counts of a stored sheet can hold more tiles than a 32-bit count.
TEST_F(ParticleDrawingTest, ASheetOfMoreTilesThanA32BitCountStillFindsItsTile) {
    ParticleSystem& system = MakeSystem();
    system.Emit(1);
    ParticleBuffer& particles = system.GetParticles();
    particles.position[0] = Vector3f(0.0f, 0.0f, -10.0f);
    float sizes[1] = {1.0f};
    float sheet[1] = {0.5f};
    ColorRGBA32 colors[1] = {ColorRGBA32(255, 255, 255, 255)};
    ParticleRenderData data{colors, sizes, sheet, 1};
    ParticleRendererSettings settings;
    ParticleCameraView camera;
    BillboardParams params;
    Matrix4x4f invView;
    SetupBillboardParams(params, invView, Matrix4x4f(), camera, settings, 65536, 65536, true);
    // 65536 * 65536 is 2^32, one more than an unsigned 32-bit integer can hold, where it would
    // wrap to 0. A float holds this power of two exactly, so an exact comparison is right.
    EXPECT_EQ(params.tileCount, 65536.0f * 65536.0f);
    ParticleQuadVertex quad[4];
    GenerateParticleQuads(params, settings, invView, Matrix4x4f(), particles, data, quad, 0, 1);
    // Half-way along the sheet: the first tile of the middle row.
    EXPECT_FLOAT_EQ(quad[0].uv[0], 0.0f);
    // 0.5 * 2^32 is tile 2^31, which is row 32768, column 0, and v is 1 - 32768 / 65536 = 0.5.
    EXPECT_FLOAT_EQ(quad[0].uv[1], 0.5f);
}

}}  // namespace ::ORVEX_FILE_ID
