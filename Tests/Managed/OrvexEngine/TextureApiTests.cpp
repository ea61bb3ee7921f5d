// Scripts making and editing 2-D textures through the managed Texture2D: the size limit, wrapped
// and clamped pixel writes, colour conversion, the readability rule, junk images and reading
// back a drawn frame.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Color;
using OrvexEngine::TextureFormat;
using OrvexEngine::TextureWrapMode;
using ManagedTexture = OrvexEngine::Texture2D;

// Adds managed textures to the drawing fixture, which supplies the device, the target and the
// cleanup list.
class ManagedTextureApi : public DrawingTest {
protected:
    // Goes through the managed constructor, as a script would, then finds the engine texture
    // behind the handle and registers it for cleanup. A constructor that raises leaves before that
    // step, so nothing is registered.
    template <class... A> ScriptRef<ManagedTexture> NewTexture(A... args) {
        ScriptRef<ManagedTexture> texture = New<ManagedTexture>(args...);
        if (Texture2D* engine = ScriptingObjectToObject<Texture2D>(texture.Object())) KeepForCleanup(*engine);
        return texture;
    }
    // A frame whose left half is red, read back through ReadPixels from the given source rectangle.
    ScriptRef<ManagedTexture> ReadDrawnFrame(const OrvexEngine::Rect& source) {
        MeshRenderer& renderer = MakeRenderer(MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}}), Vector3f(0, 0, 0));
        RenderTexture& target = MakeTarget();
        const ChannelBindingSet* channels = BeginTargetFrame(target);
        DrawRenderer(renderer, channels);
        ScriptRef<ManagedTexture> texture = NewTexture(kBackBufferSize, kBackBufferSize, TextureFormat::ARGB32, false);
        // Has to happen before EndTargetFrame, while the frame just drawn is still the one being
        // read from.
        texture->ReadPixels(source, 0, 0);
        EndTargetFrame();
        // The pixels are already copied into the texture, so the drawn object can go before the
        // caller looks at them.
        DestroyObjectHighLevel(renderer.GetGameObjectPtr());
        return texture;
    }
};

TEST_F(ManagedTextureApi, TenThousandPixelsWidePassesAndOneMoreRaises) {
    // One row of one-byte pixels keeps the widest texture at about 10,000 bytes.
    ScriptRef<ManagedTexture> wide = NewTexture(10000, 1, TextureFormat::Alpha8, false);
    EXPECT_EQ(wide->get_width(), 10000);
    ScriptRef<ManagedTexture> tooWide;
    // The text starts with the exception's type, followed by the message; the two checks below
    // look at these parts separately.
    const std::string raised = RaisedMessage([&] { tooWide = NewTexture(10001, 1, TextureFormat::Alpha8, false); });
    EXPECT_EQ(raised.rfind("OrvexException", 0), 0u);
    EXPECT_NE(raised.find("Failed to create texture because of invalid parameters."), std::string::npos);
    // The two-argument form: ARGB32 with a mip chain.
    ScriptRef<ManagedTexture> plain = NewTexture(8, 4);
    const Texture2D& engine = *ScriptingObjectToObject<Texture2D>(plain.Object());
    // 5 is the engine's number for ARGB32. A full chain for 8 by 4 would run 8x4, 4x2, 2x1, 1x1;
    // the check below needs just more than one level.
    EXPECT_EQ(engine.GetTextureFormat(), 5);
    EXPECT_GT(engine.CountMipmaps(), 1);
}

TEST_F(ManagedTextureApi, WritesOutsideTheTextureWrapOrClamp) {
    ScriptRef<ManagedTexture> texture = NewTexture(4, 4, TextureFormat::RGBA32, false);
    texture->set_wrapMode(TextureWrapMode::Repeat);
    texture->SetPixel(-1, 0, Color{1, 0, 0, 1});
    // With a width of 4, x = -1 wraps to 3. The read below wraps on both axes, (-1, 4) to (3, 0),
    // and finds the same pixel.
    EXPECT_EQ(texture->GetPixel(3, 0).r, 1.0f);
    EXPECT_EQ(texture->GetPixel(-1, 4).r, 1.0f);
    texture->set_wrapMode(TextureWrapMode::Clamp);
    texture->SetPixel(-1, 0, Color{0, 1, 0, 1});
    // Clamping moves x = -1 to column 0 instead.
    EXPECT_EQ(texture->GetPixel(0, 0).g, 1.0f);
    // Column 3 still holds the red from the first write, so its green is 0; had the second write
    // wrapped, it would be 1.
    EXPECT_EQ(texture->GetPixel(3, 0).g, 0.0f);
}

TEST_F(ManagedTextureApi, ColoursAreClampedAndRoundedIntoBytes) {
    ScriptRef<ManagedTexture> texture = NewTexture(2, 2, TextureFormat::RGBA32, false);
    // Traced through: 1.2 is clamped to 1 and stored as 255, -0.1 becomes 0, and 0.5 * 255 = 127.5
    // rounds up to 128. Cutting off the fraction would give 127.
    texture->SetPixel(0, 0, Color{1.2f, -0.1f, 0.5f, 1});
    const uint8_t* bytes = ScriptingObjectToObject<Texture2D>(texture.Object())->GetRawImageData();
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 128);
    EXPECT_EQ(bytes[3], 255);
    // Reading gives the stored byte back as a fraction, about 0.502, so a colour written as 0.5
    // does not return exactly.
    EXPECT_NEAR(texture->GetPixel(0, 0).b, 128.0f / 255.0f, 1e-6f);
    // A block of width 0 gives an empty array, not null or an exception.
    EXPECT_EQ(texture->GetPixels(0, 0, 0, 2, 0)->GetLength(), 0);
}

TEST_F(ManagedTextureApi, AnUnreadableTextureRefusesPixelAccess) {
    ScriptRef<ManagedTexture> texture = NewTexture(4, 4);
    texture->set_name(ScriptString::FromUtf8("Sealed"));
    // The second argument gives up the readable copy. It comes after the name is set, since the
    // error text quotes the name.
    texture->Apply(true, true);
    const std::string expected =
        "Texture 'Sealed' is not readable, the texture memory can not be accessed from scripts. You can make the texture "
        "readable in the Texture Import Settings.";
    // Reads, writes and a further Apply must all be refused with the same text, so the rule cannot
    // be passed by choosing another member.
    for (const std::string& raised : {RaisedMessage([&] { texture->GetPixel(0, 0); }), RaisedMessage([&] { texture->GetPixels(); }),
                                      RaisedMessage([&] { texture->SetPixel(0, 0, Color{}); }), RaisedMessage([&] { texture->Apply(); })}) {
        EXPECT_EQ(raised.rfind("OrvexException", 0), 0u);
        EXPECT_NE(raised.find(expected), std::string::npos) << raised;
    }
    // The base class cannot resize.
    EXPECT_EQ(RaisedMessage([&] { texture->set_width(8); }).rfind("NotSupportedException", 0), 0u);
}

TEST_F(ManagedTextureApi, JunkImageBytesLeaveTheErrorImage) {
    ScriptRef<ManagedTexture> texture = NewTexture(16, 16);
    ScriptRef<ScriptArrayOf<uint8_t>> junk = ScriptArrayOf<uint8_t>::Create(32);
    // The largest value is 31 * 7 = 217, so no byte overflows and the pattern is the same on each
    // run.
    for (int32_t i = 0; i < 32; ++i) (*junk)[i] = uint8_t(i * 7);
    // The result is true even though nothing could be decoded, so a script cannot tell failure
    // from it. The 16 by 16 texture has been replaced by the 8 by 8 error image, whose format 3
    // also differs from the ARGB32 it was made with.
    EXPECT_TRUE(texture->LoadImage(junk));
    EXPECT_EQ(texture->get_width(), 8);
    EXPECT_EQ(texture->get_height(), 8);
    EXPECT_EQ(ScriptingObjectToObject<Texture2D>(texture.Object())->GetTextureFormat(), 3);
}

TEST_F(ManagedTextureApi, ReadPixelsCopiesADrawnFrame) {
    ScriptRef<ManagedTexture> texture = ReadDrawnFrame(OrvexEngine::Rect(0, 0, kBackBufferSize, kBackBufferSize));
    // Column 16 lies in the red left half and column 48 in the half the quad leaves undrawn, so a
    // copy that was shifted or mirrored would fail one of the checks.
    const Color drawn = texture->GetPixel(16, 32);
    EXPECT_EQ(drawn.r, 1.0f);
    EXPECT_EQ(drawn.g, 0.0f);
    EXPECT_EQ(drawn.a, 1.0f);
    EXPECT_EQ(texture->GetPixel(48, 32).r, 0.0f);
}

// A source corner of no number is read as 0, as the device's float-to-int conversion gives it:
// converted bare it had no defined value (x86 made it the int's lowest and read nothing).
TEST_F(ManagedTextureApi, ReadPixelsTakesASourceCornerOfNoNumberAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Just the corner has no number; the size is valid. The picture must therefore match the one
    // read from corner (0, 0) in the test above.
    ScriptRef<ManagedTexture> texture = ReadDrawnFrame(OrvexEngine::Rect(nan, nan, kBackBufferSize, kBackBufferSize));
    EXPECT_EQ(texture->GetPixel(16, 32).r, 1.0f);
    EXPECT_EQ(texture->GetPixel(48, 32).r, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
