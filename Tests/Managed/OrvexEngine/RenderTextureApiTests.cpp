// Scripts borrowing, returning and configuring render textures through the managed RenderTexture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Managed/OrvexEngine/RenderTexture.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::RenderTextureFormat;
using OrvexEngine::RenderTextureReadWrite;
using ManagedRenderTexture = OrvexEngine::RenderTexture;

// The player loop's pool age: free textures older than this many frames go.
constexpr int kTemporaryTextureFrames = 15;

// Looks for the whole message, exactly, anywhere in the log, so other entries do not disturb the
// check.
bool Logged(const LogCapture& log, const std::string& text) {
    return std::any_of(log.Get().begin(), log.Get().end(), [&](const LoggedMessage& m) { return m.message == text; });
}

// Gives each test a fresh pool of temporary textures, so none is left over from the test before.
class ManagedRenderTextureApi : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The pool is made after the base class has set up and destroyed before it tears down.
        CreateRenderBufferManager();
    }
    void TearDown() override {
        DestroyRenderBufferManager();
        DrawingTest::TearDown();
    }
};

TEST_F(ManagedRenderTextureApi, AReleasedTemporaryIsReusedAndDroppedFifteenFramesLater) {
    ScriptRef<ManagedRenderTexture> first = ManagedRenderTexture::GetTemporary(256, 256);
    ScriptRef<ManagedRenderTexture> second = ManagedRenderTexture::GetTemporary(256, 256);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(first));
    // Both are in use at once, so the pool may not hand out the same texture twice.
    EXPECT_NE(first.Object(), second.Object());
    ManagedRenderTexture::ReleaseTemporary(first);
    EXPECT_EQ(ManagedRenderTexture::GetTemporary(256, 256).Object(), first.Object());
    EXPECT_EQ(first->get_width(), 256);

    ManagedRenderTexture::ReleaseTemporary(first);
    RenderBufferManager& pool = GetRenderBufferManager();
    // Each call ages the free textures by one frame. After fifteen the texture is still there, as
    // only one older than the limit goes; the sixteenth call removes it.
    for (int frame = 0; frame < kTemporaryTextureFrames; ++frame) pool.GarbageCollect(kTemporaryTextureFrames);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(first));
    pool.GarbageCollect(kTemporaryTextureFrames);
    // The script object outlives the engine texture and then converts to false.
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(first));
    ManagedRenderTexture::ReleaseTemporary(second);

    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(
        ManagedRenderTexture::GetTemporary(64, 64, 0, RenderTextureFormat::Default, RenderTextureReadWrite::Default, 3)));
}

// A size past the device's largest is halved when the texture is first drawn into; the pooled
// texture still answers the request that made it, and its own size, so a script asking for it
// each frame makes it once.
TEST_F(ManagedRenderTextureApi, ATemporaryShrunkForTheDeviceIsReusedFrameAfterFrame) {
    // The limit is a global that other tests share, so it is put back at the end.
    const int limit = gGraphicsCaps.renderBufferSizeLimit;
    gGraphicsCaps.renderBufferSizeLimit = 256;
    RenderBufferManager& pool = GetRenderBufferManager();
    ScriptRef<ManagedRenderTexture> first;
    for (int frame = 0; frame < 4; ++frame) {
        ScriptRef<ManagedRenderTexture> texture = ManagedRenderTexture::GetTemporary(1024, 1024);
        // Making the texture active is what creates it on the device, and that is when 1024 is
        // halved twice to 256.
        ManagedRenderTexture::set_active(texture);
        ManagedRenderTexture::set_active(nullptr);
        EXPECT_EQ(texture->get_width(), 256);
        if (frame == 0) first = texture;
        // Compared by identity: a new texture of the same size would not do.
        EXPECT_EQ(texture.Object(), first.Object()) << "frame " << frame;
        ManagedRenderTexture::ReleaseTemporary(texture);
        pool.GarbageCollect(kTemporaryTextureFrames);
    }
    // A single free texture after four frames shows that none was made in vain along the way.
    EXPECT_EQ(pool.GetFreeCount(), 1u);
    // The same texture also answers a request for the size it really has.
    ScriptRef<ManagedRenderTexture> madeSize = ManagedRenderTexture::GetTemporary(256, 256);
    EXPECT_EQ(madeSize.Object(), first.Object());
    ManagedRenderTexture::ReleaseTemporary(madeSize);
    gGraphicsCaps.renderBufferSizeLimit = limit;
}

// Only the device's halving stands for the asked size: a temporary a script resized before it was
// drawn into answers only its own size.
TEST_F(ManagedRenderTextureApi, ATemporaryAScriptResizedIsNotHandedOutForTheSizeItWasAskedFor) {
    ScriptRef<ManagedRenderTexture> resized = ManagedRenderTexture::GetTemporary(64, 64);
    // Allowed because nothing has been drawn into it, so it has not been created yet.
    resized->set_width(32);
    ManagedRenderTexture::ReleaseTemporary(resized);

    ScriptRef<ManagedRenderTexture> asked = ManagedRenderTexture::GetTemporary(64, 64);
    // The resized texture is free at this point and was first requested as 64 by 64, but it is 32
    // wide now and must be passed over.
    EXPECT_NE(asked.Object(), resized.Object());
    EXPECT_EQ(asked->get_width(), 64);
    ManagedRenderTexture::ReleaseTemporary(asked);

    // Only the width was changed, so its own size is 32 by 64.
    ScriptRef<ManagedRenderTexture> ownSize = ManagedRenderTexture::GetTemporary(32, 64);
    EXPECT_EQ(ownSize.Object(), resized.Object());
    ManagedRenderTexture::ReleaseTemporary(ownSize);
}

TEST_F(ManagedRenderTextureApi, ACreatedTextureRefusesNewSettings) {
    ScriptRef<ManagedRenderTexture> texture = New<ManagedRenderTexture>(32, 16, 0);
    RenderTexture& engine = *ScriptingObjectToObject<RenderTexture>(texture.Object());
    // This texture is made directly, not borrowed, so the pool will not clean it up.
    KeepForCleanup(engine);
    EXPECT_EQ(texture->get_width(), 32);
    EXPECT_EQ(texture->get_height(), 16);
    EXPECT_EQ(engine.GetDepthFormat(), 0);
    // Creates the texture on the device; from here on its settings are fixed.
    ManagedRenderTexture::set_active(texture);
    EXPECT_EQ(ManagedRenderTexture::get_active().Object(), texture.Object());
    ManagedRenderTexture::set_active(nullptr);
    ASSERT_TRUE(engine.IsCreated());

    LogCapture log;
    texture->set_width(64);
    EXPECT_TRUE(Logged(log, "Resizing of render texture that is loaded not supported!"));
    texture->set_depth(24);
    EXPECT_TRUE(Logged(log, "Setting depth of render texture that is loaded not supported!"));
    texture->set_format(RenderTextureFormat::ARGBHalf);
    EXPECT_TRUE(Logged(log, "Changing format of render texture that is loaded not supported!"));
    // The refused calls must leave the old values in place as well as log a message.
    EXPECT_EQ(texture->get_width(), 32);
    EXPECT_EQ(engine.GetDepthFormat(), 0);

    // The texture never came from GetTemporary, so handing it to the pool is refused with a
    // message.
    ManagedRenderTexture::ReleaseTemporary(texture);
    EXPECT_TRUE(Logged(log, "Attempting to release RenderTexture that were not gotten as a temp buffer"));
}

}}  // namespace ::ORVEX_FILE_ID
