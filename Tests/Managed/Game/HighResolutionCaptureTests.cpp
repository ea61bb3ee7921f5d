// The high-resolution capture drawn by a real camera: its jitter, sizes and estimates, the TGA and
// JPEG files it writes, the post of an upload, what it refuses, and the camera it gives back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "Managed/Game/HighResolutionCapture.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Support/GfxDeviceSetup.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/Support/TestHttpServer.h"

namespace OrvexTest {

// Sits on a camera and destroys the camera's object once the camera has drawn.
class CameraObjectDestroyer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraObjectDestroyer);
public:
    // DestroyImmediate takes effect before it returns, so the camera is already gone when control
    // comes back to the capture that asked for the render.
    void OnPostRender() { OrvexEngine::Object::DestroyImmediate(get_gameObject()); }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::CameraObjectDestroyer, OrvexTest::kTestScriptsImage, "", "CameraObjectDestroyer") {
    c.method(ORVEX_METHOD(Public, OnPostRender));
}

namespace { namespace ORVEX_FILE_ID {

using Game::HighResolutionCapture;
using OrvexEngine::AnisotropicFiltering;
using OrvexEngine::Color;
using Quality = OrvexEngine::QualitySettings;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
namespace fs = std::filesystem;

constexpr int kSide = OrvexTest::kBackBufferSize;
// 0.2, 0.4 and 0.6 of 255.
const Color kBackground(0.2f, 0.4f, 0.6f, 1.0f);

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so
// callers check the size before they index.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
// Reads two bytes as a little-endian number: 128 and 0 give 128 + 0 * 256 = 128. Both `at` and `at
// + 1` must lie inside the vector.
int Word(const std::vector<uint8_t>& bytes, size_t at) { return bytes[at] | bytes[at + 1] << 8; }

// Gives each test a solid-colour camera at a known pose and a capture that uses it and writes into
// a temporary folder. Expected pixels can then be worked out from kBackground alone.
class HighResolutionCaptureTest : public UIToolkitTests::UIAtlasTest {
protected:
    void SetUp() override {
        UIAtlasTest::SetUp();
        // The engine's quality settings hold the anisotropic mode the capture swaps.
        m_PreviousQuality = GetManagerPtrFromContext(kQualitySettingsIndex);
        // The fixture makes its own settings object, so a test can change the anisotropic mode
        // without touching the settings that were there before it.
        m_Quality = static_cast<::QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Quality->Reset();
        SetManagerPtrInContext(kQualitySettingsIndex, m_Quality);
        camera = MakeObject("Eye")->AddComponent<OrvexEngine::Camera>();
        camera->set_clearFlags(OrvexEngine::CameraClearFlags::SolidColor);
        camera->set_backgroundColor(kBackground);
        camera->get_transform()->set_position(Vector3(1, 2, 3));
        camera->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(10, 20, 0));
        capture = MakeObject("Capture")->AddComponent<HighResolutionCapture>();
        capture->captureCamera = camera;
        capture->antialiasSamples = 1;
        capture->outputFolder = ScriptString::FromUtf8(folder.Path() + "/");
        // A known starting mode: the checks after a capture look for Disable again, so a mode left
        // swapped shows up.
        Quality::set_anisotropicFiltering(AnisotropicFiltering::Disable);
    }
    void TearDown() override {
        if (capture->readbackTexture) OrvexEngine::Object::DestroyImmediate(capture->readbackTexture);
        // The context gets the old pointer back before m_Quality is destroyed; the other order
        // would leave the manager slot pointing at a dead object.
        SetManagerPtrInContext(kQualitySettingsIndex, m_PreviousQuality);
        Object::DestroySingleObject(m_Quality);
        UIAtlasTest::TearDown();
    }
    // A capture runs inside a drawing frame, as the player's update does.
    void InFrame(void (HighResolutionCapture::*run)()) {
        GetGfxDevice().BeginFrame();
        // The guard ends the frame on every way out. Some tests expect `run` to throw, and without
        // the guard the device would still be inside a frame when the next one begins.
        struct End { ~End() { GetGfxDevice().EndFrame(); } } end;
        (capture.Get()->*run)();
    }
    // A frame whose end-of-frame calls run inside the drawing frame, as the player loop runs them.
    void DrawnFrame() {
        GetGfxDevice().BeginFrame();
        struct End { ~End() { GetGfxDevice().EndFrame(); } } end;
        RunFrame();
    }
    // The one file the capture wrote.
    std::string Written(const std::string& extension) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().extension() == extension) found.push_back(entry.path().string());
        // Tests that drop the returned path call this for the count check alone. With no file the
        // caller gets an empty path, ReadFile finds no bytes, and the caller's size check stops
        // the test.
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? std::string() : found.front();
    }
    void ExpectCameraBack(const OrvexEngine::Matrix4x4& projection) {
        EXPECT_LT((camera->get_transform()->get_position() - Vector3(1, 2, 3)).get_magnitude(), 1e-5f);
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1 rather than the components one by one.
        EXPECT_GT(std::abs(OrvexEngine::Quaternion::Dot(camera->get_transform()->get_rotation(),
                                                        OrvexEngine::Quaternion::Euler(10, 20, 0))), 0.99999f);
        const OrvexEngine::Matrix4x4 now = camera->get_projectionMatrix();
        // Walks the matrix as 16 floats in a row from m00, so Matrix4x4 must keep its elements
        // contiguous.
        for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ((&now.m00)[k], (&projection.m00)[k]) << k;
        EXPECT_EQ(Quality::get_anisotropicFiltering(), AnisotropicFiltering::Disable);
    }

    Object* m_PreviousQuality = nullptr;
    ::QualitySettings* m_Quality = nullptr;
    OrvexTest::TemporaryFolder folder;
    ScriptRef<OrvexEngine::Camera> camera;
    ScriptRef<HighResolutionCapture> capture;
};

// The grid's side is the whole part of the square root of the samples: 8 gives 2 a side and 4
// offsets, 10 gives 3 and 9. With a spread of 1 the offsets step by 1 / side, so the last of 9
// sits at 2/3. A spread of 0 puts them at 0.5, which also makes the random case predictable.
TEST_F(HighResolutionCaptureTest, JitterIsAGridRoundedDownToASquareOrKeepsItsCountWhenRandom) {
    struct Case { bool random; int samples; float spread; int count; Vector2 first; Vector2 last; };
    const Case cases[] = {
        {false, 8, 1.0f, 4, {0, 0}, {0.5f, 0.5f}},
        {false, 10, 1.0f, 9, {0, 0}, {2.0f / 3, 2.0f / 3}},
        {false, 1, 1.0f, 1, {0, 0}, {0, 0}},
        {false, 1, 0.0f, 1, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {true, 8, 0.0f, 8, {0.5f, 0.5f}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        capture->randomJitter = c.random;
        capture->jitterSpread = c.spread;
        // Prepare leaves the anisotropic mode swapped, so each direct call here is paired with
        // RestoreAnisotropic.
        ASSERT_TRUE(capture->Prepare(kSide, kSide, c.samples));
        capture->RestoreAnisotropic();
        ASSERT_EQ(capture->jitterCount, c.count);
        ASSERT_EQ(capture->jitterOffsets->GetLength(), c.count);
        EXPECT_NEAR((*capture->jitterOffsets)[0].x, c.first.x, 1e-6f);
        EXPECT_NEAR((*capture->jitterOffsets)[0].y, c.first.y, 1e-6f);
        EXPECT_NEAR((*capture->jitterOffsets)[c.count - 1].x, c.last.x, 1e-6f);
        EXPECT_NEAR((*capture->jitterOffsets)[c.count - 1].y, c.last.y, 1e-6f);
    }
    // The last case left random jitter on with no spread, so both are set again. The table checks
    // only the ends of the list; entries 1 and 2 show the order between them, with x running
    // fastest: (0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5).
    capture->randomJitter = false;
    capture->jitterSpread = 1.0f;
    ASSERT_TRUE(capture->Prepare(kSide, kSide, 8));
    capture->RestoreAnisotropic();
    EXPECT_NEAR((*capture->jitterOffsets)[1].x, 0.5f, 1e-6f);
    EXPECT_NEAR((*capture->jitterOffsets)[1].y, 0.0f, 1e-6f);
    EXPECT_NEAR((*capture->jitterOffsets)[2].x, 0.0f, 1e-6f);
    EXPECT_NEAR((*capture->jitterOffsets)[2].y, 0.5f, 1e-6f);
}

TEST_F(HighResolutionCaptureTest, PrintSizeAndEstimatesFollowTheSettings) {
    capture->antialiasSamples = 8;
    capture->ComputeEstimates();
    EXPECT_EQ(capture->renderCount, 8);
    EXPECT_NEAR(capture->estimatedSeconds, 3.28f, 1e-5f);
    capture->depthOfField = true;
    capture->ComputeEstimates();
    EXPECT_EQ(capture->renderCount, 64);
    // The scale is one whole factor for both sides, 1024 * 7 = 7168 and 768 * 7 = 5376, so the
    // aspect ratio holds.
    capture->ComputePrintScale(1024, 768);
    EXPECT_EQ(capture->scaleFactor, 7);
    EXPECT_EQ(capture->outputWidth, 7168);
    EXPECT_EQ(capture->outputHeight, 5376);
}

// A print size or sample counts past what an integer holds: no wrapped or negative scale, size or count.
TEST_F(HighResolutionCaptureTest, PrintSizesAndEstimatesPastAnIntegerHoldAtTheLargest) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    capture->usePrintSize = true;
    // The scale holds at the largest integer, and so must both sides, since multiplying that scale
    // by 1024 or 768 would overflow again.
    capture->printWidth = 1e12f;
    capture->ComputePrintScale(1024, 768);
    EXPECT_EQ(capture->scaleFactor, kLargest);
    EXPECT_EQ(capture->outputWidth, kLargest);
    EXPECT_EQ(capture->outputHeight, kLargest);
    // NaN compares false with every number, so it can slip through a plain range clamp; here it
    // must come out as scale 0.
    capture->printWidth = std::numeric_limits<float>::quiet_NaN();
    capture->ComputePrintScale(1024, 768);
    EXPECT_EQ(capture->scaleFactor, 0);

    // 65536 squared is 2^32, past 32 bits even before the 8 samples are multiplied in.
    capture->scaleFactor = 65536;
    capture->antialiasSamples = 8;
    capture->depthOfField = true;
    capture->ComputeEstimates();
    EXPECT_EQ(capture->renderCount, kLargest);
    EXPECT_GT(capture->estimatedSeconds, 0.0f);
    capture->depthOfField = false;
    // Below the limit the count stays exact: 1000 * 1000 passes of 8 samples are 8,000,000
    // renders.
    capture->scaleFactor = 1000;
    capture->ComputeEstimates();
    EXPECT_EQ(capture->renderCount, 8000000);
}

// A capture asks for its samples before it raises a count below 1 to 1: random jitter took none,
// averaged every pixel to no number, or threw after changing the anisotropic setting.
TEST_F(HighResolutionCaptureTest, RandomJitterWithNoSamplesRequestedRendersOne) {
    capture->floatOutput = false;
    capture->randomJitter = true;
    for (const int samples : {0, -3}) {
        // Written expects a single file, so the one from the first count is removed before the
        // second runs.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
        capture->antialiasSamples = samples;
        InFrame(&HighResolutionCapture::CaptureToTga);
        EXPECT_EQ(capture->jitterCount, 1) << samples;
        EXPECT_EQ(capture->antialiasSamples, 1) << samples;
        EXPECT_EQ(Quality::get_anisotropicFiltering(), AnisotropicFiltering::Disable) << samples;
        const std::vector<uint8_t> file = ReadFile(Written(".tga"));
        ASSERT_EQ(file.size(), 18u + size_t(kSide) * kSide * 3u) << samples;
        // Pixels start after the 18-byte header, three bytes each with blue first: 0.6 * 255 = 153
        // at k and 0.2 * 255 = 51 at k + 2.
        for (size_t k = 18; k < file.size(); k += 3) {
            ASSERT_NEAR(file[k], 153, 2) << samples << " at " << k;
            ASSERT_NEAR(file[k + 2], 51, 2) << samples << " at " << k;
        }
    }
}

// At scale 2 a 4 by 3 screen fills an 8 by 6 image, and each pass supplies one pixel of every 2 by
// 2 block. For screen pixel (1, 2), pass (0, 0) lands at 8 * 5 + 3 = 43 and pass (1, 1) at 8 * 4 +
// 2 = 34, so the higher pass takes the lower row and column.
TEST_F(HighResolutionCaptureTest, AtScaleTwoThePassesInterleaveIntoBlocks) {
    capture->scaleFactor = 2;
    ASSERT_TRUE(capture->Prepare(4, 3, 1));
    capture->RestoreAnisotropic();
    const int64_t W = 8;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(capture->OutputIndex(x, y, 0, 0), W * (2 * y + 1) + (2 * x + 1));
            EXPECT_EQ(capture->OutputIndex(x, y, 1, 1), W * (2 * y) + (2 * x));
        }
}

// Sides of 3 and 2 differ, so a swapped width and height would show in the header. The bytes 10 to
// 27 come back in the order given: WriteTga does not reorder, and its caller must supply
// blue-first, bottom-up rows.
TEST_F(HighResolutionCaptureTest, TheTgaKeepsItsHeaderAndBottomUpBgrRows) {
    ScriptRef<ScriptArrayOf<uint8_t>> bytes = ScriptArrayOf<uint8_t>::Create(3 * 2 * 3);
    for (int k = 0; k < bytes->GetLength(); ++k) (*bytes)[k] = uint8_t(10 + k);
    const std::string path = folder.Join("pattern.tga");
    capture->WriteTga(ScriptString::FromUtf8(path), 3, 2, bytes);
    const std::vector<uint8_t> file = ReadFile(path);
    const std::vector<uint8_t> header = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0};
    ASSERT_EQ(file.size(), 18u + 18u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 18), header);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(file[18 + k], 10 + k);
}

TEST_F(HighResolutionCaptureTest, ARenderedTgaHoldsTheCameraViewAtTwiceTheScreenAndGivesTheCameraBack) {
    // Read before the capture, so that ExpectCameraBack can tell whether the capture left the
    // projection changed.
    const OrvexEngine::Matrix4x4 projection = camera->get_projectionMatrix();
    capture->floatOutput = false;
    capture->scaleFactor = 2;
    InFrame(&HighResolutionCapture::CaptureToTga);
    const std::string path = Written(".tga");
    EXPECT_NE(path.find("Capture_128x128_"), std::string::npos) << path;
    const std::vector<uint8_t> file = ReadFile(path);
    ASSERT_EQ(file.size(), 18u + 128u * 128u * 3u);
    EXPECT_EQ(Word(file, 12), 128);
    EXPECT_EQ(Word(file, 14), 128);
    EXPECT_EQ(file[16], 24);
    // The view is one colour, so every pixel can be checked, and a pass that was skipped or
    // written to the wrong place would leave gaps of another value.
    for (size_t k = 18; k < file.size(); k += 3) {
        ASSERT_NEAR(file[k], 153, 2) << k;
        ASSERT_NEAR(file[k + 1], 102, 2) << k;
        ASSERT_NEAR(file[k + 2], 51, 2) << k;
    }
    ExpectCameraBack(projection);
}

TEST_F(HighResolutionCaptureTest, TheJpegDecodesToTheRenderedColoursAndItsQualityIsClamped) {
    // A quality outside 0 to 100 is clamped and the result written back to the field: 150 becomes
    // 100 here, and -5 becomes 0 below.
    capture->jpegQuality = 150.0f;
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    EXPECT_EQ(capture->jpegQuality, 100.0f);
    const std::vector<uint8_t> file = ReadFile(Written(".jpg"));
    ASSERT_GT(file.size(), 2u);
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    ScriptRef<ScriptArrayOf<uint8_t>> data = ScriptArrayOf<uint8_t>::Create(int32_t(file.size()));
    std::copy(file.begin(), file.end(), &(*data)[0]);
    // The starting size of 2 by 2 does not matter, because LoadImage resizes the texture to the
    // decoded picture.
    auto decoded = New<OrvexEngine::Texture2D>(2, 2);
    ASSERT_TRUE(decoded->LoadImage(data));
    ASSERT_EQ(decoded->get_width(), kSide);
    // Nine pixels are sampled: the corners, the middles of the edges and the centre. The tolerance
    // of 3 / 255 leaves room for JPEG's loss.
    for (int y : {0, kSide / 2, kSide - 1})
        for (int x : {0, kSide / 2, kSide - 1}) {
            const Color c = decoded->GetPixel(x, y);
            EXPECT_NEAR(c.r, kBackground.r, 3.0f / 255);
            EXPECT_NEAR(c.g, kBackground.g, 3.0f / 255);
            EXPECT_NEAR(c.b, kBackground.b, 3.0f / 255);
        }
    capture->jpegQuality = -5.0f;
    fs::remove(Written(".jpg"));
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    EXPECT_EQ(capture->jpegQuality, 0.0f);
    OrvexEngine::Object::DestroyImmediate(decoded);
}

TEST_F(HighResolutionCaptureTest, DepthOfFieldAndAFailedWriteBothGiveTheCameraBack) {
    const OrvexEngine::Matrix4x4 projection = camera->get_projectionMatrix();
    capture->depthOfField = true;
    capture->apertureSamples = 2;
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    Written(".jpg");
    ExpectCameraBack(projection);

    // The missing folder makes the file write fail. Camera and anisotropic mode have to be back
    // even though the capture leaves by an exception.
    capture->outputFolder = ScriptString::FromUtf8(folder.Join("missing/folder/"));
    {
        OrvexTest::LogCapture quiet;
        EXPECT_THROW(InFrame(&HighResolutionCapture::CaptureToJpeg), ScriptException);
    }
    ExpectCameraBack(projection);
}

// A script told of the camera's render destroys the camera: the capture raises at its next render or
// writes what it drew, and either way ends with the setting put back and the process still running.
// The next capture counts the destroyed camera as none.
TEST_F(HighResolutionCaptureTest, ACameraDestroyedByItsOwnRenderEndsTheCaptureWithTheSettingBack) {
    camera->get_gameObject()->AddComponent<OrvexTest::CameraObjectDestroyer>();
    // Scale 2 with one sample takes 2 * 2 = 4 renders. The first destroys the camera, so the next
    // finds it gone and raises before any file is written.
    capture->scaleFactor = 2;
    {
        OrvexTest::LogCapture quiet;
        EXPECT_THROW(InFrame(&HighResolutionCapture::CaptureToJpeg), ScriptException);
    }
    // The reference itself is still held; the engine's conversion to bool is what tells that the
    // object behind it is destroyed.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(camera));
    EXPECT_EQ(Quality::get_anisotropicFiltering(), AnisotropicFiltering::Disable);
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    ScriptRef<OrvexEngine::Camera> second = MakeObject("Second eye")->AddComponent<OrvexEngine::Camera>();
    second->get_gameObject()->AddComponent<OrvexTest::CameraObjectDestroyer>();
    capture->captureCamera = second;
    // At scale 1 with one sample there is a single render, so the camera goes after its last use
    // and the picture can still be written.
    capture->scaleFactor = 1;
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    Written(".jpg");
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(second));
    EXPECT_EQ(Quality::get_anisotropicFiltering(), AnisotropicFiltering::Disable);

    // This capture starts with a camera that is already destroyed, and ends with a log message
    // instead of the exception raised when the camera is lost between renders.
    OrvexTest::LogCapture log;
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(capture->captureCamera));
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get().back().message.find("no camera"), std::string::npos);
}

TEST_F(HighResolutionCaptureTest, ASideNoHeaderCanDescribeIsRefusedAndNothingChanges) {
    capture->floatOutput = false;
    // kSide is 64, so the factor is 1024. The resulting side is one more than the 16-bit size
    // fields of a TGA or JPEG header can hold.
    capture->scaleFactor = 65536 / kSide;   // 65,536 pixels a side
    OrvexTest::LogCapture log;
    InFrame(&HighResolutionCapture::CaptureToTga);
    ASSERT_FALSE(log.Get().empty());
    EXPECT_NE(log.Get().back().message.find("too large"), std::string::npos);
    // The refusal must come before the image buffer is made: 65,536 * 65,536 pixels of 3 bytes
    // would need about 12.9 GB.
    EXPECT_FALSE(capture->byteImage);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    EXPECT_EQ(Quality::get_anisotropicFiltering(), AnisotropicFiltering::Disable);
}

// The end-of-frame capture writes nothing when started, one file at the frame's end, and then ends.
TEST_F(HighResolutionCaptureTest, TheEndOfFrameCaptureWritesOneFileAtTheFramesEndAndEnds) {
    capture->StartCoroutine(ScriptRef<System::Collections::IEnumerator>(capture->CaptureAtEndOfFrame().TakeObject()));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
    DrawnFrame();
    Written(".jpg");
    // Further frames give the coroutine the chance to write again if it had not ended.
    for (int frame = 0; frame < 3; ++frame) DrawnFrame();
    Written(".jpg");
}

TEST_F(HighResolutionCaptureTest, AnUploadPostsOneMultipartFormOnlyToAConfiguredAddress) {
    OrvexTest::TestHttpServer server([](const OrvexTest::TestHttpRequest&) {
        return OrvexTest::TestHttpServer::Answer(200, "ok");
    });
    capture->uploadInsteadOfSave = true;
    {
        OrvexTest::LogCapture quiet;
        InFrame(&HighResolutionCapture::CaptureToJpeg);   // the default address is empty
    }
    // An upload would go out over later frames, so a few are run before the request list is
    // checked to be empty.
    for (int frame = 0; frame < 5; ++frame) RunFrame();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    capture->uploadUrl = ScriptString::FromUtf8(server.Url("/captures"));
    InFrame(&HighResolutionCapture::CaptureToJpeg);
    ASSERT_TRUE(OrvexTest::PollHttpUntil([&] {
        RunFrame();
        return !server.Requests().empty();
    }));
    // Five more frames give an unwanted second post time to arrive before the count is checked to
    // be 1.
    for (int frame = 0; frame < 5; ++frame) RunFrame();
    const std::vector<OrvexTest::TestHttpRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const OrvexTest::TestHttpRequest& post = requests.front();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/captures");
    EXPECT_NE(post.headers.at("content-type").find("multipart/form-data"), std::string::npos);
    EXPECT_NE(post.body.find("name=\"action\""), std::string::npos);
    EXPECT_NE(post.body.find("name=\"source\""), std::string::npos);
    EXPECT_NE(post.body.find("name=\"file\"; filename=\"Capture_64x64_"), std::string::npos);
    EXPECT_NE(post.body.find("image/jpeg"), std::string::npos);
    // These two bytes open a JPEG, so finding them shows that the picture travels as raw bytes and
    // not as encoded text.
    EXPECT_NE(post.body.find("\xFF\xD8"), std::string::npos);
}

}  // namespace ORVEX_FILE_ID
}  // namespace
