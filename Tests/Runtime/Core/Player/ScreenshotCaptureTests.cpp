// Screenshots of the 64x64 back buffer written into the documents folder: at the screen's size or
// a multiple of it, each tile of a super-size capture rendered with its cameras' sub-pixel offset
// and spread n pixels apart, with the cameras, texture biases and anisotropy limits put back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/ApplicationPaths.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Player/Screenshot.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLTextureSettings.h"
#include "Runtime/Graphics/Image.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/PNGDecoder.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Runs inside every camera render: notes what the capture changed and paints the whole screen in
// the colour of the render's number, so each tile of the file shows which render it came from.
constexpr int kGeometryQueue = 2000;

// Registered with the render manager by address for its whole life, which is why it can't be
// copied. It also keeps a reference to the texture, so it has to be destroyed before that texture.
class RenderRecorder final : public Renderable {
public:
    struct Render {
        int cameraID;
        Matrix4x4f projection;
        int minAniso, maxAniso;
        float bias;
    };

    explicit RenderRecorder(const Texture2D& texture) : m_Texture(texture) { GetRenderManager().AddRenderable(kGeometryQueue, this); }
    ~RenderRecorder() override { GetRenderManager().RemoveRenderable(this); }
    RenderRecorder(const RenderRecorder&) = delete;
    RenderRecorder& operator=(const RenderRecorder&) = delete;

    // Takes render numbers that start at 1. Steps of 7 keep neighbouring renders further apart
    // than the tolerance of 2 used on the pixels: render 2 gives 14 and render 8 gives 56. Values
    // wrap at 256, so render 37 gives 3.
    static int RedOf(size_t renderNumber) { return int(renderNumber * 7 % 256); }

    void RenderRenderable() override {
        Render render{};
        Camera* camera = GetRenderManager().GetCurrentCamera();
        // An ID instead of a pointer, because a recorded camera may be destroyed before the test
        // reads the list. 0 stands for no current camera.
        render.cameraID = camera != nullptr ? camera->GetInstanceID() : 0;
        if (camera != nullptr) render.projection = camera->GetProjectionMatrix();
        GetGlobalAnisoLimits(render.minAniso, render.maxAniso);
        render.bias = m_Texture.GetMipMapBias();
        renders.push_back(render);
        // Read after the push, so the size is this render's number counted from 1.
        const float color[4] = {float(RedOf(renders.size())) / 255.0f, 0.0f, 0.0f, 1.0f};
        GetGfxDevice().Clear(kGfxClearColor, color, 1.0f, 0);
        // Destroys the object from inside a render, while the capture is still going through its
        // tiles. The pointer is cleared so that it is used once and never left dangling.
        if (destroyOnRender == renders.size() && toDestroy != nullptr) {
            DestroyObjectHighLevel(toDestroy);
            toDestroy = nullptr;
        }
    }

    // In render order: render number n is at index n - 1.
    std::vector<Render> renders;
    // Counts from 1 like the render numbers. At 0 it matches no render, because the list already
    // holds an entry when the two are compared.
    size_t destroyOnRender = 0;
    GameObject* toDestroy = nullptr;

private:
    const Texture2D& m_Texture;
};

class ScreenshotCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        GetRenderManager().SetWindowRect(Rectf(0, 0, kBackBufferSize, kBackBufferSize));
        m_Settings = static_cast<RenderSettings*>(Object::Produce(kClassRenderSettings, 0, kMemDefault, kCreateDefault));
        m_Settings->Reset();
        SetManagerPtrInContext(kRenderSettingsIndex, m_Settings);
        m_Texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
        ASSERT_TRUE(m_Texture->InitTexture(4, 4, kTexFormatRGBA32, kTextureInitMipMap));
        // Made after the texture whose bias it reads in every render.
        m_Recorder = std::make_unique<RenderRecorder>(*m_Texture);
        ASSERT_TRUE(CreateDirectoryRecursive(DeviceDocumentsFolder()));
    }
    void TearDown() override {
        // The recorder goes first because it refers to m_Texture and is still registered for
        // rendering.
        m_Recorder.reset();
        // Cameras are looked up by ID because a test may already have destroyed one; the lookup
        // then gives null and the camera is skipped.
        for (int id : m_Cameras)
            if (Object* camera = Object::IDToPointer(id)) DestroyObjectHighLevel(static_cast<Camera*>(camera)->GetGameObjectPtr());
        Object::DestroySingleObject(m_Texture);
        // The slot is emptied before the settings object is destroyed, so the context never points
        // at a dead manager.
        SetManagerPtrInContext(kRenderSettingsIndex, nullptr);
        Object::DestroySingleObject(m_Settings);
    }

    // Cameras render in order of rising depth, which the tests rely on when they match renders to
    // cameras. The camera's ID is noted for TearDown.
    Camera& MakeCamera(bool orthographic, float depth) {
        GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", nullptr);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        Camera& camera = *static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
        camera.SetClearFlags(kClearSolidColor);
        camera.SetOrthographic(orthographic);
        camera.SetDepth(depth);
        m_Cameras.push_back(camera.GetInstanceID());
        return camera;
    }

    // Captures now and decodes the file; rows from the bottom up, as the engine's images keep them.
    static std::vector<std::vector<int>> CaptureRed(const std::string& name, int superSize) {
        CaptureScreenshot(name, superSize);
        // CaptureScreenshot only leaves a request; this call carries it out. The file is then
        // written by a separate writer, so it must be waited for before the file is read.
        UpdateCaptureScreenshot();
        WaitForScreenshotWriter();
        return ReadRed(PathJoin(DeviceDocumentsFolder(), name));
    }
    // Gives an empty result when the file can't be read or decoded, so a caller should check the
    // row count before indexing.
    static std::vector<std::vector<int>> ReadRed(const std::string& path) {
        std::string bytes;
        if (!ReadStringFromFile(bytes, path)) return {};
        Image image;
        ImageDecodeToImage target(image);
        if (!DecodePNG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), target)) return {};
        std::vector<std::vector<int>> rows;
        // RGB24 takes three bytes a pixel and other formats are read as four. Red is the first
        // byte except in ARGB32, where alpha comes before it.
        const int channels = image.GetFormat() == kTexFormatRGB24 ? 3 : 4;
        const int red = image.GetFormat() == kTexFormatARGB32 ? 1 : 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            std::vector<int> row;
            for (int x = 0; x < image.GetWidth(); ++x) row.push_back(image.GetRowPtr(y)[x * channels + red]);
            rows.push_back(row);
        }
        return rows;
    }

    RenderSettings* m_Settings = nullptr;
    Texture2D* m_Texture = nullptr;
    std::unique_ptr<RenderRecorder> m_Recorder;
    std::vector<int> m_Cameras;
};

TEST_F(ScreenshotCaptureTest, ASuperSizeCaptureRendersOneTilePerOffsetAndPutsEverythingBack) {
    Camera& orthographic = MakeCamera(true, 0);
    Camera& perspective = MakeCamera(false, 1);
    const Matrix4x4f orthographicBefore = orthographic.GetProjectionMatrix();
    const Matrix4x4f perspectiveBefore = perspective.GetProjectionMatrix();
    // Limits that differ from the 16 and 16 seen during the capture, so a missing restore would
    // show in the checks at the end.
    SetGlobalAnisoLimits(2, 9);
    m_Texture->SetMipMapBias(0.25f);

    // The factor 2 turns the 64x64 screen into 128x128 pixels, built from 2 x 2 tiles.
    const std::vector<std::vector<int>> red = CaptureRed("SuperSize.png", 2);

    ASSERT_EQ(red.size(), 128u);
    ASSERT_EQ(red[0].size(), 128u);
    ASSERT_EQ(m_Recorder->renders.size(), 8u);  // two cameras for each of the four tiles
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const size_t tile = size_t(i * 2 + j);
            // A pixel of the 64-pixel screen is 2/64 = 1/32 wide in clip space, so these are
            // fractions of a pixel. For j = 0 dx is -0.5/32, half a pixel, and for j = 1 it is 0;
            // dy follows i in the same way.
            const float dx = (float(j) / 2.0f - 0.5f) / 32.0f, dy = (float(i) / 2.0f - 0.5f) / 32.0f;
            // Each tile renders both cameras before the next tile starts, so tile 3 owns the
            // records at indices 6 and 7.
            const RenderRecorder::Render& first = m_Recorder->renders[tile * 2];
            const RenderRecorder::Render& second = m_Recorder->renders[tile * 2 + 1];
            EXPECT_EQ(first.cameraID, orthographic.GetInstanceID());
            // Elements 12 and 13 are the translation of an orthographic projection, so the offset
            // is subtracted directly.
            EXPECT_FLOAT_EQ(first.projection[12], orthographicBefore[12] - dx) << i << "," << j;
            EXPECT_FLOAT_EQ(first.projection[13], orthographicBefore[13] - dy) << i << "," << j;
            EXPECT_EQ(second.cameraID, perspective.GetInstanceID());
            // In a perspective projection elements 8 and 9 are multiplied by view-space z, and the
            // later divide is by -z. Adding the offset here therefore shifts the picture the same
            // way as subtracting it does in the orthographic case.
            EXPECT_FLOAT_EQ(second.projection[8], perspectiveBefore[8] + dx) << i << "," << j;
            EXPECT_FLOAT_EQ(second.projection[9], perspectiveBefore[9] + dy) << i << "," << j;
            for (const RenderRecorder::Render* render : {&first, &second}) {
                EXPECT_EQ(render->minAniso, 16);
                EXPECT_EQ(render->maxAniso, 16);
                // The capture lowers the bias by 2 on top of the texture's own 0.25, which selects
                // more detailed mip levels.
                EXPECT_FLOAT_EQ(render->bias, 0.25f - 2.0f);
            }
            // Pixel (column c, row r) of the tile lands at (c * 2 + j, r * 2 + i); the perspective
            // camera renders last, so its colour is the tile's.
            const int expected = RenderRecorder::RedOf(tile * 2 + 2);
            // Samples both edges and a column and row between them. The tolerance of 2 leaves room
            // for the trip through float colours and back to bytes.
            for (int r : {0, 31, 63})
                for (int c : {0, 40, 63})
                    EXPECT_NEAR(red[size_t(r * 2 + i)][size_t(c * 2 + j)], expected, 2) << i << "," << j;
        }

    int minAniso = 0, maxAniso = 0;
    GetGlobalAnisoLimits(minAniso, maxAniso);
    EXPECT_EQ(minAniso, 2);
    EXPECT_EQ(maxAniso, 9);
    EXPECT_FLOAT_EQ(m_Texture->GetMipMapBias(), 0.25f);
    for (int k = 0; k < 16; ++k) {
        EXPECT_FLOAT_EQ(orthographic.GetProjectionMatrix()[k], orthographicBefore[k]) << k;
        EXPECT_FLOAT_EQ(perspective.GetProjectionMatrix()[k], perspectiveBefore[k]) << k;
    }
    // The limits are global, so the values chosen above must not carry over into later tests.
    SetGlobalAnisoLimits(1, 16);
}

TEST_F(ScreenshotCaptureTest, FactorsAreClampedAndOnlyTheLastRequestOfAFrameIsWritten) {
    MakeCamera(false, 0);
    // 20 is clamped to 16, giving 16 * 64 = 1024 pixels a side and 16 * 16 = 256 tiles, each
    // rendered once by the single camera.
    const std::vector<std::vector<int>> huge = CaptureRed("Huge.png", 20);
    ASSERT_EQ(huge.size(), 16u * kBackBufferSize);
    EXPECT_EQ(huge[0].size(), 16u * kBackBufferSize);
    EXPECT_EQ(m_Recorder->renders.size(), 256u);
    for (int factor : {1, 0, -4}) {
        // Forgets earlier renders so that the emptiness check below covers this capture alone.
        m_Recorder->renders.clear();
        // Adding 4 keeps the names distinct and free of a minus sign: factors 1, 0 and -4 give
        // Plain5, Plain4 and Plain0.
        const std::vector<std::vector<int>> plain = CaptureRed("Plain" + std::to_string(factor + 4) + ".png", factor);
        ASSERT_EQ(plain.size(), size_t(kBackBufferSize)) << factor;
        EXPECT_EQ(plain[0].size(), size_t(kBackBufferSize)) << factor;
        // The read-back takes the frame as it stands: nothing is rendered for it.
        EXPECT_TRUE(m_Recorder->renders.empty()) << factor;
    }
    CaptureScreenshot("First.png", 0);
    EXPECT_TRUE(IsScreenshotRequested());
    // No update runs between the two requests, so the second replaces the first and one file is
    // written.
    CaptureRed("Second.png", 0);
    EXPECT_FALSE(IsScreenshotRequested());
    EXPECT_FALSE(IsFileCreated(PathJoin(DeviceDocumentsFolder(), "First.png")));
    EXPECT_TRUE(IsFileCreated(PathJoin(DeviceDocumentsFolder(), "Second.png")));
}

TEST_F(ScreenshotCaptureTest, ANameLeavingTheDocumentsFolderIsRefusedWithAnError) {
    MakeCamera(false, 0);
    // An absolute path, a climb at the start, a climb that leaves only after entering a subfolder,
    // and a trailing ".." that names a folder. Each is refused when requested, so nothing is left
    // pending.
    for (const char* name : {"/tmp/Absolute.png", "../Outside.png", "Shots/../../Outside.png", "Shots/.."}) {
        // A new capture for each name, so the count of one message below belongs to that name
        // alone.
        OrvexTest::LogCapture log;
        CaptureScreenshot(name, 0);
        EXPECT_FALSE(IsScreenshotRequested()) << name;
        ASSERT_EQ(log.Get().size(), 1u) << name;
        EXPECT_EQ(log.Get()[0].mode, kLogModeError) << name;
        EXPECT_NE(log.Get()[0].message.find(name), std::string::npos) << log.Get()[0].message;
    }
    EXPECT_FALSE(IsFileCreated(PathJoin(DeviceDocumentsFolder(), "../Outside.png")));
    // Dots inside a name are no component.
    EXPECT_FALSE(CaptureRed("Dotted..png", 0).empty());
}

TEST_F(ScreenshotCaptureTest, ACameraDestroyedDuringTheTilesIsLeftOut) {
    Camera& doomed = MakeCamera(false, 0);
    Camera& kept = MakeCamera(false, 1);
    const int doomedID = doomed.GetInstanceID();
    const Matrix4x4f keptBefore = kept.GetProjectionMatrix();
    m_Recorder->toDestroy = doomed.GetGameObjectPtr();
    // Render 2 is the kept camera's turn in the first tile, so the doomed camera has already
    // rendered once and disappears before the second tile begins.
    m_Recorder->destroyOnRender = 2;
    const std::vector<std::vector<int>> red = CaptureRed("Destroyed.png", 2);
    EXPECT_EQ(red.size(), 128u);
    EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
    // The first tile renders both cameras, the other three only the one left.
    ASSERT_EQ(m_Recorder->renders.size(), 5u);
    for (size_t k = 2; k < 5; ++k) EXPECT_EQ(m_Recorder->renders[k].cameraID, kept.GetInstanceID());
    // The kept camera still gets its own projection back although another camera of the same
    // capture no longer exists.
    for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(kept.GetProjectionMatrix()[k], keptBefore[k]) << k;
}

}}  // namespace ::ORVEX_FILE_ID
