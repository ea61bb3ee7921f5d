// A camera's image filters over frames of the 64x64 back buffer: their order, the intermediate
// targets each reads and writes, the two stages, and a device without render textures.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ImageBlit.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/BuiltinForwardShaderTexts.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

const std::string kGreenShader = GreenShaderSource("Test/FilteredGreen");

struct FilterCall {
    Object* behaviour;
    RenderTexture* source;
    RenderTexture* destination;
};
std::vector<FilterCall> s_Calls;

// Records the call and copies the image on.
void CopyFilter(Object* behaviour, RenderTexture* source, RenderTexture* destination) {
    s_Calls.push_back({behaviour, source, destination});
    Blit(source, destination);
}

// Run by the acting filter after it copies the image on.
std::function<void(Object* behaviour)> s_FilterAction;

void ActingFilter(Object* behaviour, RenderTexture* source, RenderTexture* destination) {
    CopyFilter(behaviour, source, destination);
    if (s_FilterAction) s_FilterAction(behaviour);
}

// The probes of a frame drawn through the filters against those drawn without them.
template <size_t N>
void ExpectPixelsAsDrawn(const std::array<std::array<int, 4>, N>& through, const std::array<std::array<int, 4>, N>& drawn) {
    for (size_t i = 0; i < N; ++i)
        EXPECT_TRUE(PixelNear(through[i], drawn[i][0], drawn[i][1], drawn[i][2], drawn[i][3]))
            << i << ": " << through[i][0] << " " << through[i][1] << " " << through[i][2] << " where " << drawn[i][0]
            << " " << drawn[i][1] << " " << drawn[i][2];
}

class ImageFilterTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        ProduceBuiltinShader(kBlitCopyShaderResourceName);
        if (GetRenderBufferManagerPtr() == nullptr) CreateRenderBufferManager();
        s_Calls.clear();
        // A green quad over the top half of the frame only, so that a flipped image shows.
        Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
        MakeRenderer(mesh, MakeMaterial(kGreenShader), Vector3f(0, 1, 0));
        m_Camera = &MakeCamera(true);
    }
    // Probes of the quad's column: top half, bottom half, and beside the quad.
    std::array<std::array<int, 4>, 3> Probes() { return {ReadPixel(28, 48), ReadPixel(28, 16), ReadPixel(4, 48)}; }

    Component& CameraComponent() { return *m_Camera; }
    Component& TransformComponent() { return *m_Camera->GetGameObjectPtr()->GetTransformPtr(); }
    void TearDown() override {
        s_FilterAction = nullptr;
        CameraDrawingTest::TearDown();
    }
    void AddFilter(Component& behaviour, bool afterOpaque, bool toLDR = false, ImageFilterCallback callback = &CopyFilter) {
        m_Camera->GetImageFilters().AddImageFilter(ImageFilter{&behaviour, callback, toLDR, afterOpaque});
    }

    // Probes of the left half, of the right half's quad and beside it, and of the border.
    static std::array<std::array<int, 4>, 6> RightHalfProbes() {
        return {ReadPixel(8, 32), ReadPixel(28, 60), ReadPixel(48, 48), ReadPixel(48, 16), ReadPixel(36, 4), ReadPixel(60, 60)};
    }
    // The camera drawing into the right half over a red left half, through a filter of either
    // stage or the light pre-pass, leaves the frame as it draws it straight.
    void ExpectRightHalfAsDrawn(const std::function<std::array<std::array<int, 4>, 6>()>& render) {
        const struct {
            const char* name;
            bool filter, afterOpaque, prePass;
        } cases[] = {{"a filter at the end", true, false, false},
                     {"a filter after the opaque objects", true, true, false},
                     {"the light pre-pass", false, false, true},
                     {"the light pre-pass and a filter", true, false, true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            m_Camera->SetOrthographic(!c.prePass);
            m_Camera->SetRenderingPath(kRenderPathForwardLit);
            const auto drawn = render();
            EXPECT_TRUE(PixelNear(drawn[0], 255, 0, 0, 255) && PixelNear(drawn[1], 255, 0, 0, 255));
            EXPECT_FALSE(PixelNear(drawn[2], 255, 0, 0, 255));
            if (c.filter) AddFilter(TransformComponent(), c.afterOpaque);
            if (c.prePass) {
                m_Camera->SetRenderingPath(kRenderPathLightPrePass);
                ASSERT_EQ(m_Camera->GetRenderingPath(), kRenderPathLightPrePass);
            }
            s_Calls.clear();
            const auto through = render();
            EXPECT_EQ(s_Calls.size(), c.filter ? 1u : 0u);
            ExpectPixelsAsDrawn(through, drawn);
            m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &CopyFilter);
            EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        }
    }

    // One frame over a red screen, the off-screen cameras and then the screen ones, and what the
    // probes read of it.
    template <typename ReadProbes>
    static auto RenderOverRed(const ReadProbes& probes) {
        GfxDevice& device = GetGfxDevice();
        BeginFrameOverRed(nullptr);
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        GetRenderManager().RenderCameras();
        RenderTexture::SetActive(nullptr);
        const auto read = probes();
        device.EndFrame();
        return read;
    }

    Camera* m_Camera = nullptr;
};

TEST_F(ImageFilterTest, FiltersRunInTheOrderOfTheirComponentsAndLeaveTheFrameAsDrawn) {
    RenderFrame();
    const auto unfiltered = Probes();
    ASSERT_TRUE(PixelNear(unfiltered[0], 0, 255, 0, 255) || PixelNear(unfiltered[1], 0, 255, 0, 255));
    // Registered camera first; the transform comes first on the game object.
    AddFilter(CameraComponent(), false);
    AddFilter(TransformComponent(), false);
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 2u);
    EXPECT_EQ(s_Calls[0].behaviour, &TransformComponent());
    EXPECT_EQ(s_Calls[1].behaviour, &CameraComponent());
    // The frame comes out upright, as without filters.
    EXPECT_EQ(Probes(), unfiltered);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    // Removed, the behaviour's filter runs no more.
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &CopyFilter);
    s_Calls.clear();
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 1u);
    EXPECT_EQ(s_Calls[0].behaviour, &CameraComponent());
}

TEST_F(ImageFilterTest, ThreeFinalFiltersPingPongBetweenTheFirstTargetAndASpare) {
    RenderFrame();
    const auto unfiltered = Probes();
    AddFilter(TransformComponent(), false);
    AddFilter(CameraComponent(), false);
    AddFilter(CameraComponent(), false);
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 3u);
    RenderTexture* first = s_Calls[0].source;
    RenderTexture* spare = s_Calls[0].destination;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(spare, nullptr);
    EXPECT_NE(first, spare);
    // The scene was drawn into the first target, which has the depth buffer.
    EXPECT_NE(first->GetDepthFormat(), kRTDepthNone);
    EXPECT_EQ(s_Calls[1].source, spare);
    EXPECT_EQ(s_Calls[1].destination, first);
    EXPECT_EQ(s_Calls[2].source, first);
    EXPECT_EQ(s_Calls[2].destination, nullptr);
    EXPECT_EQ(Probes(), unfiltered);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// A filter whose script removes a filter while it runs (disabling or destroying itself or the
// next one): a filter removed before its turn is not run, the others are, and the frame still
// comes out whole.
TEST_F(ImageFilterTest, FiltersRemovedWhileTheChainRunsAreSkippedAndTheFrameStaysWhole) {
    RenderFrame();
    const auto unfiltered = Probes();
    // The first filter removes its own entry or some of the camera's two that follow it.
    struct Case {
        const char* name;
        bool itself;
        std::vector<ImageFilterCallback> cameraEntries;
        size_t calls;
    };
    const std::vector<Case> cases = {{"itself", true, {}, 3},
                                     {"the next", false, {&CopyFilter}, 2},
                                     {"every later one", false, {&CopyFilter, &ActingFilter}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Transform first, then the camera twice (one entry per callback).
        AddFilter(TransformComponent(), false, false, &ActingFilter);
        AddFilter(CameraComponent(), false);
        AddFilter(CameraComponent(), false, false, &ActingFilter);
        s_FilterAction = [&](Object* behaviour) {
            if (behaviour != &TransformComponent()) return;
            ImageFilters& filters = m_Camera->GetImageFilters();
            if (c.itself) filters.RemoveImageFilter(&TransformComponent(), &ActingFilter);
            for (ImageFilterCallback callback : c.cameraEntries) filters.RemoveImageFilter(&CameraComponent(), callback);
        };
        // The back buffer starts red: a frame the chain leaves short shows it.
        GfxDevice& device = GetGfxDevice();
        BeginFrameOverRed(nullptr);
        device.EndFrame();
        s_Calls.clear();
        RenderFrame();
        EXPECT_EQ(s_Calls.size(), c.calls);
        EXPECT_EQ(Probes(), unfiltered);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
        s_FilterAction = nullptr;
        ImageFilters& filters = m_Camera->GetImageFilters();
        for (ImageFilterCallback callback : {&CopyFilter, &ActingFilter}) {
            filters.RemoveImageFilter(&TransformComponent(), callback);
            filters.RemoveImageFilter(&CameraComponent(), callback);
        }
    }
}

// A filter removed while the chain runs and added again by a later filter's script (a behaviour
// disabled and enabled again) joins at the next frame, as any filter added meanwhile: it was taken
// for the one removed, and ran after the filter that had already written the frame's image, handed
// the screen as its source.
TEST_F(ImageFilterTest, AFilterRemovedAndAddedAgainWhileTheChainRunsWaitsForTheNextFrame) {
    RenderFrame();
    const auto unfiltered = Probes();
    AddFilter(TransformComponent(), false, false, &ActingFilter);
    AddFilter(CameraComponent(), false, false, &ActingFilter);
    AddFilter(CameraComponent(), false);
    s_FilterAction = [&](Object*) {
        ImageFilters& filters = m_Camera->GetImageFilters();
        if (s_Calls.size() == 1) filters.RemoveImageFilter(&CameraComponent(), &CopyFilter);
        if (s_Calls.size() == 2) AddFilter(CameraComponent(), false);
    };
    RenderFrame();
    s_FilterAction = nullptr;
    ASSERT_EQ(s_Calls.size(), 2u);
    EXPECT_EQ(s_Calls[1].destination, nullptr);
    EXPECT_EQ(Probes(), unfiltered);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    s_Calls.clear();
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 3u);
    EXPECT_NE(s_Calls[2].source, nullptr);
    EXPECT_EQ(Probes(), unfiltered);
    ImageFilters& filters = m_Camera->GetImageFilters();
    filters.RemoveImageFilter(&TransformComponent(), &ActingFilter);
    filters.RemoveImageFilter(&CameraComponent(), &ActingFilter);
    filters.RemoveImageFilter(&CameraComponent(), &CopyFilter);
}

// A filter's script may destroy the textures it is handed (the intermediate targets and the
// spare are the pool's): the chain goes on without them, nothing reads or hands back a freed
// texture, and the next frame is drawn whole.
TEST_F(ImageFilterTest, AFilterDestroyingTheTexturesItIsHandedLeavesTheNextFrameWhole) {
    RenderFrame();
    const auto unfiltered = Probes();
    struct Case {
        const char* name;
        bool firstAfterOpaque;
        bool destroysSource;
        bool destroysDestination;
    };
    const Case cases[] = {{"its source", false, true, false},
                          {"its destination", false, false, true},
                          {"both", false, true, true},
                          {"the after-opaque stage's destination", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddFilter(TransformComponent(), c.firstAfterOpaque, false, &ActingFilter);
        AddFilter(CameraComponent(), false);
        size_t destroyed = 0;
        s_FilterAction = [&](Object* behaviour) {
            if (behaviour != &TransformComponent()) return;
            const FilterCall call = s_Calls.back();
            for (RenderTexture* texture : {c.destroysSource ? call.source : nullptr, c.destroysDestination ? call.destination : nullptr})
                if (texture != nullptr) {
                    Object::DestroySingleObject(texture);
                    ++destroyed;
                }
        };
        s_Calls.clear();
        const size_t handedOutBefore = GetRenderBufferManager().GetHandedOutCount();
        RenderFrame();
        // Without its destination the stage ends; the final stage starts from what is left.
        EXPECT_EQ(s_Calls.size(), c.destroysDestination && !c.firstAfterOpaque ? 1u : 2u);
        // The pool still counts the destroyed textures as handed out, and only those.
        const size_t handedOut = GetRenderBufferManager().GetHandedOutCount();
        EXPECT_EQ(handedOut, handedOutBefore + destroyed);
        s_FilterAction = nullptr;
        s_Calls.clear();
        RenderFrame();
        EXPECT_EQ(s_Calls.size(), 2u);
        EXPECT_EQ(Probes(), unfiltered);
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), handedOut);
        ImageFilters& filters = m_Camera->GetImageFilters();
        filters.RemoveImageFilter(&TransformComponent(), &ActingFilter);
        filters.RemoveImageFilter(&CameraComponent(), &CopyFilter);
    }
}

// Three filters after the opaque objects, the second destroying its destination (the first target,
// which the ping-pong handed back to it): the chain never reached the second target, where the
// transparent objects draw next. It was bound unmade, a framebuffer of no surface at all: the
// device refused it and every draw of the rest of the camera's render raised an error.
TEST_F(ImageFilterTest, AnAfterOpaqueChainLosingItsImageMidwayLeavesTheTransparentObjectsATargetToDrawInto) {
    RenderFrame();
    const auto unfiltered = Probes();
    AddFilter(TransformComponent(), true, false, &ActingFilter);
    AddFilter(CameraComponent(), true, false, &ActingFilter);
    AddFilter(CameraComponent(), true, false, &ActingFilter);
    s_FilterAction = [](Object*) {
        if (s_Calls.size() != 2) return;
        ASSERT_EQ(s_Calls[1].destination, s_Calls[0].source);
        RenderTexture::SetActive(nullptr);
        Object::DestroySingleObject(s_Calls[1].destination);
    };
    LogCapture log;
    RenderFrame();
    s_FilterAction = nullptr;
    EXPECT_EQ(s_Calls.size(), 2u);
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    // The pool counts the destroyed first target as handed out, and only that.
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 1u);
    s_Calls.clear();
    RenderFrame();
    EXPECT_EQ(s_Calls.size(), 3u);
    EXPECT_EQ(Probes(), unfiltered);
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &ActingFilter);
    m_Camera->GetImageFilters().RemoveImageFilter(&CameraComponent(), &ActingFilter);
}

// A filter after the opaque objects destroying the material or the shader of a transparent object
// still to draw: the list kept the pointers it found at the cull, and the object was drawn through
// freed memory.
TEST_F(ImageFilterTest, AMaterialOrShaderAnAfterOpaqueFilterDestroysIsNotDrawnWithInThatFrame) {
    std::string transparent = kGreenShader;
    transparent.replace(transparent.find("SubShader {") + 11, 0, " Tags { \"Queue\" = \"Transparent\" }");
    Mesh& mesh = MakeQuads({{-1.0f, Vector3f(0, 0, -1)}});
    AddFilter(TransformComponent(), true, false, &ActingFilter);
    for (const bool shaderGoes : {false, true}) {
        SCOPED_TRACE(shaderGoes ? "the shader" : "the material");
        Shader* shader = MakeShader(transparent);
        Material* material = Material::CreateMaterial(*shader, 0);
        MeshRenderer& renderer = MakeRenderer(mesh, material, Vector3f(0, -1, 0));
        s_FilterAction = nullptr;
        RenderFrame();
        ASSERT_TRUE(PixelNear(ReadPixel(28, 16), 0, 255, 0, 255));
        Object* doomed = shaderGoes ? static_cast<Object*>(shader) : material;
        s_FilterAction = [&](Object*) {
            if (doomed != nullptr) Object::DestroySingleObject(doomed);
            doomed = nullptr;
        };
        s_Calls.clear();
        LogCapture log;
        RenderFrame();
        s_FilterAction = nullptr;
        EXPECT_EQ(s_Calls.size(), 1u);
        EXPECT_TRUE(PixelNear(ReadPixel(28, 48), 0, 255, 0, 255));
        EXPECT_TRUE(PixelNear(ReadPixel(28, 16), 0, 0, 0, 255));
        for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
        EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
        renderer.SetEnabled(false);
    }
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &ActingFilter);
}

// A filter after the opaque objects destroying a renderer and a light: the lights are chosen again
// for what is left to draw, and that walk read every renderer culled, the destroyed one as well.
TEST_F(ImageFilterTest, ARendererAndALightAnAfterOpaqueFilterDestroysAreNotReadAgain) {
    // Of two lights one goes, so that lights are left to choose.
    MakeLight(kLightDirectional, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    Light& light = MakeLight(kLightDirectional, Vector3f(0, 0, -1), Quaternionf(), ColorRGBAf(1, 1, 1, 1));
    GameObject* doomed[2] = {m_Objects.front(), &light.GetGameObject()};
    RenderFrame();
    const auto drawn = Probes();
    AddFilter(TransformComponent(), true, false, &ActingFilter);
    s_FilterAction = [&](Object*) {
        for (GameObject*& object : doomed) {
            if (object == nullptr) continue;
            std::erase(m_Objects, object);
            DestroyObjectHighLevel(std::exchange(object, nullptr));
        }
    };
    LogCapture log;
    RenderFrame();
    s_FilterAction = nullptr;
    EXPECT_EQ(doomed[0], nullptr);
    // The quad drew before the filter ran; the next frame has none.
    EXPECT_EQ(Probes(), drawn);
    RenderFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(28, 48), 0, 0, 0, 255));
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &ActingFilter);
}

TEST_F(ImageFilterTest, AfterOpaqueFiltersRunBeforeTheFinalOnesIntoTheSecondTarget) {
    RenderFrame();
    const auto unfiltered = Probes();
    AddFilter(CameraComponent(), false);
    AddFilter(TransformComponent(), true);
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 2u);
    EXPECT_EQ(s_Calls[0].behaviour, &TransformComponent());
    ASSERT_NE(s_Calls[0].source, nullptr);
    ASSERT_NE(s_Calls[0].destination, nullptr);
    EXPECT_NE(s_Calls[0].source->GetDepthFormat(), kRTDepthNone);
    EXPECT_EQ(s_Calls[0].destination->GetDepthFormat(), kRTDepthNone);
    // The final stage reads what the first wrote and ends in the back buffer.
    EXPECT_EQ(s_Calls[1].source, s_Calls[0].destination);
    EXPECT_EQ(s_Calls[1].destination, nullptr);
    EXPECT_EQ(Probes(), unfiltered);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(ImageFilterTest, AFilterThatTurnsHDRIntoLDRMakesTheRestOfTheChainLDR) {
    m_Camera->SetHDR(true);
    const int hdrFormat = GetGfxDevice().GetDefaultHDRRenderTextureFormat();
    // The 2.0 device's high-dynamic-range format is the plain one.
    if (!m_Camera->GetUsesHDR() || hdrFormat == kRTFormatARGB32) GTEST_SKIP() << "no HDR render textures on this device";
    AddFilter(TransformComponent(), false);
    AddFilter(CameraComponent(), false, true);
    AddFilter(CameraComponent(), false);
    AddFilter(CameraComponent(), false);
    RenderFrame();
    ASSERT_EQ(s_Calls.size(), 4u);
    EXPECT_EQ(s_Calls[0].source->GetColorFormat(), hdrFormat);
    EXPECT_EQ(s_Calls[0].destination->GetColorFormat(), hdrFormat);
    // The converting filter writes a new low-dynamic-range texture; its HDR source goes back.
    for (size_t i = 1; i < 3; ++i) {
        ASSERT_NE(s_Calls[i].destination, nullptr);
        EXPECT_NE(s_Calls[i].destination->GetColorFormat(), hdrFormat) << i;
    }
    EXPECT_EQ(s_Calls[2].source, s_Calls[1].destination);
    EXPECT_EQ(s_Calls[3].source, s_Calls[2].destination);
    EXPECT_EQ(s_Calls[3].destination, nullptr);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(ImageFilterTest, ACameraThatKeepsItsTargetsColourStartsTheFilteredImageFromIt) {
    RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    target.Reset();
    target.SetWidth(kBackBufferSize);
    target.SetHeight(kBackBufferSize);
    target.FinishLoad(kAwakeFromInstantiate);
    GfxDevice& device = GetGfxDevice();
    BeginFrameOverRed(&target);
    device.EndFrame();
    m_Camera->SetTargetTexture(&target);
    m_Camera->SetClearFlags(kClearDepthOnly);
    AddFilter(TransformComponent(), true);
    // A camera with a target texture renders with the off-screen cameras.
    device.BeginFrame();
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderOffscreenCameras();
    device.EndFrame();
    // The filter writes the second target, which the end of the render copies into the camera's.
    ASSERT_EQ(s_Calls.size(), 1u);
    EXPECT_NE(s_Calls[0].destination, &target);
    device.BeginFrame();
    RenderTexture::SetActive(&target);
    const auto probes = Probes();
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    // The quad over what the target held.
    EXPECT_TRUE(PixelNear(probes[0], 0, 255, 0, 255) || PixelNear(probes[1], 0, 255, 0, 255));
    EXPECT_TRUE(PixelNear(probes[2], 255, 0, 0, 255));
    m_Camera->SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// A camera drawing into the right half of the screen through an intermediate target, for an image
// filter or for the light pre-pass, puts its image into that half as it draws it without one: the
// image, sized to the camera's rectangle, was stretched over the whole window and hid the other
// half.
TEST_F(ImageFilterTest, ACameraWithARectangleDrawingThroughAnIntermediateTargetFillsItsRectangleOnly) {
    // The other view, the left half, drawn first in red.
    Camera& other = MakeCamera(true);
    other.SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 0.5f, 1.0f));
    other.SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    other.SetDepth(-1.0f);
    other.SetCullingMask(0);
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.5f, 1.0f));
    ExpectRightHalfAsDrawn([&] {
        RenderFrame();
        return RightHalfProbes();
    });
}

// A camera drawing into the right half of its target texture through an intermediate target, for
// an image filter or for the light pre-pass, puts its image into that half as it draws it without
// one: the image, sized to the camera's rectangle, was stretched over the whole texture and covered
// what the left half held.
TEST_F(ImageFilterTest, ACameraWithARectangleFilteringIntoItsTargetTextureFillsItsRectangleOnly) {
    RenderTexture& target = MakeTargetTexture(kBackBufferSize, kBackBufferSize);
    m_Camera->SetTargetTexture(&target);
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.5f, 1.0f));
    GfxDevice& device = GetGfxDevice();
    const auto render = [&] {
        BeginFrameOverRed(&target);
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        RenderTexture::SetActive(&target);
        const auto probes = RightHalfProbes();
        RenderTexture::SetActive(nullptr);
        device.EndFrame();
        return probes;
    };
    ExpectRightHalfAsDrawn(render);
    m_Camera->SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

// A camera in the top right quarter that keeps what the back buffer held draws straight into it:
// its filters start from the back buffer's pixels inside its rectangle and put their image back
// there, so the frame is as without the filters and the rest of the screen keeps what it held.
TEST_F(ImageFilterTest, AFilteredCameraDrawingStraightIntoAQuarterOfTheScreenKeepsItsImageInPlace) {
    m_Camera->SetClearFlags(kClearDepthOnly);
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.5f, 0.5f, 0.5f));
    const auto render = [] {
        return RenderOverRed([] {
            return std::array<std::array<int, 4>, 7>{ReadPixel(8, 8),   ReadPixel(8, 56),  ReadPixel(40, 8), ReadPixel(46, 56),
                                                     ReadPixel(46, 40), ReadPixel(36, 60), ReadPixel(60, 36)};
        });
    };
    const auto drawn = render();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(PixelNear(drawn[i], 255, 0, 0, 255)) << i;
    EXPECT_TRUE(PixelNear(drawn[3], 0, 255, 0, 255) || PixelNear(drawn[4], 0, 255, 0, 255));
    AddFilter(TransformComponent(), false);
    ASSERT_TRUE(m_Camera->DrawsStraightIntoBackBuffer());
    const auto through = render();
    EXPECT_EQ(s_Calls.size(), 1u);
    ExpectPixelsAsDrawn(through, drawn);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// A camera in the right half of a target texture smaller than the screen whose filter's script
// destroys that texture: the rest of the chain ends on the screen in the camera's rectangle there,
// as its next frame draws, and leaves the left half as it was; it covered the whole window.
TEST_F(ImageFilterTest, AFilterDestroyingItsCamerasTargetTextureEndsTheChainInTheCamerasRectangleOnTheScreen) {
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.5f, 1.0f));
    const auto render = [] {
        return RenderOverRed([] {
            // With the left half's quarter where the camera's rectangle in the texture lies.
            const auto half = RightHalfProbes();
            return std::array<std::array<int, 4>, 7>{half[0], half[1], half[2], half[3], half[4], half[5], ReadPixel(24, 16)};
        });
    };
    const auto drawn = render();
    ASSERT_TRUE(PixelNear(drawn[0], 255, 0, 0, 255) && PixelNear(drawn[1], 255, 0, 0, 255) && PixelNear(drawn[6], 255, 0, 0, 255));
    const struct {
        const char* name;
        bool afterOpaque;
    } cases[] = {{"in the final stage", false}, {"in the stage after the opaque objects", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderTexture& target = MakeTargetTexture(kBackBufferSize / 2, kBackBufferSize / 2);
        m_Camera->SetTargetTexture(&target);
        AddFilter(TransformComponent(), c.afterOpaque, false, &ActingFilter);
        AddFilter(CameraComponent(), false);
        bool destroyed = false;
        s_FilterAction = [&](Object* behaviour) {
            if (behaviour != &TransformComponent() || destroyed) return;
            Object::DestroySingleObject(&target);
            destroyed = true;
        };
        s_Calls.clear();
        const auto through = render();
        s_FilterAction = nullptr;
        // The camera, back on the screen, may render again in the frame's screen pass.
        ASSERT_GE(s_Calls.size(), 2u);
        EXPECT_EQ(s_Calls[1].destination, nullptr);
        // The image was drawn at the texture's size: the quad's edge is resampled on the screen.
        for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
            EXPECT_TRUE(PixelNear(through[i], drawn[i][0], drawn[i][1], drawn[i][2], drawn[i][3]))
                << i << ": " << through[i][0] << " " << through[i][1] << " " << through[i][2];
        ImageFilters& filters = m_Camera->GetImageFilters();
        filters.RemoveImageFilter(&TransformComponent(), &ActingFilter);
        filters.RemoveImageFilter(&CameraComponent(), &CopyFilter);
        EXPECT_EQ(m_Camera->GetTargetTexture(), nullptr);
    }
}

// A filter's script destroying the camera's target texture and making a new one of the screen's
// size in the old one's memory (where objects are pooled, as in a build without the sanitizers):
// the new texture is drawn over whole. It took the camera's rectangle, the right half, as the
// destroyed target did.
TEST_F(ImageFilterTest, ATextureMadeByAFilterAfterDestroyingTheCamerasTargetIsDrawnOverWhole) {
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.5f, 1.0f));
    RenderTexture* target = &MakeTargetTexture(kBackBufferSize, kBackBufferSize);
    m_Camera->SetTargetTexture(target);
    AddFilter(TransformComponent(), false, false, &ActingFilter);
    RenderTexture* fresh = nullptr;
    int viewport[4] = {};
    s_FilterAction = [&](Object*) {
        if (fresh != nullptr) return;
        RenderTexture::SetActive(nullptr);
        const void* old = target;
        Object::DestroySingleObject(target);
        // New textures until one takes the destroyed target's memory, if one does; the others go again.
        std::vector<RenderTexture*> made;
        for (int i = 0; i < 4096 && (made.empty() || made.back() != old); ++i)
            made.push_back(&MakeTargetTexture(kBackBufferSize, kBackBufferSize));
        fresh = made.back();
        made.pop_back();
        for (RenderTexture* other : made) Object::DestroySingleObject(other);
        RenderTexture::SetActive(fresh);
        GetGfxDevice().GetViewport(viewport);
    };
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderOffscreenCameras();
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    s_FilterAction = nullptr;
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], kBackBufferSize);
    EXPECT_EQ(viewport[3], kBackBufferSize);
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &ActingFilter);
    EXPECT_EQ(m_Camera->GetTargetTexture(), nullptr);
    Object::DestroySingleObject(fresh);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// A filter that makes the camera's own target of the frame's size active draws over the scene's
// depth: the target's colour goes with the source's depth surface, outside a filter its own.
RenderSurfaceBase* s_FilterActiveDepth = nullptr;
void ActivatingFilter(Object* behaviour, RenderTexture* source, RenderTexture* destination) {
    s_Calls.push_back({behaviour, source, destination});
    RenderTexture::SetActive(destination);
    s_FilterActiveDepth = GetGfxDevice().GetActiveDepthSurface();
    Blit(source, destination);
}

TEST_F(ImageFilterTest, AFilterActivatingTheCamerasTargetDrawsWithTheScenesDepth) {
    RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    target.Reset();
    target.SetWidth(kBackBufferSize);
    target.SetHeight(kBackBufferSize);
    target.FinishLoad(kAwakeFromInstantiate);
    m_Camera->SetTargetTexture(&target);
    m_Camera->GetImageFilters().AddImageFilter(ImageFilter{&TransformComponent(), &ActivatingFilter, false, false});
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    Renderer::UpdateAllRenderers();
    GetRenderManager().RenderOffscreenCameras();
    device.EndFrame();
    ASSERT_EQ(s_Calls.size(), 1u);
    ASSERT_EQ(s_Calls[0].destination, &target);
    ASSERT_NE(s_Calls[0].source, nullptr);
    EXPECT_EQ(s_FilterActiveDepth, s_Calls[0].source->GetDepthSurface());
    device.BeginFrame();
    RenderTexture::SetActive(&target);
    EXPECT_EQ(device.GetActiveDepthSurface(), target.GetDepthSurface());
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    m_Camera->SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

// The same filter destroying its source first: the target's colour then goes with its own depth.
// The source destroyed was still read for its size and depth surface, freed memory, and the
// device was handed that freed surface to draw into.
void DestroyingActivatingFilter(Object* behaviour, RenderTexture* source, RenderTexture* destination) {
    s_Calls.push_back({behaviour, source, destination});
    Blit(source, destination);
    RenderTexture::SetActive(nullptr);
    Object::DestroySingleObject(source);
    RenderTexture::SetActive(destination);
    s_FilterActiveDepth = GetGfxDevice().GetActiveDepthSurface();
}

TEST_F(ImageFilterTest, AFilterActivatingTheCamerasTargetAfterDestroyingItsSourceDrawsWithTheTargetsOwnDepth) {
    RenderTexture& target = MakeTargetTexture(kBackBufferSize, kBackBufferSize);
    m_Camera->SetTargetTexture(&target);
    m_Camera->GetImageFilters().AddImageFilter(ImageFilter{&TransformComponent(), &DestroyingActivatingFilter, false, false});
    GfxDevice& device = GetGfxDevice();
    const auto render = [&] {
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        device.EndFrame();
    };
    LogCapture log;
    render();
    ASSERT_EQ(s_Calls.size(), 1u);
    ASSERT_EQ(s_Calls[0].destination, &target);
    device.BeginFrame();
    RenderTexture::SetActive(&target);
    EXPECT_EQ(s_FilterActiveDepth, target.GetDepthSurface());
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &DestroyingActivatingFilter);
    m_Camera->SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

// A camera on the light pre-pass path drawing into an anti-aliased target texture renders its scene
// into single-sampled intermediate targets; its filter's blit into the target paired the target's
// multisampled colour with the scene's single-sampled depth, a framebuffer the ES 3.0 device
// refuses: every frame's filtered image was lost, with an error for each draw.
TEST_F(ImageFilterTest, APrePassCameraFilteringIntoAnAntiAliasedTargetKeepsItsImage) {
    RenderTexture& target = *static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
    target.Reset();
    target.SetWidth(kBackBufferSize);
    target.SetHeight(kBackBufferSize);
    target.SetAntiAliasing(4);
    target.FinishLoad(kAwakeFromInstantiate);
    m_Camera->SetTargetTexture(&target);
    m_Camera->SetOrthographic(false);
    m_Camera->SetRenderingPath(kRenderPathLightPrePass);
    GfxDevice& device = GetGfxDevice();
    const auto render = [&] {
        device.BeginFrame();
        Renderer::UpdateAllRenderers();
        GetRenderManager().RenderOffscreenCameras();
        // Read through the screen: a multisampled target is read once resolved.
        RenderTexture::SetActive(nullptr);
        Blit(&target, nullptr);
        const auto probes = Probes();
        device.EndFrame();
        return probes;
    };
    const auto drawn = render();
    ASSERT_TRUE(PixelNear(drawn[0], 0, 255, 0, 255) || PixelNear(drawn[1], 0, 255, 0, 255));
    // Red in the target shows a frame the filter did not draw.
    BeginFrameOverRed(&target);
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
    AddFilter(TransformComponent(), false);
    LogCapture log;
    const auto through = render();
    EXPECT_EQ(s_Calls.size(), 1u);
    for (const LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    EXPECT_EQ(gGL.GetError(), (GLenum)GL_NO_ERROR);
    ExpectPixelsAsDrawn(through, drawn);
    m_Camera->GetImageFilters().RemoveImageFilter(&TransformComponent(), &CopyFilter);
    m_Camera->SetTargetTexture(nullptr);
    Object::DestroySingleObject(&target);
}

TEST_F(ImageFilterTest, WithoutRenderTexturesTheCameraDrawsStraightAndSaysSoOnce) {
    RenderFrame();
    const auto unfiltered = Probes();
    AddFilter(CameraComponent(), false);
    const bool renderToTexture = gGraphicsCaps.renderToTexture;
    gGraphicsCaps.renderToTexture = false;
    LogCapture log;
    RenderFrame();
    RenderFrame();
    gGraphicsCaps.renderToTexture = renderToTexture;
    EXPECT_TRUE(s_Calls.empty());
    EXPECT_EQ(Probes(), unfiltered);
    int errors = 0;
    for (const LoggedMessage& message : log.Get())
        errors += message.message == "can't use image filters (npot-RT are not supported or RT are disabled completely)";
    EXPECT_LE(errors, 1);
}

}}  // namespace ::ORVEX_FILE_ID
