/*
 * Checks the base video texture without a camera: how it sizes its memory, fills the spare row and
 * column on upload, refuses sizes that overflow, and takes part in the per-frame update. A small
 * subclass opens the protected steps to the tests and notes its name when updated. The fixture
 * makes such textures and hands them to the shared base for destruction. The level of any-size
 * texture support is set per test, because padding depends on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/Video/BaseVideoTexture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Video/VideoTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::ScopedNPOTLevel;

// Shared by the tests of this file and not reset by the fixture, so a test that reads it clears it
// first.
std::vector<std::string> s_Updates;

// A video texture whose frames the test gives: Update records that it ran.
class TestVideoTexture final : public BaseVideoTexture {
public:
    explicit TestVideoTexture(MemoryLabel label) : BaseVideoTexture(label) {}
    // Borrows the webcam texture's class, which the script engine environment has registered with
    // the object model.
    int GetClassID() const override { return kClassWebCamTexture; }
    void Update() override { s_Updates.push_back(GetName()); }
    void Init(int width, int height) { InitVideoMemory(width, height); }
    void Upload() { UploadTextureData(); }
    void SetReadable(bool readable) { m_IsReadable = readable; }
    uint32_t* Pixels() { return m_ImageBuffer; }
};

class VideoTextureTest : public OrvexTest::VideoTest {
protected:
    // Object::Produce would make the class behind the ID, a webcam texture, so this one is
    // constructed directly and given its instance ID by hand.
    TestVideoTexture& Make(const char* name = "") {
        Object* object = Object::AllocateInstanceID(ProduceObject<TestVideoTexture>(kMemTexture, kCreateDefault));
        auto& texture = static_cast<TestVideoTexture&>(*object);
        texture.Reset();
        texture.SetName(name);
        return Keep(texture);
    }
};

TEST_F(VideoTextureTest, SizesPadToPowersOfTwoWithASpareRowAndColumnWhereThereIsRoom) {
    struct Case {
        int npot, width, height, padW, padH, bufW, bufH;
        float scaleX, scaleY;
    };
    // For 640 x 480 at level 0 the sides pad to 1024 and 512, the buffer gains one column and one
    // row, and the scales are 640 / 1024 and 480 / 512. A side that already fills its padded size
    // gets no spare.
    const Case cases[] = {
        {0, 640, 480, 1024, 512, 641, 481, 0.625f, 0.9375f},
        {0, 1024, 512, 1024, 512, 1024, 512, 1.0f, 1.0f},
        {2, 480, 360, 480, 360, 480, 360, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ScopedNPOTLevel npot(c.npot);
        TestVideoTexture& texture = Make();
        // The placeholder size before any memory is set up.
        EXPECT_EQ(texture.GetDataWidth(), 16);
        texture.Init(c.width, c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(texture.GetPaddedWidth(), c.padW) << what;
        EXPECT_EQ(texture.GetPaddedHeight(), c.padH) << what;
        EXPECT_EQ(texture.GetBufferWidth(), c.bufW) << what;
        EXPECT_EQ(texture.GetBufferHeight(), c.bufH) << what;
        EXPECT_FLOAT_EQ(texture.GetUVScaleX(), c.scaleX) << what;
        EXPECT_FLOAT_EQ(texture.GetUVScaleY(), c.scaleY) << what;
        // Four bytes a pixel over the padded size, not the smaller buffer.
        EXPECT_EQ(texture.GetRuntimeMemorySize(), c.padW * c.padH * 4) << what;
        EXPECT_TRUE(texture.DidUpdateThisFrame()) << what;
        ASSERT_NE(texture.GetImageBuffer(), nullptr);
        EXPECT_EQ(texture.GetImageBuffer()[0], 255u) << what << ": pixels start opaque black";
        EXPECT_EQ(texture.GetImageBuffer()[c.bufW * c.bufH - 1], 255u) << what;
    }
}

TEST_F(VideoTextureTest, UploadsReplicateTheLastRowAndColumnIntoTheSpareOnes) {
    ScopedNPOTLevel npot(0);
    TestVideoTexture& texture = Make();
    texture.Init(3, 3);  // padded 4 x 4, buffer 4 x 4
    uint32_t* pixels = texture.Pixels();
    // The value tells the place: column 1 of row 2 holds 10 * 2 + 1 + 1 = 22. Rows are 4 apart
    // because the buffer is one wider than the image.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) pixels[y * 4 + x] = uint32_t(10 * y + x + 1);
    texture.Upload();
    EXPECT_EQ(pixels[3 * 4 + 1], 22u) << "spare row = last image row";
    EXPECT_EQ(pixels[1 * 4 + 3], 13u) << "spare column = last image column";
    EXPECT_EQ(pixels[3 * 4 + 3], 23u) << "the spare row's spare column too";
    // Extraction copies the video part only.
    uint32_t extracted[9] = {};
    // Rows of 12 bytes are three pixels, so the copy has to drop the buffer's fourth column.
    ImageReference image(3, 3, 12, kTexFormatARGB32, extracted);
    ASSERT_TRUE(texture.ExtractImage(image));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(extracted[y * 3 + x], uint32_t(10 * y + x + 1)) << x << "," << y;
}

TEST_F(VideoTextureTest, SizeOverflowsAreRefusedWithoutABuffer) {
    ScopedNPOTLevel npot(2);
    OrvexTest::LogCapture log;
    TestVideoTexture& texture = Make();
    // 65536 * 65536 is 2^32, beyond an int.
    texture.Init(65536, 65536);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "integer overflow in multiplication");
    EXPECT_EQ(texture.GetImageBuffer(), nullptr);
    EXPECT_EQ(texture.GetDataWidth(), 65536) << "the sizes of the first step stay";
    ImageReference image;
    EXPECT_FALSE(texture.ExtractImage(image));
    // A side of the int's limit fills the any-size texture: no spare row or column past it.
    const struct {
        int width, height;
        const char* error;
        int bufferWidth, bufferHeight;
    } limits[] = {{16, INT_MAX, "integer overflow in addition", 16, INT_MAX},
                  {INT_MAX, 16, "integer overflow in multiplication", INT_MAX, 16}};
    for (const auto& limit : limits) {
        // A capture per case keeps the count at one message.
        OrvexTest::LogCapture limitLog;
        TestVideoTexture& huge = Make();
        huge.Init(limit.width, limit.height);
        ASSERT_EQ(limitLog.Get().size(), 1u);
        EXPECT_EQ(limitLog.Get()[0].message, limit.error);
        EXPECT_EQ(huge.GetBufferWidth(), limit.bufferWidth);
        EXPECT_EQ(huge.GetBufferHeight(), limit.bufferHeight);
        EXPECT_EQ(huge.GetImageBuffer(), nullptr);
    }
}

// No Init here, so neither texture has a buffer. A readable one has nothing to upload; a
// non-readable one can do without, and its flag is set.
TEST_F(VideoTextureTest, WithoutABufferTheUploadCountsAsUpdatedOnlyWhenNotReadable) {
    TestVideoTexture& readable = Make();
    readable.Upload();
    EXPECT_FALSE(readable.DidUpdateThisFrame());
    TestVideoTexture& other = Make();
    other.SetReadable(false);
    other.Upload();
    EXPECT_TRUE(other.DidUpdateThisFrame());
}

TEST_F(VideoTextureTest, TheFrameUpdateVisitsPlayingTexturesInOrderAndClearsEveryFlag) {
    s_Updates.clear();
    TestVideoTexture& a = Make("a");
    TestVideoTexture& b = Make("b");
    TestVideoTexture& c = Make("c");
    TestVideoTexture& paused = Make("paused");
    for (TestVideoTexture* t : {&a, &b, &c, &paused}) t->Play();
    paused.Pause();
    // Set by hand, as a paused texture's Update doesn't run. The frame update must clear the flag
    // even so.
    paused.SetDidUpdateThisFrame(true);
    // Destroyed while playing: it has to leave the list of playing textures, or the update would
    // call into a dead object.
    Destroy(b);
    UpdateVideoTextures();
    EXPECT_EQ(s_Updates, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(paused.DidUpdateThisFrame());
    PauseVideoTextures();
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    StopVideoTextures();
    EXPECT_FALSE(a.IsPlaying());
    s_Updates.clear();
    // Stopped textures are no longer visited, so nothing is recorded.
    UpdateVideoTextures();
    EXPECT_TRUE(s_Updates.empty());
}

}}  // namespace ::ORVEX_FILE_ID
