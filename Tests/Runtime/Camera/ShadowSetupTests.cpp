// The figures of the shadow set-up: a camera's fade sphere and its receivers' fade values, the
// shadow map's size and its fitting into video memory, the split series, a light's resolution,
// the blur's screen factor and the receivers' four-tap offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/OcclusionKit/OcclusionData.h"
#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/CameraShadowSetup.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"
#include "Runtime/Camera/RendererScene.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Runtime/Camera/Shadows/ScreenSpaceShadows.h"
#include "Runtime/Camera/Shadows/ShadowCasterCulling.h"
#include "Runtime/Camera/Shadows/ShadowMaps.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The trace puts the vector's name into a failure's message, since a failing component by itself
// would only give its number. The tolerance is absolute, so for the half-texel offsets of about
// 0.001 checked below it allows an error of about one percent.
void ExpectVectorNear(const Vector4f& actual, const Vector4f& expected, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

using ShadowSetupTest = CameraQualityTest;

// The casters that the light's caster culling and collection find in the camera's view, in address
// order; the caster bounds grown by them.
std::vector<const BaseRenderer*> CastersOf(Camera& camera, Light& light, MinMaxAABB& bounds, size_t& partCount,
                                           bool excludeLightmapped = false) {
    // Runs before the cull, so that the culling works from the renderers as the test has just
    // placed them.
    Renderer::UpdateAllRenderers();
    CullResults results;
    // The cull has to come first: it fills the shadow set-up and the node lists that both steps of
    // the light's own culling read below.
    camera.Cull(results);
    ActiveLight active;
    active.light = &light;
    active.type = light.GetType();
    ShadowCasterNodeLists lists;
    // The light's culling starts from the camera's node lists and narrows them to casters; the
    // collection then turns what is left into one entry per caster and a separate list of the
    // parts to draw.
    lists.lists = results.lists;
    CullShadowCastersForLight(active, results.shadowSetup, excludeLightmapped, lists);
    std::vector<ShadowCasterEntry> casters;
    std::vector<ShadowCasterPart> parts;
    CollectShadowCasters(light, results.shadowSetup, lists, bounds, casters, parts);
    partCount = parts.size();
    std::vector<const BaseRenderer*> found;
    for (const ShadowCasterEntry& caster : casters) found.push_back(caster.renderer);
    // The order in which casters are collected is not under test, so both sides are compared
    // sorted by address. Duplicates are kept on purpose: a caster collected twice makes the lists
    // differ.
    std::sort(found.begin(), found.end());
    return found;
}

// Takes its list by value and so leaves the caller's in the order it was written; it sorts the way
// CastersOf does, without which equal sets would compare unequal.
std::vector<const BaseRenderer*> Sorted(std::vector<const BaseRenderer*> renderers) {
    std::sort(renderers.begin(), renderers.end());
    return renderers;
}

// The camera stands at (0, 0, -5) looking along +z.
TEST_F(ShadowSetupTest, TheFadeSphereAndTheReceiversFadeValuesFollowTheCameraAndTheShadowDistance) {
    Camera& camera = MakeCamera(false);
    Level().shadowProjection = 1;
    Level().shadowDistance = 50.0f;
    camera.SetFov(60.0f);
    Vector3f centre;
    float radius = 0.0f;
    ASSERT_TRUE(ComputeShadowFadeSphere(camera, centre, radius));
    // f = 0.4 (1 - 60 / 180) = 0.26667: 13.33 ahead, radius 36.67.
    EXPECT_NEAR(centre.z, -5.0f + 13.3333f, 1e-3f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    // Centre and radius belong together: 13.33 + 36.67 = 50, so the sphere's far end lies exactly
    // at the shadow distance ahead of the camera.
    EXPECT_NEAR(radius, 36.6667f, 1e-3f);

    // The expected data, traced for far 200 and distance 100: x is one less the strength, y is the
    // far plane over the distance (200 / 100 = 2), z is one over the 20 units of the ramp (0.05),
    // and w is where the ramp starts, negated and scaled: -(100 - 20) x 0.05 = -4. With stable fit
    // the sphere's radius, 100 x (1 - 0.26667) = 73.33, takes the distance's place in w but not in
    // y.
    const struct {
        const char* name;
        int projection;
        float strength, far, distance;
        Vector4f data;
        float type;
    } cases[] = {
        {"close fit", 0, 1.0f, 200.0f, 100.0f, Vector4f(0.0f, 2.0f, 0.05f, -4.0f), 0.0f},
        {"half strength", 0, 0.5f, 200.0f, 100.0f, Vector4f(0.5f, 2.0f, 0.05f, -4.0f), 0.0f},
        // The far plane caps the distance: 1, ramp over the last 20 units.
        {"range past the far plane", 0, 1.0f, 100.0f, 300.0f, Vector4f(0.0f, 1.0f, 0.05f, -4.0f), 0.0f},
        // Stable fit with field of view 60 and distance 100: fade to radius 73.33 over 20.
        {"stable fit", 1, 1.0f, 200.0f, 100.0f, Vector4f(0.0f, 2.0f, 0.05f, -(73.3333f - 20.0f) * 0.05f), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level().shadowProjection = c.projection;
        Level().shadowDistance = c.distance;
        camera.SetFar(c.far);
        Vector4f data, fade;
        // The return value says whether the fade is measured from a sphere, which has to agree
        // with the type stored in fade.w: true and 1 for stable fit, false and 0 for close fit.
        EXPECT_EQ(ComputeShadowFadeParams(camera, c.strength, data, fade), c.type != 0.0f);
        EXPECT_NEAR(data.x, c.data.x, 1e-5f);
        EXPECT_NEAR(data.y, c.data.y, 1e-5f);
        EXPECT_NEAR(data.z, c.data.z, 1e-5f);
        EXPECT_NEAR(data.w, c.data.w, 1e-3f);
        EXPECT_EQ(fade.w, c.type);
    }
}

// Checks the set-up that the camera's cull leaves in its results, which the light's caster culling
// reads later, and the range test built on it.
TEST_F(ShadowSetupTest, TheCamerasShadowRangeEndsItsPlanesAndBoundsWhatReceives) {
    Camera& camera = MakeCamera(false);
    Level().shadowProjection = 0;
    Level().shadowDistance = 10.0f;
    CullResults results;
    camera.Cull(results);
    const CameraShadowSetup& setup = results.shadowSetup;
    // The range is the shadow distance here, as 10 lies well within the camera's far plane; close
    // fit also means that no fade sphere is used.
    EXPECT_FLOAT_EQ(setup.shadowRange, 10.0f);
    EXPECT_FALSE(setup.useFadeSphere);
    EXPECT_NEAR(setup.viewDirection.z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(setup.viewportWidth, float(kBackBufferSize));
    // The far plane sits 10 units ahead of the eye at z -5.
    const Plane& far = setup.shadowCullPlanes[5];
    // Plane 5 is the far one, moved in from the camera's own far plane to the shadow range: -5 +
    // 10 = 5, so a point at z 5 lies on it.
    EXPECT_NEAR(far.GetDistanceToPoint(Vector3f(0, 0, 5)), 0.0f, 1e-4f);
    // The boxes reach at most half a unit from their centres. The one at 4.5 therefore ends by z
    // 5, inside the range; the one at 6 begins at 5.5 or later, past the far plane; the one at -6
    // ends at -5.5 or earlier, behind the eye at -5.
    const struct {
        float z;
        bool inRange;
    } boxes[] = {{0.0f, true}, {4.5f, true}, {6.0f, false}, {-6.0f, false}};
    for (const auto& b : boxes)
        EXPECT_EQ(IsInShadowRange(setup, AABB(Vector3f(0, 0, b.z), Vector3f(0.5f, 0.5f, 0.5f))), b.inRange) << b.z;
}

// The size is worked out from plain inputs, with no camera or device, so each row can set memory
// and limits freely. The lower-bound row: (int)(4 x 3.8) = 15 goes up to 16, shifted by 3 gives 2,
// and the result is raised to 32. That bound is the directional light's; the small spot row ends
// at 16.
TEST(ShadowMapSize, FollowsTheViewportTheLightsRectangleTheResolutionAndTheDeviceLimits) {
    const struct {
        const char* name;
        int type;
        float width, height, rect;
        int shift;
        float memory;
        int limit, expected;
    } cases[] = {
        // (int)(1024 x 3.8) = 3891 -> 4096, then capped by memory and the device's limit.
        {"directional, very high", kLightDirectional, 1024, 768, 1, 0, 512, 8192, 4096},
        {"directional, very high, little memory", kLightDirectional, 1024, 768, 1, 0, 256, 8192, 2048},
        {"directional, very high, device limit", kLightDirectional, 1024, 768, 1, 0, 512, 2048, 2048},
        // (int)(320 x 3.8) = 1216 -> 2048, shifted by 3.
        {"directional, low", kLightDirectional, 320, 200, 1, 3, 512, 8192, 256},
        {"directional, lower bound", kLightDirectional, 4, 4, 1, 3, 512, 8192, 32},
        {"spot covering 5 %", kLightSpot, 64, 64, 0.05f, 0, 512, 8192, 16},
        {"spot, whole view", kLightSpot, 300, 200, 1, 0, 512, 8192, 1024},
        {"point, whole view, little memory", kLightPoint, 800, 600, 1, 0, 256, 8192, 512},
        {"area", kLightArea, 800, 600, 1, 0, 512, 8192, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowMapSizeInputs in;
        in.lightType = c.type;
        in.viewportWidth = c.width;
        in.viewportHeight = c.height;
        // One figure gives both sides of the light's rectangle: 1 is the whole view, 0.05 a
        // twentieth of each side.
        in.lightRectWidth = in.lightRectHeight = c.rect;
        in.resolutionShift = c.shift;
        in.videoMemoryMB = c.memory;
        // The flat and the cube limit get the same value, so a row holds for whichever of them its
        // light kind is measured against.
        in.renderTextureSizeLimit = in.cubeMapSizeLimit = c.limit;
        EXPECT_EQ(ComputeShadowMapSize(in), c.expected);
    }
}

// A colour map with a 16-bit depth buffer: 6 bytes a texel.
int ColorMapKB(int width, int height, const void*) {
    // The division drops part kilobytes, which the smallest cases rest on: 16 x 16 x 6 = 1536
    // bytes count as 1 KB and 8 x 8 x 6 = 384 bytes as 0. The unused last parameter is the
    // caller's context pointer, null in this test.
    return RenderTexture::ComputeMemorySize(width, height, 1, kRTFormatARGB32, kRTDepth16, kTexDim2D, false, 1) / 1024;
}

// A map has to stay below the budget, as equal is not enough: 1 KB against a budget of 1 is
// halved, and 0 KB against a budget of 0 is halved again and then refused.
TEST(ShadowMapMemory, HalvesTheMapUntilItFitsAndRefusesOneBelowFiveTexels) {
    const struct {
        const char* name;
        int size, budget, expected;
        bool fits;
    } cases[] = {
        {"fits at once", 256, 1000, 256, true},       // 384 KB
        {"halved twice", 256, 30, 64, true},          // 384, 96, 24 KB
        // 16 x 16 holds 1 KB, 8 x 8 none: halved to 8 and stops there, above the lower bound.
        {"16 halved to 8", 16, 1, 8, true},
        // 8 was below 10 before the halving: 4 and refused.
        {"nothing fits", 16, 0, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are passed in and written back. After a refusal they hold the last size
        // reached (4 in the last row), so a caller must go by the returned flag and not by the
        // size.
        int width = c.size, height = c.size;
        EXPECT_EQ(FitShadowMapToMemory(width, height, c.budget, ColorMapKB, nullptr), c.fits);
        EXPECT_EQ(width, c.expected);
        EXPECT_EQ(height, c.expected);
    }
}

// Each split is twice as long as the one before. From 1 to 151 there are 150 units: four splits
// share them as 10, 20, 40 and 80, two as 50 and 100. A ratio is the distance past the start over
// the whole length, so the first of four ends at 10 / 150 = 1/15.
TEST(ShadowSplits, SeriesForOneTwoAndFourSplits) {
    const struct {
        int count;
        float distances[5];
        float ratios[5];
    } cases[] = {
        {4, {1, 11, 31, 71, 151}, {0, 1.0f / 15.0f, 0.2f, 7.0f / 15.0f, 1}},
        {2, {1, 51, 151}, {0, 1.0f / 3.0f, 1}},
        {1, {1, 151}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Five entries hold the ends of four splits, the largest count here. Fewer splits are
        // checked up to their own count + 1 entries only, since the arrays start without values
        // and nothing here expects the rest to be written.
        float distances[5], ratios[5];
        ComputeShadowSplits(1.0f, 151.0f, c.count, distances, ratios);
        for (int i = 0; i <= c.count; ++i) {
            EXPECT_NEAR(distances[i], c.distances[i], 1e-3f) << i;
            EXPECT_NEAR(ratios[i], c.ratios[i], 1e-6f) << i;
        }
    }
}

TEST_F(ShadowSetupTest, ALightsShadowResolutionIsItsOwnOrTheQualityLevelsClampedIntoLowToVeryHigh) {
    Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    // A level of 2 differs from both ends of the range, so a result of 2 can only come from the
    // quality level and not from a clamp.
    Level().shadowResolution = 2;
    const struct {
        // Of the negative values tried, just -1 stands for the quality level's resolution. -4 is
        // taken as the light's own value and clamped to 0, as 7 is clamped down to 3.
        int stored, expected;
    } cases[] = {{-1, 2}, {0, 0}, {3, 3}, {7, 3}, {-4, 0}};
    for (const auto& c : cases) {
        ShadowSettings shadows = light.GetShadows();
        shadows.m_Resolution = c.stored;
        light.SetShadows(shadows);
        EXPECT_EQ(light.GetShadowResolution(), c.expected) << c.stored;
    }
    // A quality level's stored value past very high clamps the same way.
    Level().shadowResolution = 9;
    // The light has to be put back to -1 first: the last case left -4 in it, which would hide the
    // quality level's value.
    ShadowSettings shadows = light.GetShadows();
    shadows.m_Resolution = -1;
    light.SetShadows(shadows);
    EXPECT_EQ(light.GetShadowResolution(), 3);
}

// The factor is the window's area over that of 640 x 480, held between 1 and 2: 480000 / 307200 =
// 1.5625 for 800 x 600. The 320 x 480 window would give 0.5 and is raised to 1; 2048 x 1536 would
// give 10.24 and is cut to 2.
TEST(ShadowBlurScreenFactor, GrowsWithTheWindowAreaFromOneToTwo) {
    const struct {
        int width, height;
        float factor;
    } cases[] = {{320, 480, 1.0f}, {640, 480, 1.0f}, {800, 600, 1.5625f}, {2048, 1536, 2.0f}};
    for (const auto& c : cases) EXPECT_NEAR(ShadowBlurScreenFactor(c.width, c.height), c.factor, 1e-4f) << c.width;
}

TEST_F(ShadowSetupTest, ReceiversTakeTheMapsTexelOffsetsTheMatrixAndTheFadeValues) {
    Camera& camera = MakeCamera(false);
    Level().shadowProjection = 0;
    Level().shadowDistance = 100.0f;
    camera.SetFar(200.0f);
    Light& light = MakeLight(kLightPoint, Vector3f(1, 2, 3), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    light.SetRange(4.0f);
    RenderTexture& map = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemDefault, kCreateDefault));
    // Width and height differ so that swapped texel sizes show up in the offsets: half a texel is
    // 0.5 / 512 across but 0.5 / 256 down.
    map.SetWidth(512);
    map.SetHeight(256);
    Matrix4x4f matrix;
    matrix.SetTranslate(Vector3f(7, 8, 9));
    // A reference to the device's own values, so each read below sees what the latest set-up call
    // wrote.
    const BuiltinShaderParamValues& values = GetGfxDevice().GetBuiltinParamValues();
    // The pass with true comes second, so the zeros in z and w have to overwrite the fade values
    // that the first pass left behind.
    for (const bool zeroFadeZW : {false, true}) {
        SCOPED_TRACE(zeroFadeZW);
        SetupShadowReceiverParams(camera, light, map, matrix, zeroFadeZW);
        const Vector4f expected[4] = {Vector4f(-0.5f / 512, -0.5f / 256, 0, 0), Vector4f(0.5f / 512, -0.5f / 256, 0, 0),
                                      Vector4f(-0.5f / 512, 0.5f / 256, 0, 0), Vector4f(0.5f / 512, 0.5f / 256, 0, 0)};
        for (int i = 0; i < 4; ++i) {
            const std::string name = "_ShadowOffsets" + std::to_string(i);
            ExpectVectorNear(values.GetVectorParam(BuiltinVectorIndex(name.c_str())), expected[i], name.c_str());
        }
        // Compared exactly, because the matrix is handed through and not computed.
        EXPECT_EQ(values.GetMatrixParam(BuiltinMatrixIndex("_World2Shadow")).GetPosition(), Vector3f(7, 8, 9));
        // The light's position with one over its range in w: 1 / 4 = 0.25.
        ExpectVectorNear(values.GetVectorParam(BuiltinVectorIndex("_LightPositionRange")), Vector4f(1, 2, 3, 0.25f),
                         "_LightPositionRange");
        // The lightmap fade keeps its ramp in both passes; the flag clears z and w of
        // _LightShadowData alone. The figures are those of the fade test above for far 200 and
        // distance 100.
        ExpectVectorNear(values.GetVectorParam(BuiltinVectorIndex("orvex_LightmapFade")), Vector4f(0, 2, 0.05f, -4),
                         "orvex_LightmapFade");
        ExpectVectorNear(values.GetVectorParam(BuiltinVectorIndex("_LightShadowData")),
                         zeroFadeZW ? Vector4f(0, 2, 0, 0) : Vector4f(0, 2, 0.05f, -4), "_LightShadowData");
    }
    // The test produced the map itself and so destroys it itself.
    Object::DestroySingleObject(&map);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// The camera at (0, 0, -5) sees quads at z -1..3; which of them the light's caster culling and
// collection keep, with and without lightmapped casters.
TEST_F(ShadowSetupTest, CasterCullingKeepsRenderersThatCastWithinTheirLayersDistanceAndInFrontOfASpotLight) {
    // The distance of 20 reaches from z -5 to 15, so no quad is dropped for lying past the shadow
    // range; what is missing from a row is missing for its own reason.
    Level().shadowProjection = 0;
    Level().shadowDistance = 20.0f;
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& quad = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    Camera& camera = MakeCamera(false);
    // A zero entry sets no limit for its layer. The quads in layers 8 and 9 stand at the same
    // place, 8 units from the camera: layer 8 has no limit and its quad is kept, layer 9 ends at 3
    // and its quad casts for no light.
    float distances[32] = {};
    distances[9] = 3.0f;
    camera.SetLayerCullDistances(distances);
    MeshRenderer& plain = MakeRenderer(quad, material, Vector3f(0, 0, 3));
    MeshRenderer& notCasting = MakeRenderer(quad, material, Vector3f(0, 0, 2));
    notCasting.SetCastShadows(false);
    MeshRenderer& unlimitedLayer = MakeRenderer(quad, material, Vector3f(0, 0, 3), 8);
    MeshRenderer& limitedLayer = MakeRenderer(quad, material, Vector3f(0, 0, 3), 9);
    // 4 units ahead of the camera and so in its view, but a unit behind the spot light at z 0. The
    // point light at the same position keeps it, as it reaches 10 units in every direction.
    MeshRenderer& behindTheSpot = MakeRenderer(quad, material, Vector3f(0, 0, -1));
    MeshRenderer& lightmapped = MakeRenderer(quad, material, Vector3f(0, 1, 3));
    // A lightmap index of 0 is a real one and makes the renderer count as lightmapped, so the row
    // that excludes such casters drops it.
    lightmapped.SetLightmapIndexChecked(0);
    const struct {
        const char* name;
        int type;
        Vector3f position;
        bool excludeLightmapped;
        std::vector<const BaseRenderer*> casters;
    } cases[] = {
        {"directional", kLightDirectional, Vector3f(0, 0, -10), false, {&plain, &unlimitedLayer, &behindTheSpot, &lightmapped}},
        {"directional without lightmapped casters", kLightDirectional, Vector3f(0, 0, -10), true,
         {&plain, &unlimitedLayer, &behindTheSpot}},
        {"spot at z 0 looking along +z", kLightSpot, Vector3f(0, 0, 0), false, {&plain, &unlimitedLayer, &lightmapped}},
        {"point at z 0", kLightPoint, Vector3f(0, 0, 0), false, {&plain, &unlimitedLayer, &behindTheSpot, &lightmapped}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Light& light = MakeLight(c.type, c.position, Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        light.SetSpotAngle(60.0f);
        light.SetRange(10.0f);
        light.TransformChanged();
        MinMaxAABB bounds;
        size_t parts = 0;
        const std::vector<const BaseRenderer*> found = CastersOf(camera, light, bounds, parts, c.excludeLightmapped);
        EXPECT_EQ(found, Sorted(c.casters));
        // One part each: the shadow-caster pass of "Diffuse".
        EXPECT_EQ(parts, found.size());
        // Directional casters within the shadow range make up the caster bounds.
        EXPECT_EQ(bounds.IsValid(), c.type == kLightDirectional);
        // Keeps one light enabled at a time, so that the next case culls with its own light alone.
        light.SetEnabled(false);
    }
    (void)limitedLayer;
}

// A renderer whose bounds are no number casts for no light, as it is in no camera's view.
TEST_F(ShadowSetupTest, ARendererWhoseBoundsAreNoNumberCastsNoShadow) {
    Level().shadowProjection = 0;
    Level().shadowDistance = 20.0f;
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& quad = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    // The bounds belong to the mesh, so the broken ones need a mesh of their own; sharing the quad
    // would break the plain caster too.
    Mesh& broken = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One component is enough. Every ordered comparison with no number is false, so a test that
    // drops a box when its distance is below a limit would let this one through.
    broken.SetBounds(AABB(Vector3f(0, nan, 0), Vector3f(1, 1, 1)));
    Camera& camera = MakeCamera(false);
    MeshRenderer& plain = MakeRenderer(quad, material, Vector3f(0, 0, 3));
    MakeRenderer(broken, material, Vector3f(0, 0, 3));
    for (const int type : {kLightDirectional, kLightSpot, kLightPoint}) {
        SCOPED_TRACE(type);
        Light& light = MakeLight(type, Vector3f(0, 0, 0), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
        light.SetSpotAngle(60.0f);
        light.SetRange(10.0f);
        light.TransformChanged();
        MinMaxAABB bounds;
        size_t parts = 0;
        // The plain quad at z 3 lies in the reach of all three kinds, so the list also shows that
        // the broken renderer does not take a good one away with it.
        EXPECT_EQ(CastersOf(camera, light, bounds, parts), std::vector<const BaseRenderer*>{&plain});
        light.SetEnabled(false);
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// With the scene's occlusion data the directional light's candidates come from the occlusion
// kit: its static and dynamic renderers go back to their own lists and cull as without it (the
// renderer far to the side falls outside the volume either way).
TEST_F(ShadowSetupTest, ADirectionalLightsCastersThroughTheOcclusionDataAreTheSameAsWithoutIt) {
    Level().shadowProjection = 0;
    Level().shadowDistance = 20.0f;
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& quad = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    Camera& camera = MakeCamera(false);
    MeshRenderer& staticCaster = MakeRenderer(quad, material, Vector3f(0, 0, 3));
    // In the occlusion data like the static caster, but not casting: coming from the occlusion kit
    // must not let it past the casting test.
    MeshRenderer& staticNotCasting = MakeRenderer(quad, material, Vector3f(1, 0, 3));
    staticNotCasting.SetCastShadows(false);
    MeshRenderer& dynamicCaster = MakeRenderer(quad, material, Vector3f(-1, 0, 2));
    MeshRenderer& outside = MakeRenderer(quad, material, Vector3f(40, 0, 3));
    // Shining straight down: the casters' volume is the view's bottom plane pulled up along the light.
    Light& light = MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.70710678f, 0.0f, 0.0f, 0.70710678f),
                             ColorRGBAf(1, 1, 1, 1));
    // The entries below copy the renderers' world bounds, which have to be up to date by then.
    Renderer::UpdateAllRenderers();
    auto* settings = static_cast<SceneSettings*>(Object::Produce(kClassSceneSettings, 0, kMemDefault, kCreateDefault));
    // The second figure of an entry is the renderer's place in the array of objects filled below,
    // so both have to keep the same order.
    std::vector<OcclusionKit::Entry> entries = {{staticCaster.GetWorldAABB(), 0}, {staticNotCasting.GetWorldAABB(), 1}};
    ASSERT_TRUE(settings->SetOcclusionBytes(OcclusionKit::WriteData(entries, {})));
    settings->GetPVSObjectsArray().push_back(&staticCaster);
    settings->GetPVSObjectsArray().push_back(&staticNotCasting);
    // Applying the data takes no argument, so the settings have to be the current ones before the
    // scene is told to do so.
    SetManagerPtrInContext(kSceneSettingsIndex, settings);
    RendererScene& scene = GetRendererScene();
    // With the data first and without it after, so the second pass also shows that clearing leaves
    // no renderer behind in the static list.
    for (const bool occlusion : {true, false}) {
        SCOPED_TRACE(occlusion);
        if (occlusion) scene.ApplyOcclusionData();
        else scene.ClearOcclusionData();
        // Shows that the data really took effect; otherwise both passes could run the same way and
        // their agreement would mean nothing.
        ASSERT_EQ(scene.GetStaticNodeCount(), occlusion ? 2 : 0);
        MinMaxAABB bounds;
        size_t parts = 0;
        EXPECT_EQ(CastersOf(camera, light, bounds, parts), Sorted({&staticCaster, &dynamicCaster}));
    }
    // Taken out of the context before it is destroyed, so that the context is not left pointing at
    // a freed object.
    SetManagerPtrInContext(kSceneSettingsIndex, nullptr);
    Object::DestroySingleObject(settings);
    (void)outside;
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// Exactly one of the four shadow kinds at a time, with soft, split spheres and native sampling as
// the light, the quality level and the device have them.
TEST_F(ShadowSetupTest, ShadowKeywordsFollowTheLightTheScreenSpaceFlagAndTheDevice) {
    // The helper below joins the enabled names in this order, so the expected strings have to list
    // theirs in it too.
    const char* const names[] = {"SHADOWS_OFF", "SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE",
                                 "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE"};
    auto enabled = [&] {
        std::string on;
        for (const char* name : names)
            if (g_ShaderKeywords.IsEnabled(ShaderKeywords::Create(name))) on += std::string(on.empty() ? "" : " ") + name;
        return on;
    };
    // Depends on the device the test runs on, so the table holds with and without native shadow
    // maps. The point light's row leaves it out in both cases.
    const std::string native = DeviceHasNativeShadowMaps() ? " SHADOWS_NATIVE" : "";
    // The spot and point rows run with projection 1 as well, which shows that split spheres need a
    // directional light and not just the quality level's stable fit.
    const struct {
        const char* name;
        int type, shadowType;
        bool screenSpace, softAllowed;
        int projection;
        std::string expected;
    } cases[] = {
        {"spot, hard", kLightSpot, 1, false, true, 1, "SHADOWS_DEPTH" + native},
        {"spot, soft", kLightSpot, 2, false, true, 1, "SHADOWS_DEPTH SHADOWS_SOFT" + native},
        {"spot, soft refused", kLightSpot, 2, false, false, 1, "SHADOWS_DEPTH" + native},
        {"point, soft", kLightPoint, 2, false, true, 1, "SHADOWS_CUBE SHADOWS_SOFT"},
        {"directional, stable fit", kLightDirectional, 1, false, true, 1, "SHADOWS_DEPTH SHADOWS_SPLIT_SPHERES" + native},
        {"directional, close fit", kLightDirectional, 1, false, true, 0, "SHADOWS_DEPTH" + native},
        {"directional, screen space", kLightDirectional, 2, true, true, 0, "SHADOWS_SCREEN SHADOWS_SOFT" + native},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Level().shadowProjection = c.projection;
        // Each case starts from the unshadowed state, so nothing is carried over from the one
        // before, and the selection itself has to turn SHADOWS_OFF off.
        SetNoShadowKeywords();
        EXPECT_EQ(enabled(), "SHADOWS_OFF");
        SelectShadowKeywords(c.type, c.shadowType, c.screenSpace, c.softAllowed);
        EXPECT_EQ(enabled(), c.expected);
    }
    // The keywords are global, so without this the last case's would stay on for whatever draws
    // next.
    SetNoShadowKeywords();
}

}}  // namespace ::ORVEX_FILE_ID
