// Frames drawn by cameras through the render manager into the 64x64 back buffer: an unlit quad
// and the camera's culling mask, a pair of quads lit by a directional light, a point light and
// the ambient colour (also through the built-in forward diffuse shader, with fog), the skybox, and
// the levels of a LOD group by camera distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Device/UserDefaults.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RendererSceneFrame.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderLoops/ReplacementRendering.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/ClearTarget.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Serialize/CloneObject.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/Shaders/Quillet/RuntimeShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// One pass's programs for both devices, from ES 2.0 style text: the ES 3.0 variant renames
// attributes, varyings and the fragment output.
std::string Programs(const std::string& varyings, const std::string& vertex, const std::string& fragment) {
    auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string gles = "varying " + varyings + "\n#ifdef VERTEX\n" + vertex + "\n#endif\n#ifdef FRAGMENT\n" +
                             fragment + "\n#endif\n";
    std::string vertex3 = replaceAll(replaceAll(vertex, "attribute ", "in "), "varying ", "out ");
    std::string fragment3 = replaceAll(fragment, "gl_FragColor", "_glesFragColor");
    const std::string gles3 = "#version 300 es\n#ifdef VERTEX\nout " + varyings + "\n" + vertex3 +
                              "\n#endif\n#ifdef FRAGMENT\nin " + varyings + "\nout lowp vec4 _glesFragColor;\n" +
                              fragment3 + "\n#endif\n";
    return "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n" + gles + "\" } SubProgram \"gles3 \" { \"!!GLES3\n" +
           gles3 + "\" } }";
}

const std::string kUnlitShader = "Shader \"Test/Unlit\" { Properties { _Color (\"Color\", Color) = (0, 1, 0, 1) }\n"
                                 "SubShader { Pass { Cull Off\n" +
                                 Programs("lowp float v_Unused;",
                                          "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                                          "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Unused = 0.0; }",
                                          "uniform lowp vec4 _Color; void main() { gl_FragColor = _Color; }") +
                                 " } } }";

const char* const kLitVertexInputs =
    "attribute vec4 _glesVertex; attribute vec3 _glesNormal; uniform mat4 glstate_matrix_mvp;\n"
    "uniform mat4 _Object2World; uniform vec4 _WorldSpaceLightPos0; uniform vec4 _LightColor0;\n";

// Base pass: ambient plus the main directional light; additive pass: one point light.
const std::string kLitShader =
    "Shader \"Test/ForwardLit\" { SubShader {\nPass { Tags { \"LIGHTMODE\" = \"FORWARDBASE\" } Cull Off\n" +
    Programs("lowp vec3 v_Color;",
             std::string(kLitVertexInputs) +
                 "uniform vec4 glstate_lightmodel_ambient;\nvoid main() { gl_Position = glstate_matrix_mvp * _glesVertex;\n"
                 "vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
                 "v_Color = glstate_lightmodel_ambient.rgb * 2.0 + _LightColor0.rgb * max(0.0, dot(n, _WorldSpaceLightPos0.xyz)); }",
             "void main() { gl_FragColor = vec4(v_Color, 1.0); }") +
    " }\nPass { Tags { \"LIGHTMODE\" = \"FORWARDADD\" } Cull Off Blend One One ZWrite Off ZTest LEqual\n" +
    Programs("lowp vec3 v_Color;",
             std::string(kLitVertexInputs) +
                 "void main() { gl_Position = glstate_matrix_mvp * _glesVertex;\nvec3 p = (_Object2World * _glesVertex).xyz;\n"
                 "vec3 n = normalize((_Object2World * vec4(_glesNormal, 0.0)).xyz);\n"
                 "v_Color = _LightColor0.rgb * max(0.0, dot(n, normalize(_WorldSpaceLightPos0.xyz - p))); }",
             "void main() { gl_FragColor = vec4(v_Color, 1.0); }") +
    " } } }";



TEST_F(CameraDrawingTest, AScreenCameraDrawsAnUnlitMeshAndItsCullingMaskHidesOtherLayers) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MakeRenderer(mesh, material, Vector3f(1, 0, 0), 8);
    Camera& camera = MakeCamera(true);

    RenderFrame();
    // Ortho size 2 over 64 pixels: x in -2..2 maps to 0..64, the quads cover 16..48.
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(4, 32), 0, 0, 0, 255));

    camera.SetCullingMask(~(1u << 8));
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 0, 0, 255));
}

// The camera stands at (0, 0, -5) looking along +z whatever scales it, its parent or a rotated
// parent carry: the 2x2 quad at the origin covers the same pixels as for an unscaled camera, and the
// ray and the world point of every pixel of the middle row meet the quad exactly where it is drawn.
TEST_F(CameraDrawingTest, ACamerasScaleAndItsParentsLeaveWhatItDrawsAndWhereItsPixelsLeadAsWithoutThem) {
    Material* material = MakeMaterial(kUnlitShader);
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}, {0.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    const struct {
        const char* name;
        Vector3f parentScale, parentEuler, scale;
    } placements[] = {
        {"plain", Vector3f(1, 1, 1), Vector3f(), Vector3f(1, 1, 1)},
        {"under a UI root", Vector3f(1, 1, 1) / 32.0f, Vector3f(), Vector3f(1, 1, 1)},
        {"own non-uniform scale", Vector3f(1, 1, 1), Vector3f(), Vector3f(3, 0.5f, 2)},
        {"under a rotated, non-uniformly scaled parent", Vector3f(2, 0.5f, 3), Vector3f(0, 40, 10), Vector3f(1, 1, 1)},
    };
    // Ortho size 2 over 64 pixels: x in -1..1 covers 16..48; a 60-degree view 5 units away: 21..43.
    const struct {
        bool orthographic;
        int firstCovered, pastCovered;
    } views[] = {{true, 16, 48}, {false, 21, 43}};
    for (const auto& placement : placements)
        for (const auto& view : views) {
            SCOPED_TRACE(testing::Message() << placement.name << (view.orthographic ? ", orthographic" : ", perspective"));
            GameObject& parent = *CreateGameObject("Parent", "Transform", nullptr);
            m_Objects.push_back(&parent);
            parent.GetTransformPtr()->SetLocalEulerAngles(placement.parentEuler);
            parent.GetTransformPtr()->SetLocalScale(placement.parentScale);
            Camera& camera = MakeCamera(view.orthographic);
            Transform& transform = *camera.GetGameObject().GetTransformPtr();
            transform.SetParent(parent.GetTransformPtr());
            transform.SetLocalScale(placement.scale);
            transform.SetPositionAndRotation(Vector3f(0, 0, -5), Quaternionf());
            RenderFrame();
            for (int x = 2; x < kBackBufferSize; x += 4) {
                SCOPED_TRACE(x);
                const bool covered = x >= view.firstCovered && x < view.pastCovered;
                EXPECT_TRUE(PixelNear(ReadPixel(x, 32), 0, covered ? 255 : 0, 0, 255));
                const Vector3f pixel(float(x) + 0.5f, 32.5f, 0.0f);
                const Ray ray = camera.ScreenPointToRay(pixel);
                const Vector3f hit = ray.origin - ray.direction * (ray.origin.z / ray.direction.z);
                const Vector3f onQuad = camera.ScreenToWorldPoint(Vector3f(pixel.x, pixel.y, 5.0f));
                EXPECT_NEAR(onQuad.x, hit.x, 1e-3f);
                EXPECT_NEAR(onQuad.z, 0.0f, 1e-3f);
                EXPECT_NEAR(hit.y, 0.0f, 0.1f);
                EXPECT_EQ(std::fabs(hit.x) < 1.0f, covered);
            }
            camera.SetEnabled(false);
        }
}

// An unlit shader drawing `color` (GLSL), with a "RenderType" tag on its sub-shader when given one.
std::string TaggedUnlitShader(const std::string& name, const std::string& color, const std::string& renderType) {
    const std::string tags = renderType.empty() ? "" : "Tags { \"RenderType\" = \"" + renderType + "\" }\n";
    return "Shader \"" + name + "\" { SubShader { " + tags + "Pass { Cull Off\n" +
           Programs("lowp float v_Unused;",
                    "attribute vec4 _glesVertex; uniform mat4 glstate_matrix_mvp;\n"
                    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; v_Unused = 0.0; }",
                    "void main() { gl_FragColor = " + color + "; }") +
           " } } }";
}

const std::string kTaggedOpaqueShader = TaggedUnlitShader("Test/OpaqueGreen", "vec4(0.0, 1.0, 0.0, 1.0)", "Opaque");

TEST_F(CameraDrawingTest, AReplacementShaderDrawsOnlyMaterialsWhoseTagValueItHas) {
    const std::string green = "vec4(0.0, 1.0, 0.0, 1.0)";
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, MakeMaterial(TaggedUnlitShader("Test/OpaqueGreen", green, "Opaque")), Vector3f(0, 0, 0));
    MakeRenderer(mesh, MakeMaterial(TaggedUnlitShader("Test/UntaggedGreen", green, "")), Vector3f(1, 0, 0));
    MakeRenderer(mesh, MakeMaterial(TaggedUnlitShader("Test/CutoutGreen", green, "TransparentCutout")), Vector3f(-1, 0, 0));
    Shader* replacement =
        MakeMaterial(TaggedUnlitShader("Test/OpaqueRed", "vec4(1.0, 0.0, 0.0, 1.0)", "Opaque"))->GetShader();
    Camera& camera = MakeCamera(true);
    camera.SetEnabled(false);

    // Ortho size 2 over 64 pixels: the quads at -1, 0 and 1 cover 0..16, 16..32 and 32..48.
    camera.StandaloneRender(kRenderFlagSetTarget, replacement, Quillet::GetShaderTagID("RenderType"), false);
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 255, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(8, 32), 0, 0, 0, 255));
    // An empty tag draws everything with the replacement's first sub-shader.
    camera.StandaloneRender(kRenderFlagSetTarget, replacement, Quillet::GetShaderTagID(""), true);
    for (int x : {8, 24, 40}) EXPECT_TRUE(PixelNear(ReadPixel(x, 32), 255, 0, 0, 255)) << x;
    // Without one, each material's own shader.
    camera.StandaloneRender(kRenderFlagSetTarget, nullptr, Quillet::GetShaderTagID(""), true);
    for (int x : {8, 24, 40}) EXPECT_TRUE(PixelNear(ReadPixel(x, 32), 0, 255, 0, 255)) << x;
}

TEST_F(CameraDrawingTest, SoftParticlesFollowTheDepthTextureModeAndMissingDepthShadersLeaveTheSceneAlone) {
    OrvexTest::TemporaryFolder folder;
    GetUserDefaults().Open(folder.Join("UserDefaults"));
    auto* quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
    quality->Reset();
    SetManagerPtrInContext(kQualitySettingsIndex, quality);
    // "Beautiful" turns soft particles on.
    quality->SetQualityLevel(4, false);
    Material* material = MakeMaterial(kUnlitShader);
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(true);
    const int softParticles = ShaderKeywords::Create("SOFTPARTICLES_ON");
    const bool depthRenderable = gGraphicsCaps.renderToTexture && gGraphicsCaps.renderableFormats[kRTFormatDepth];

    const struct {
        uint32_t mode;
        bool soft;
    } cases[] = {{0, false}, {1, depthRenderable}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        camera.SetDepthTextureMode(c.mode);
        g_ShaderKeywords.Enable(softParticles);
        CullResults results;
        camera.Cull(results);
        camera.RenderDepthTextures(results);
        EXPECT_EQ(g_ShaderKeywords.IsEnabled(softParticles), c.soft);
        // The script mapper names no depth shader here: the scene draws as it did.
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    }
    camera.SetDepthTextureMode(0);
    g_ShaderKeywords.Disable(softParticles);
    quality->SetQualityLevel(QualitySettings::kDefaultLevel, false);
    SetManagerPtrInContext(kQualitySettingsIndex, nullptr);
    Object::DestroySingleObject(quality);
    GetUserDefaults().Close();
}

// The pass takes its colour from the material's "_Color" alone (no programs), so only what the
// render loop writes into the material reaches the pixels.
const char* const kMaterialColorShader =
    "Shader \"Test/MaterialColor\" { Properties { _Color (\"Color\", Color) = (0, 1, 0, 1)\n"
    "_Unused (\"Unused\", Float) = 0.5 }\nSubShader { Pass { Cull Off Lighting Off Color [_Color] } } }";

// The block overrides the material for its own renderer only: another renderer sharing the
// material, and the material's own (saved) values, keep the material's colour.
TEST_F(CameraDrawingTest, ARenderersPropertyBlockColoursItsDrawThroughTheDeclaredPropertiesOfItsMaterial) {
    const int colorID = Quillet::FastPropertyName("_Color").index, unusedID = Quillet::FastPropertyName("_Unused").index;
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    Material* blocked = MakeMaterial(kMaterialColorShader);
    Material* plain = MakeMaterial(kMaterialColorShader);
    MeshRenderer& renderer = MakeRenderer(mesh, blocked, Vector3f(0, 0, 0));
    MakeRenderer(mesh, plain, Vector3f(1, 0, 0));
    MakeRenderer(mesh, blocked, Vector3f(-1, 0, 0));
    MaterialPropertyBlock block;
    block.AddColor(colorID, ColorRGBAf(1, 0, 0, 1));
    // Not used by any pass: the material keeps its own value.
    block.AddFloat(unusedID, 3.0f);
    renderer.SetPropertyBlock(block);
    MakeCamera(true);

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 255, 0, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 255, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(8, 32), 0, 255, 0, 255));
        EXPECT_EQ(blocked->GetColor(colorID), ColorRGBAf(0, 1, 0, 1));
        EXPECT_EQ(blocked->GetSavedProperties().m_Colors.at(colorID), ColorRGBAf(0, 1, 0, 1));
        EXPECT_FLOAT_EQ(blocked->GetFloat(unusedID), 0.5f);
        EXPECT_EQ(plain->GetColor(colorID), ColorRGBAf(0, 1, 0, 1));
    }
}

// Drawing the visible nodes with a replacement shader, as the depth textures do, reads the
// material's values with the renderer's block laid over them, for that renderer alone.
TEST_F(CameraDrawingTest, AReplacementShaderDrawsTheVisibleNodesWithTheirRenderersPropertyBlocks) {
    const int colorID = Quillet::FastPropertyName("_Color").index;
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    Material* shared = MakeMaterial(kMaterialColorShader);
    MeshRenderer& blocked = MakeRenderer(mesh, shared, Vector3f(0, 0, 0));
    MakeRenderer(mesh, shared, Vector3f(1, 0, 0));
    MaterialPropertyBlock block;
    block.AddColor(colorID, ColorRGBAf(1, 0, 0, 1));
    blocked.SetPropertyBlock(block);
    Shader* replacement = MakeMaterial(
        "Shader \"Test/ReplacementColor\" { Properties { _Color (\"Color\", Color) = (0, 0, 1, 1) }\n"
        "SubShader { Pass { Cull Off Lighting Off Color [_Color] } } }")->GetShader();
    Camera& camera = MakeCamera(true);
    Renderer::UpdateAllRenderers();
    GetRenderManager().SetCurrentCamera(&camera);

    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        CullResults results;
        camera.Cull(results);
        camera.SetupRender(kRenderFlagSetTarget);
        const float black[4] = {0, 0, 0, 1};
        ClearTarget(7u, black, 1.0f, 0);
        RenderWithReplacementShader(results.nodes, *replacement, Quillet::GetShaderTagID(""), true);
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 255, 0, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 0, 255, 0, 255));
        EXPECT_EQ(shared->GetColor(colorID), ColorRGBAf(0, 1, 0, 1));
    }
    GetRenderManager().SetCurrentCamera(nullptr);
}

TEST_F(CameraDrawingTest, TheBuiltInDepthShadersGiveACameraItsGlobalDepthAndDepthNormalsTextures) {
    if (!gGraphicsCaps.renderToTexture) GTEST_SKIP() << "no render textures";
    CreateRenderBufferManager();
    Shader* depth = MakeShader(FindBuiltinShaderText(kDepthTextureShaderResourceName));
    Shader* depthNormals = MakeShader(FindBuiltinShaderText(kDepthNormalsTextureShaderResourceName));
    ASSERT_TRUE(depth->IsSupported() && depthNormals->IsSupported());
    TestScriptMapper().AddShader(depth, depth->GetName());
    TestScriptMapper().AddShader(depthNormals, depthNormals->GetName());
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), MakeMaterial(kTaggedOpaqueShader), Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(true);
    const bool depthRenderable = gGraphicsCaps.renderableFormats[kRTFormatDepth];

    // Through the frame: both textures are published and the scene still draws.
    camera.SetDepthTextureMode(3);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    RenderTexture* depthTexture = GlobalRenderTexture("_CameraDepthTexture");
    if (depthRenderable) {
        ASSERT_NE(depthTexture, nullptr);
        EXPECT_EQ(depthTexture->GetColorFormat(), kRTFormatDepth);
    }
    ASSERT_NE(GlobalRenderTexture("_CameraDepthNormalsTexture"), nullptr);

    // The quad's texels: a normal along the view axis and a depth near zero; elsewhere the clear colour.
    camera.SetDepthTextureMode(2);
    CullResults results;
    camera.Cull(results);
    camera.RenderDepthTextures(results);
    RenderTexture* normals = GlobalRenderTexture("_CameraDepthNormalsTexture");
    ASSERT_NE(normals, nullptr);
    EXPECT_EQ(normals->GetColorFormat(), GetGfxDevice().GetDefaultRenderTextureFormat());
    RenderTexture::SetActive(normals);
    const std::array<int, 4> quad = ReadPixel(24, 32);
    EXPECT_NEAR(quad[0], 128, 3);
    EXPECT_NEAR(quad[1], 128, 3);
    EXPECT_LT(quad[2], 8);
    EXPECT_TRUE(PixelNear(ReadPixel(4, 32), 128, 128, 255, 255));
    RenderTexture::SetActive(nullptr);

    camera.SetDepthTextureMode(0);
    for (const char* name : {"_CameraDepthTexture", "_CameraDepthNormalsTexture"})
        Quillet::g_GlobalProperties->SetTexture(Quillet::FastPropertyName(name).index, nullptr);
    // The mapper finds nothing once the shaders are gone.
    DestroyTestObject(depth);
    DestroyTestObject(depthNormals);
    DestroyRenderBufferManager();
}

// A mesh queued for a camera that does not draw that frame (switched off, or of no view) goes with
// the frame's end like every queued mesh: the camera drawing again later shows only its own frame's.
TEST_F(CameraDrawingTest, AMeshQueuedForACameraThatDoesNotDrawGoesWithItsFrame) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    Camera& camera = MakeCamera(true);
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled ? "switched off" : "of no view");
        camera.SetEnabled(!disabled);
        camera.SetNormalizedViewportRect(disabled ? Rectf(0, 0, 1, 1) : Rectf(0, 0, 0, 1));
        for (int frame = 0; frame < 3; ++frame) {
            AddMeshIntermediateRenderer(Matrix4x4f(), &mesh, material, 0, false, false, 0, &camera);
            RenderFrame();
            ClearIntermediateRenderers();
            EXPECT_EQ(GetCameraIntermediateRenderers(camera).GetCount(), 0);
        }
        camera.SetEnabled(true);
        camera.SetNormalizedViewportRect(Rectf(0, 0, 1, 1));
        RenderFrame();
        ClearIntermediateRenderers();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 0, 255));
        // One queued and drawn in its own frame still shows.
        AddMeshIntermediateRenderer(Matrix4x4f(), &mesh, material, 0, false, false, 0, &camera);
        RenderFrame();
        ClearIntermediateRenderers();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    }
}

// Particle systems at the same distance from the camera sort by their renderers' sorting bias:
// the one whose bias is raised sorts as farther, so it is drawn first and the other over it.
TEST_F(CameraDrawingTest, AParticleRenderersSortingBiasSortsItAsFartherThanOneAtTheSameDistance) {
    const char* transparent =
        "Shader \"Test/Transparent\" { SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { Blend One One ZWrite Off "
        "BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color } } } }";
    ParticleSystemRenderer* renderers[2] = {};
    Material* materials[2] = {};
    for (int i = 0; i < 2; ++i) {
        GameObject& object = *CreateGameObject("Particles", "Transform", "ParticleSystem", "ParticleSystemRenderer", nullptr);
        m_Objects.push_back(&object);
        renderers[i] = static_cast<ParticleSystemRenderer*>(object.QueryComponentExactClassID(kClassParticleSystemRenderer));
        materials[i] = MakeMaterial(transparent);
        renderers[i]->SetMaterial(materials[i], 0);
    }
    renderers[1]->GetSettings().sortingFudge = 3.0f;
    Camera& camera = MakeCamera(false);
    RenderFrame();
    float distances[2] = {0.0f, 0.0f};
    int found = 0;
    for (const RenderObjectData& object : camera.GetRenderLoopContext().m_Objects[1])
        for (int i = 0; i < 2; ++i)
            if (object.material == materials[i]) distances[i] = object.sortDistance, ++found;
    ASSERT_EQ(found, 2);
    EXPECT_FLOAT_EQ(distances[0] - distances[1], 3.0f);
}

TEST_F(CameraDrawingTest, ADisabledCameraDrawsNothingAndCamerasDrawInDepthOrder) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    Camera& first = MakeCamera(true);
    Camera& second = MakeCamera(true);
    second.SetClearFlags(kClearSolidColor);
    second.SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    second.SetCullingMask(0);
    // The second camera clears to blue after the first drew, unless it is drawn first.
    second.SetDepth(1.0f);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 255, 255));
    second.SetDepth(-1.0f);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
    first.SetEnabled(false);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 255, 255));
}

TEST_F(CameraDrawingTest, ADirectionalAndAPointLightLightTheirSidesAndAmbientTheRest) {
    Material* material = MakeMaterial(kLitShader);
    // Left quad faces -x, right quad faces +x; both tilted toward the camera enough to be drawn (Cull Off).
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MakeCamera(true);
    // A red directional light shining toward -x lights the +x side: its forward axis is -x.
    MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
    RenderFrame();
    const std::array<int, 4> right = ReadPixel(40, 32), left = ReadPixel(24, 32);
    EXPECT_GT(right[0], 200) << right[0];
    EXPECT_LT(left[0], 80) << left[0];
    // The default ambient (0.2 grey) reaches both sides.
    EXPECT_NEAR(left[1], 51, 6);

    // A blue point light on the left lights the -x side through the additive pass.
    MakeLight(kLightPoint, Vector3f(-3, 0, 0), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
    RenderFrame();
    EXPECT_GT(ReadPixel(24, 32)[2], 120);
    EXPECT_NEAR(ReadPixel(40, 32)[2], 51, 6);
}

// Renderers of one material choose their passes each by its own lights: the one listed first has
// no light, the next gets the additive pass of the point light in front of it.
TEST_F(CameraDrawingTest, RenderersOfOneMaterialDrawTheAdditivePassOnlyWhereTheLightReachesThem) {
    Material* material = MakeMaterial(kLitShader);
    Mesh& mesh = MakeQuads({{-0.5f, Vector3f(0, 0, -1)}});
    MakeRenderer(mesh, material, Vector3f(1.5f, 0, 0));
    MakeRenderer(mesh, material, Vector3f(-1.5f, 0, 0));
    MakeCamera(true);
    Light& light = MakeLight(kLightPoint, Vector3f(-1.5f, 0, -0.5f), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
    light.SetRange(2.0f);
    RenderFrame();
    // Ambient 0.2 on both; the left quad, 16 pixels a unit left of the middle, also blue.
    EXPECT_GT(ReadPixel(8, 32)[2], 120);
    EXPECT_NEAR(ReadPixel(56, 32)[2], 51, 6);
}

TEST_F(CameraDrawingTest, ASkyboxCameraDrawsTheSkyBehindTheScene) {
    Material* sky = MakeMaterial(FindBuiltinForwardShaderText(kSkyboxShaderResourceName));
    ASSERT_EQ(sky->GetShader()->GetRuntimeShader()->GetActiveSubShader().GetPassCount(), 6);
    // The white default face textures tinted twice the tint.
    sky->SetColor(Quillet::FastPropertyName("_Tint").index, ColorRGBAf(0.5f, 0.2f, 0.1f, 1.0f));
    m_Settings->SetSkyboxMaterial(sky);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MakeRenderer(mesh, MakeMaterial(kUnlitShader), Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(false);
    camera.SetClearFlags(kClearSkybox);
    RenderFrame();
    // The 60-degree view is 5.77 units wide at the quad: it covers x 21..32 of the frame.
    EXPECT_TRUE(PixelNear(ReadPixel(26, 32), 0, 255, 0, 255));
    for (const auto& [x, y] : {std::pair{4, 4}, {60, 60}, {40, 32}, {26, 60}})
        EXPECT_TRUE(PixelNear(ReadPixel(x, y), 255, 102, 51, 255)) << x << "," << y;
    // Looking up and backwards still shows sky everywhere.
    camera.GetGameObject().GetTransformPtr()->SetLocalRotation(Quaternionf(0.5f, 0.5f, 0.0f, 0.70710678f));
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 255, 102, 51, 255));

    // Without a skybox material the camera clears to its background colour.
    m_Settings->SetSkyboxMaterial(nullptr);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(32, 32), 0, 0, 0, 255));
}

TEST_F(CameraDrawingTest, TheForwardDiffuseShaderIsLitByTheMainAndAdditiveLightsWithAmbientAndFogged) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(-1, 0, 0)}, {0.0f, Vector3f(1, 0, 0)}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    // Perspective: the device's fog grows with the clip depth.
    MakeCamera(false);
    MakeLight(kLightDirectional, Vector3f(), Quaternionf(0.0f, -0.70710678f, 0.0f, 0.70710678f), ColorRGBAf(1, 0, 0, 1));
    MakeLight(kLightPoint, Vector3f(-3, 0, 0), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
    RenderFrame();
    // Ambient 0.2 on both sides, red on the +x side, blue (attenuated by range) on the -x side.
    const std::array<int, 4> right = ReadPixel(40, 32), left = ReadPixel(24, 32);
    EXPECT_GT(right[0], 240) << right[0];
    EXPECT_NEAR(right[1], 51, 3);
    EXPECT_NEAR(right[2], 51, 3);
    EXPECT_NEAR(left[0], 51, 3);
    EXPECT_GT(left[2], 230) << left[2];

    // Fog of density 0.1 at about 5 units draws both sides toward the grey fog colour.
    m_Settings->SetUseFog(true);
    m_Settings->SetFogDensity(0.1f);
    m_Settings->SetFogColor(ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    m_Settings->ApplyFog();
    RenderFrame();
    const std::array<int, 4> fogRight = ReadPixel(40, 32), fogLeft = ReadPixel(24, 32);
    EXPECT_GT(fogRight[0], 200);
    EXPECT_GT(fogRight[1], 56);
    EXPECT_LT(fogRight[1], 122);
    EXPECT_GT(fogLeft[0], 56);
    EXPECT_LT(fogLeft[0], 122);
    m_Settings->SetUseFog(false);
    m_Settings->ApplyFog();
}

TEST_F(CameraDrawingTest, AnAdditivePointLightDrawsInsideTheScissorOfItsScreenRectangle) {
    Material* material = MakeMaterial(FindBuiltinShaderText(kDiffuseShaderResourceName));
    const Vector3f towardCamera(0, 0, -1);
    Mesh& mesh = MakeQuads({{-2.0f, towardCamera}, {-1.0f, towardCamera}, {0.0f, towardCamera}, {1.0f, towardCamera}});
    MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MakeCamera(false);
    Light& light = MakeLight(kLightPoint, Vector3f(0, 0, -0.2f), Quaternionf(), ColorRGBAf(0, 0, 1, 1));
    light.SetRange(1.2f);
    StartGLCallRecording();
    RenderFrame();
    StopGLCallRecording();
    // The light's cube starts 3.6 units in front of the eye: half-size 1.2 covers 0.577 of the
    // view's height, around its centre.
    bool scissored = false;
    for (const RecordedGLCall& call : GetRecordedGLCalls()) {
        if (std::string(call.name) != "Scissor" || call.args[2] >= kBackBufferSize) continue;
        scissored = true;
        EXPECT_NEAR(call.args[2], 0.577 * kBackBufferSize, 2.0);
        EXPECT_NEAR(call.args[3], 0.577 * kBackBufferSize, 2.0);
        EXPECT_NEAR(call.args[0] + call.args[2] / 2, kBackBufferSize / 2, 1.0);
        EXPECT_NEAR(call.args[1] + call.args[3] / 2, kBackBufferSize / 2, 1.0);
    }
    ClearRecordedGLCalls();
    EXPECT_TRUE(scissored);
    // Lit per vertex: the corners of the middle quads are within its range, those at the sides not.
    const std::array<int, 4> middle = ReadPixel(32, 32), side = ReadPixel(12, 32);
    EXPECT_GT(middle[2], side[2] + 8) << middle[2] << " " << side[2];
    EXPECT_NEAR(side[2], 51, 3);
}

TEST_F(CameraDrawingTest, ALODGroupDrawsTheLevelOfTheCamerasDistanceAndNothingPastTheLast) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    MeshRenderer& detailed = MakeRenderer(mesh, material, Vector3f(0, 0, 0));
    MeshRenderer& coarse = MakeRenderer(mesh, material, Vector3f(1, 0, 0));
    GameObject& object = *CreateGameObject("Group", "Transform", "LODGroup", nullptr);
    m_Objects.push_back(&object);
    LODGroup& group = *static_cast<LODGroup*>(object.QueryComponentExactClassID(kClassLODGroup));
    std::vector<LOD> lods(2);
    lods[0].screenRelativeHeight = 0.6f;
    lods[0].renderers.push_back({&detailed});
    lods[1].screenRelativeHeight = 0.3f;
    lods[1].renderers.push_back({&coarse});
    group.SetLODs(lods);
    group.FinishLoad(kAwakeFromCode);
    Camera& camera = MakeCamera(false);
    Transform& eye = *camera.GetGameObject().GetTransformPtr();

    // The 60-degree camera switches at 1.443 and culls the group past 2.887.
    const struct {
        float distance;
        bool detailedShown, coarseShown;
    } cases[] = {{1.40f, true, false}, {1.48f, false, true}, {2.85f, false, true}, {2.93f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        eye.SetLocalPosition(Vector3f(0, 0, -c.distance));
        RenderFrame();
        // The quads' centres at x = -0.5 and 0.5.
        const int offset = int(32.0f * 0.5f / (c.distance * 0.57735f));
        EXPECT_TRUE(PixelNear(ReadPixel(32 - offset, 32), 0, c.detailedShown ? 255 : 0, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(32 + offset, 32), 0, c.coarseShown ? 255 : 0, 0, 255));
    }
}

// A renderer with a material per sub-mesh draws each sub-mesh with its own material, frame after
// frame, while the first one's draw comes from the record culling keeps.
TEST_F(CameraDrawingTest, EachSubMeshOfAMultiMaterialRendererDrawsWithItsOwnMaterialInEveryFrame) {
    Material* green = MakeMaterial(TaggedUnlitShader("Test/SubsetGreen", "vec4(0.0, 1.0, 0.0, 1.0)", ""));
    Material* red = MakeMaterial(TaggedUnlitShader("Test/SubsetRed", "vec4(1.0, 0.0, 0.0, 1.0)", ""));
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}, {0.0f, Vector3f(0, 0, 1)}});
    // The left quad is the first sub-mesh, the right quad the second.
    const uint16_t left[6] = {0, 2, 1, 0, 3, 2};
    const uint16_t right[6] = {4, 6, 5, 4, 7, 6};
    mesh.SetSubMeshCount(2);
    mesh.SetIndices(left, 6, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    mesh.SetIndices(right, 6, 1, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    MeshRenderer& renderer = MakeRenderer(mesh, green, Vector3f(0, 0, 0));
    renderer.SetMaterialCount(2);
    renderer.SetMaterial(red, 1);
    MakeCamera(true);

    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(40, 32), 255, 0, 0, 255));
    }
}

// A renderer placed under a parent that is switched off and on again before the frame is drawn is
// drawn in that frame, whether it was made there or cloned from an inactive original, as one that
// stays under a parent left alone is.
TEST_F(CameraDrawingTest, ARendererPlacedUnderAParentSwitchedOffAndOnInItsFirstFrameIsDrawn) {
    Material* material = MakeMaterial(kUnlitShader);
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, 1)}});
    GameObject& original = MakeRenderer(mesh, material, Vector3f(0, 0, 0)).GetGameObject();
    original.SetActive(false);
    GameObject& parent = *CreateGameObject("Parent", "Transform", nullptr);
    m_Objects.push_back(&parent);
    MakeCamera(true);
    RenderFrame();

    const struct {
        bool cloned, switchParent;
    } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cloned " << c.cloned << ", parent switched " << c.switchParent);
        GameObject* child = c.cloned ? static_cast<GameObject*>(InstantiateObject(original, Vector3f(), Quaternionf()))
                                     : CreateGameObject("Child", "Transform", "MeshRenderer", nullptr);
        ASSERT_NE(child, nullptr);
        auto& renderer = *static_cast<MeshRenderer*>(child->QueryComponentExactClassID(kClassMeshRenderer));
        renderer.SetMaterial(material, 0);
        renderer.SetSharedMesh(&mesh);
        child->GetTransformPtr()->SetParent(parent.GetTransformPtr());
        child->SetActive(true);
        if (c.switchParent) {
            parent.SetActive(false);
            parent.SetActive(true);
        }
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 255, 0, 255));
        DestroyObjectHighLevel(child);
        RenderFrame();
        EXPECT_TRUE(PixelNear(ReadPixel(24, 32), 0, 0, 0, 255));
    }
}

// Buffers set by hand frame the camera as their own size does; the back buffer, or a target
// texture, as before.
TEST_F(CameraDrawingTest, ACameraOnBuffersSetByHandIsFramedByTheirSize) {
    Camera& camera = MakeCamera(true);
    camera.SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(camera.GetScreenViewportRect(true), Rectf(32, 0, 32, 64)) << "the window";
    GfxDevice& device = GetGfxDevice();
    RenderSurfaceHandle color = device.CreateColorSurface(GfxDevice::IssueTextureId(), 40, 20, 1, 0, kTexDim2D, kRTFormatARGB32, 0);
    RenderSurfaceHandle depth = device.CreateDepthSurface(GfxDevice::IssueTextureId(), 40, 20, 1, kTexDim2D, kDepthFormat24, 0);
    ASSERT_NE(color, nullptr);
    camera.SetTargetBuffers(nullptr, &color, 1, depth, true);
    EXPECT_EQ(camera.GetScreenViewportRect(true), Rectf(20, 0, 20, 20));
    EXPECT_EQ(camera.GetScreenViewportRect(false), Rectf(20, 0, 20, 20));
    camera.SetTargetTexture(nullptr);
    EXPECT_EQ(camera.GetScreenViewportRect(true), Rectf(32, 0, 32, 64)) << "the back buffer again";
    device.DestroySurface(color);
    device.DestroySurface(depth);
}

// A renderer whose bounds are no number is in no view: the frustum keeps a box only while it
// reaches every plane, which such a box does not; it never reaches the sorts of the loops.
TEST_F(CameraDrawingTest, ARendererWhoseBoundsAreNoNumberIsNotVisible) {
    Material* material = MakeMaterial(kUnlitShader);
    MeshRenderer& kept = MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    Mesh& broken = MakeQuads({{0.0f, Vector3f(0, 0, 1)}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    broken.SetBounds(AABB(Vector3f(nan, 0, 0), Vector3f(1, 1, 1)));
    MeshRenderer& dropped = MakeRenderer(broken, material, Vector3f(0, 0, 0));
    Camera& camera = MakeCamera(false);
    Renderer::UpdateAllRenderers();

    CullResults results;
    camera.Cull(results);
    std::vector<BaseRenderer*> visible;
    for (const VisibleNode& node : results.nodes) visible.push_back(node.renderer);
    EXPECT_NE(std::find(visible.begin(), visible.end(), static_cast<BaseRenderer*>(&kept)), visible.end());
    EXPECT_EQ(std::find(visible.begin(), visible.end(), static_cast<BaseRenderer*>(&dropped)), visible.end());
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A target texture whose surfaces cannot be made (larger than the device takes) leaves the
// camera drawing into the back buffer, frame after frame, rather than into a framebuffer with
// nothing attached, which every clear and draw reported as a device error.
// What draws after the cameras (the canvas overlay, the scripts' GUI) finds the screen active, also
// in a frame whose only drawing camera renders into a texture or whose screen camera draws nothing.
TEST_F(CameraDrawingTest, TheScreenIsTheTargetAgainAfterTheCamerasThatDrawIntoTextures) {
    if (!gGraphicsCaps.renderToTexture) GTEST_SKIP() << "no render textures";
    CreateRenderBufferManager();
    Material* material = MakeMaterial(kUnlitShader);
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    RenderTexture& target = MakeTargetTexture(kBackBufferSize, kBackBufferSize);
    MakeCamera(true).SetTargetTexture(&target);
    Camera& screen = MakeCamera(true);
    for (const bool screenListed : {false, true}) {
        SCOPED_TRACE(screenListed ? "a screen camera of no view" : "no screen camera");
        // A view of no width: the camera is listed but not valid to render.
        screen.SetNormalizedViewportRect(screenListed ? Rectf(0, 0, 0, 1) : Rectf(0, 0, 1, 1));
        screen.SetEnabled(screenListed);
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        GetRenderManager().RenderCameras();
        // The GUI sizes and draws for the active target.
        EXPECT_EQ(RenderTexture::GetActive(), nullptr);
        device.EndFrame();
    }
    Object::DestroySingleObject(&target);
}

TEST_F(CameraDrawingTest, ACameraWhoseTargetTextureCannotBeMadeDrawsIntoTheBackBuffer) {
    Material* material = MakeMaterial(kUnlitShader);
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    RenderTexture& target = MakeTargetTexture(gGraphicsCaps.renderBufferSizeLimit + 3, kBackBufferSize);
    Camera& camera = MakeCamera(true);
    camera.SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    camera.SetTargetTexture(&target);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        const float red[4] = {1, 0, 0, 1};
        device.Clear(kGfxClearAll, red, 1.0f, 0);
        LogCapture log;
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        device.EndFrame();
        EXPECT_FALSE(target.IsCreated());
        for (const LoggedMessage& message : log.Get())
            EXPECT_EQ(message.message.find("OpenGL ES error"), std::string::npos) << message.message;
        EXPECT_TRUE(PixelNear(ReadPixel(2, 2), 0, 0, 255, 255)) << "the camera's clear";
    }
    camera.SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

// A camera with a cube target on the pre-pass path that keeps its target's colour draws through an
// intermediate target without trying to copy the cube into it: the copy logged an error of a cube
// given to a flat texture's property every frame.
TEST_F(CameraDrawingTest, APrePassCameraThatKeepsTheColourOfACubeTargetLogsNoError) {
    if (!gGraphicsCaps.renderToTexture || !gGraphicsCaps.renderToCubemap) GTEST_SKIP() << "no cube render textures";
    CreateRenderBufferManager();
    ProduceBuiltinShader(kBlitCopyShaderResourceName);
    Material* material = MakeMaterial(kUnlitShader);
    MakeRenderer(MakeQuads({{-1.0f, Vector3f(0, 0, 1)}}), material, Vector3f(0, 0, 0));
    RenderTexture& target = MakeTargetTexture(kBackBufferSize, kBackBufferSize, kTexDimCUBE);
    Camera& camera = MakeCamera(false);
    camera.SetRenderingPath(kRenderPathLightPrePass);
    camera.SetTargetTexture(&target);
    for (const int clearFlags : {kClearDepthOnly, kClearNothing}) {
        SCOPED_TRACE(clearFlags);
        camera.SetClearFlags(clearFlags);
        ASSERT_EQ(camera.GetRenderingPath(), kRenderPathLightPrePass);
        LogCapture log;
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        device.EndFrame();
        for (const LoggedMessage& message : log.Get())
            EXPECT_EQ(message.message.find("Error assigning"), std::string::npos) << message.message;
    }
    camera.SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

}}  // namespace ::ORVEX_FILE_ID
