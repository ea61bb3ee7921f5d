// The Texture and Texture2D internal calls as managed code reaches them: through their slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Graphics/ScreenReadPermission.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/Graphics/PNGEncoder.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/TextureTestWorld.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using CreateSig = void(ScriptObject*, int32_t, int32_t, int32_t, bool, bool, void*);
using ColourSig = void(ScriptObject*, int32_t, int32_t, ColorRGBAf*);
using SetPixelsSig = void(ScriptObject*, int32_t, int32_t, int32_t, int32_t, ScriptArray*, int32_t);
using GetPixelsSig = ScriptArray*(ScriptObject*, int32_t, int32_t, int32_t, int32_t, int32_t);
using ApplySig = void(ScriptObject*, bool, bool);
using ReadPixelsSig = void(ScriptObject*, Rectf*, int32_t, int32_t, bool);
using PackSig = ScriptArray*(ScriptObject*, ScriptArray*, int32_t, int32_t, bool);

using OrvexTest::RaisedMessage;

// Matches a part of the text, so a test need not know the whole line; neither the number of
// matches nor the kind of message is checked.
bool Logged(const OrvexTest::LogCapture& log, const std::string& text) {
    for (const auto& message : log.Get())
        if (message.message.find(text) != std::string::npos) return true;
    return false;
}

// The whole text is compared, exception type included, so the texture must have been given this
// name with SetName first.
std::string NotReadable(const std::string& name) {
    return "OrvexException: Texture '" + name +
           "' is not readable, the texture memory can not be accessed from scripts. You can make the texture readable "
           "in the Texture Import Settings.";
}

// Runs the internal calls on managed textures and cleans up after each test. Create hands out bare
// object pointers, and the references in m_Made are what keep those objects alive while a test
// uses them. TearDown destroys the engine textures behind them and passes over an object whose
// texture is already gone, which the log handler test relies on.
class TextureBindingsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { OrvexTest::StartTextureWorld(); }
    void TearDown() override {
        for (ScriptRef<OrvexEngine::Texture2D>& managed : m_Made)
            if (Texture2D* texture = ScriptingObjectToObject<Texture2D>(managed.Object())) Object::DestroySingleObject(texture);
    }

    // A managed Texture2D made as its constructor does.
    ScriptObject* Create(int width, int height, int format, bool mipmap = false, void* nativeTexture = nullptr) {
        // The reference is stored before the internal call, so the object is held while the engine
        // texture is made. Growth of the vector moves the references, not the objects, so pointers
        // returned earlier stay good.
        m_Made.push_back(New<OrvexEngine::Texture2D>());
        ScriptObject* self = m_Made.back().Object();
        ORVEX_ICALL("OrvexEngine.Texture2D::Internal_Create", CreateSig)(self, width, height, format, mipmap, false,
                                                                        nativeTexture);
        return self;
    }
    // Raises when the managed object has no engine texture behind it; use it for objects that
    // Create has bound.
    static Texture2D& Engine(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Texture2D>(self); }

    static ScriptRef<ScriptArray> Colours(int count) {
        return CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonColor), count);
    }
    // Returns a reference into the array's own storage, so a test can write through it. The
    // element size is taken on trust: the array must hold colours, and the reference must not
    // outlive it.
    static ColorRGBAf& Colour(ScriptArray* array, int index) {
        return *static_cast<ColorRGBAf*>(ScriptingArrayElementAddress(array, index, sizeof(ColorRGBAf)));
    }

private:
    std::vector<ScriptRef<OrvexEngine::Texture2D>> m_Made;
};

TEST(TextureInternalCalls, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST_F(TextureBindingsTest, CreationBindsAnInitialisedTextureOrRaises) {
    ScriptObject* self = Create(4, 2, kTexFormatRGBA32);
    Texture2D& texture = Engine(self);
    // The binding is checked in both directions: Engine went from the managed object to the
    // texture, and this goes back to the same object.
    EXPECT_EQ(ObjectToScriptingObject(&texture), self);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Texture::Internal_GetWidth", int32_t(ScriptObject*))(self), 4);
    EXPECT_EQ(ORVEX_ICALL("OrvexEngine.Texture::Internal_GetHeight", int32_t(ScriptObject*))(self), 2);
    Vector2f texel;
    ORVEX_ICALL("OrvexEngine.Texture::Internal_GetTexelSize", void(ScriptObject*, Vector2f*))(self, &texel);
    // A texel is one over the side: 1 / 4 across and 1 / 2 up.
    EXPECT_FLOAT_EQ(texel.x, 0.25f);
    EXPECT_FLOAT_EQ(texel.y, 0.5f);
    EXPECT_EQ(texture.GetStoredColorSpace(), 1);
    EXPECT_TRUE(texture.IsReadable());

    auto create = ORVEX_ICALL("OrvexEngine.Texture2D::Internal_Create", CreateSig);
    struct Case {
        int width, height, format;
        const char* logged;
    };
    // Each case spoils one argument and leaves the others valid. The exception is the same for all
    // three, so the log line is what tells the reason.
    for (const Case& c : {Case{10001, 4, kTexFormatRGBA32, "Texture has out of range width / height"},
                          Case{-1, 4, kTexFormatRGBA32, "Texture has out of range width / height"},
                          Case{4, 4, 37, "TextureFormat is invalid!"}}) {
        OrvexTest::LogCapture log;
        // Not made through Create, as the call is expected to raise. The last check of the loop
        // shows that no engine texture stays bound, so there is nothing to destroy.
        ScriptRef<OrvexEngine::Texture2D> refused = New<OrvexEngine::Texture2D>();
        EXPECT_EQ(RaisedMessage([&] { create(refused.Object(), c.width, c.height, c.format, false, true, nullptr); }),
                  "OrvexException: Failed to create texture because of invalid parameters.")
            << c.logged;
        EXPECT_TRUE(Logged(log, c.logged));
        EXPECT_EQ(ScriptingObjectToObject<Texture2D>(refused.Object()), nullptr);
    }
}

TEST_F(TextureBindingsTest, SamplingSettersStoreTheirValue) {
    ScriptObject* self = Create(2, 2, kTexFormatRGBA32);
    ORVEX_ICALL("OrvexEngine.Texture::set_filterMode", void(ScriptObject*, int32_t))(self, 0);
    ORVEX_ICALL("OrvexEngine.Texture::set_anisoLevel", void(ScriptObject*, int32_t))(self, 5);
    ORVEX_ICALL("OrvexEngine.Texture::set_wrapMode", void(ScriptObject*, int32_t))(self, 1);
    EXPECT_EQ(Engine(self).GetFilterMode(), 0);
    EXPECT_EQ(Engine(self).GetAnisoLevel(), 5);
    EXPECT_EQ(Engine(self).GetWrapMode(), 1);
    // A null object must come back as a managed exception, not be followed as a pointer.
    EXPECT_EQ(RaisedMessage([] { ORVEX_ICALL("OrvexEngine.Texture::Internal_GetWidth", int32_t(ScriptObject*))(nullptr); }),
              "NullReferenceException");
}

TEST_F(TextureBindingsTest, PixelsRoundTripUntilTheTextureIsMadeUnreadable) {
    ScriptObject* self = Create(2, 2, kTexFormatARGB32);
    Engine(self).SetName("painted");
    ColorRGBAf red(1.0f, 0.0f, 0.0f, 1.0f);
    ORVEX_ICALL("OrvexEngine.Texture2D::INTERNAL_CALL_SetPixel", ColourSig)(self, 3, 0, &red);  // wraps to x 1
    ColorRGBAf read;
    ORVEX_ICALL("OrvexEngine.Texture2D::GetPixel", ColourSig)(self, 1, 0, &read);
    EXPECT_EQ(read, red);

    ScriptRef<ScriptArray> block = Colours(2);
    Colour(block.Get(), 0) = ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f);
    Colour(block.Get(), 1) = ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f);
    // Writes a block two wide and one high at (0, 1), which is the whole second row and leaves the
    // red pixel in the first row alone.
    ORVEX_ICALL("OrvexEngine.Texture2D::SetPixels", SetPixelsSig)(self, 0, 1, 2, 1, block.Get(), 0);
    // Colours come back row by row, so (x, y) is at y * 2 + x: red from (1, 0) is at 1 and the
    // block at 2 and 3. Index 0 was not written and is not checked.
    ScriptRef<ScriptArray> all =
        ScriptRef<ScriptArray>::FromObject(ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", GetPixelsSig)(self, 0, 0, 2, 2, 0));
    ASSERT_EQ(GetScriptingArraySize(all.Get()), 4);
    EXPECT_EQ(Colour(all.Get(), 1), red);
    EXPECT_EQ(Colour(all.Get(), 2), Colour(block.Get(), 0));
    EXPECT_EQ(Colour(all.Get(), 3), Colour(block.Get(), 1));
    {
        // A block outside the texture is reported and comes back as zeros.
        OrvexTest::LogCapture log;
        ScriptRef<ScriptArray> outside =
            ScriptRef<ScriptArray>::FromObject(ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", GetPixelsSig)(self, 1, 1, 2, 2, 0));
        ASSERT_EQ(GetScriptingArraySize(outside.Get()), 4);
        // Entry 0 stands for (1, 1), which is inside the texture and holds blue. Zeros here show
        // that a block partly outside is refused whole, not copied as far as it goes.
        EXPECT_EQ(Colour(outside.Get(), 0), ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_TRUE(Logged(log, "Texture rectangle is out of bounds"));
    }

    auto apply = ORVEX_ICALL("OrvexEngine.Texture2D::Apply", ApplySig);
    // The last argument drops the pixels from memory. From here on the calls below must raise the
    // same refusal, which carries the name set above.
    apply(self, false, true);
    EXPECT_FALSE(Engine(self).HasImageData());
    const std::string refusal = NotReadable("painted");
    EXPECT_EQ(RaisedMessage([&] { ORVEX_ICALL("OrvexEngine.Texture2D::GetPixel", ColourSig)(self, 0, 0, &read); }), refusal);
    EXPECT_EQ(RaisedMessage([&] { ORVEX_ICALL("OrvexEngine.Texture2D::INTERNAL_CALL_SetPixel", ColourSig)(self, 0, 0, &red); }),
              refusal);
    EXPECT_EQ(RaisedMessage([&] { ORVEX_ICALL("OrvexEngine.Texture2D::SetPixels", SetPixelsSig)(self, 0, 0, 1, 1, block.Get(), 0); }),
              refusal);
    EXPECT_EQ(RaisedMessage([&] { ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", GetPixelsSig)(self, 0, 0, 1, 1, 0); }), refusal);
    // Apply itself is refused too, since there are no pixels left to upload.
    EXPECT_EQ(RaisedMessage([&] { apply(self, true, false); }), refusal);
}

// The managed whole-texture calls ask for at least one pixel a side; a zero side has none.
TEST_F(TextureBindingsTest, PixelsOfATextureWithAZeroSideAreOutOfBounds) {
    ScriptObject* self = Create(0, 13, kTexFormatARGB32);
    ScriptRef<ScriptArray> column = Colours(13);
    for (int i = 0; i < 13; ++i) Colour(column.Get(), i) = ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f);
    OrvexTest::LogCapture log;
    // Out of bounds is logged and not raised, so the call returns normally.
    ORVEX_ICALL("OrvexEngine.Texture2D::SetPixels", SetPixelsSig)(self, 0, 0, 1, 13, column.Get(), 0);
    EXPECT_TRUE(Logged(log, "Texture rectangle is out of bounds"));
    // Without this the line logged by SetPixels would satisfy the check made after GetPixels.
    log.Clear();
    ScriptRef<ScriptArray> read =
        ScriptRef<ScriptArray>::FromObject(ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", GetPixelsSig)(self, 0, 0, 1, 13, 0));
    // The array has the length asked for, 1 x 13, even though nothing could be read, and its last
    // entry is zero.
    ASSERT_EQ(GetScriptingArraySize(read.Get()), 13);
    EXPECT_EQ(Colour(read.Get(), 12), ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Logged(log, "Texture rectangle is out of bounds"));
}

// Sides whose product passes an int ask for more colours than an array holds: the wrapped
// product handed out an empty array (65536 x 65536) and left the overflow undefined.
TEST_F(TextureBindingsTest, GetPixelsOfSidesWhoseProductPassesAnIntOverflows) {
    ScriptObject* self = Create(4, 4, kTexFormatARGB32);
    auto getPixels = ORVEX_ICALL("OrvexEngine.Texture2D::GetPixels", GetPixelsSig);
    // 46341 is the smallest side whose square passes an int: 46341 x 46341 is 2147488281, against
    // a limit of 2147483647. The negative width shows that a product too far below zero counts as
    // well. The texture is just 4x4, so the overflow must be found before the bounds are looked
    // at.
    for (const auto& [width, height] : {std::pair{65536, 65536}, std::pair{-65536, 65536}, std::pair{46341, 46341}})
        EXPECT_EQ(RaisedMessage([&] { getPixels(self, 0, 0, width, height, 0); }), "OverflowException: Number overflow.")
            << width << " x " << height;
}

TEST_F(TextureBindingsTest, ReadPixelsIsRefusedForUnreadableTexturesAndWhileScreenReadingIsOff) {
    auto readPixels = ORVEX_ICALL("OrvexEngine.Texture2D::INTERNAL_CALL_ReadPixels", ReadPixelsSig);
    Rectf source(0.0f, 0.0f, 2.0f, 2.0f);
    ScriptObject* target = Create(2, 2, kTexFormatRGB24);
    Engine(target).SetName("grab");
    // This permission is shared by the whole process and must be given back below, or later screen
    // reads would be refused. RaisedMessage catches the exception, so the line that restores it is
    // reached.
    SetScreenReadAllowed(false);
    EXPECT_EQ(RaisedMessage([&] { readPixels(target, &source, 0, 0, false); }),
              "SecurityException: Reading from the screen is not allowed when you have used a downloaded texture without "
              "proper crossdomain.xml authorization");
    SetScreenReadAllowed(true);
    {
        // Allowed again, the read reaches the texture's own checks.
        OrvexTest::LogCapture log;
        // Two pixels placed from x 2 would end at 4 in a texture 2 wide. An empty message means
        // nothing was raised; the fault is found in the log instead.
        EXPECT_EQ(RaisedMessage([&] { readPixels(target, &source, 2, 0, false); }), "");
        EXPECT_TRUE(Logged(log, "Trying to read pixels out of bounds"));
    }
    // With reading allowed again, the refusal that follows can come only from the texture having
    // become unreadable.
    Engine(target).Apply(false, true);
    EXPECT_EQ(RaisedMessage([&] { readPixels(target, &source, 0, 0, false); }), NotReadable("grab"));
}

TEST_F(TextureBindingsTest, LoadImageDecodesPngBytesIntoTheTexture) {
    uint8_t pixels[2 * 3 * 4];
    // Red differs for each pixel, from 0 to 200 in steps of 40, so a pixel that ends up in the
    // wrong place can be told from its neighbours.
    for (int i = 0; i < 6; ++i) {
        pixels[4 * i + 0] = uint8_t(40 * i);
        pixels[4 * i + 1] = 7;
        pixels[4 * i + 2] = 200;
        pixels[4 * i + 3] = 255;
    }
    dynamic_array<uint8_t> png(kMemTempAlloc);
    ASSERT_TRUE(EncodePNG(ImageReference(2, 3, 8, kTexFormatRGBA32, pixels), png));
    ScriptRef<ScriptArray> bytes = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonByte), int32_t(png.size()));
    std::memcpy(ScriptingArrayElementAddress(bytes.Get(), 0, 1), png.data(), png.size());

    // Starts with another size and format than the result, so the checks show that loading
    // replaces both.
    ScriptObject* self = Create(8, 8, kTexFormatRGBA32);
    auto loadImage = ORVEX_ICALL("OrvexEngine.Texture2D::LoadImage", bool(ScriptObject*, ScriptArray*));
    EXPECT_TRUE(loadImage(self, bytes.Get()));
    Texture2D& texture = Engine(self);
    EXPECT_EQ(texture.GetDataWidth(), 2);
    EXPECT_EQ(texture.GetDataHeight(), 3);
    EXPECT_EQ(texture.GetTextureFormat(), kTexFormatARGB32);
    // Mip 0, x 1, y 2 is pixel 2 * 2 + 1 = 5, whose red is 40 * 5 = 200. Had the rows come back
    // upside down, pixel 1 with red 40 would be here.
    const ColorRGBAf last = texture.GetPixel(0, 1, 2);
    EXPECT_FLOAT_EQ(last.r, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(last.b, 200.0f / 255.0f);
    EXPECT_EQ(RaisedMessage([&] { loadImage(self, nullptr); }), "NullReferenceException: (null)");
}

TEST_F(TextureBindingsTest, PackTexturesSkipsUnreadableInputsAndSharesDuplicates) {
    ScriptObject* atlas = Create(2, 2, kTexFormatARGB32);
    ScriptObject* a = Create(8, 8, kTexFormatARGB32);
    ScriptObject* b = Create(4, 4, kTexFormatARGB32);
    ScriptObject* locked = Create(4, 4, kTexFormatARGB32);
    // Makes this input unreadable before packing, so the packer has to leave it out.
    Engine(locked).Apply(false, true);
    ScriptRef<ScriptArray> inputs = CreateScriptingArray(Orvex::Script::ScriptClassOf<OrvexEngine::Texture2D>::Get(), 4);
    SetScriptingArrayElement(inputs.Get(), 0, a);
    SetScriptingArrayElement(inputs.Get(), 1, b);
    SetScriptingArrayElement(inputs.Get(), 2, locked);
    // The first texture again, to be packed once and given one shared rectangle.
    SetScriptingArrayElement(inputs.Get(), 3, a);

    OrvexTest::LogCapture log;
    auto pack = ORVEX_ICALL("OrvexEngine.Texture2D::PackTextures", PackSig);
    ScriptRef<ScriptArray> rects = ScriptRef<ScriptArray>::FromObject(pack(atlas, inputs.Get(), 0, 64, true));
    ASSERT_TRUE(rects);
    ASSERT_EQ(GetScriptingArraySize(rects.Get()), 4);
    EXPECT_TRUE(Logged(log, "Texture atlas needs textures to have Readable flag set!"));
    auto rect = [&](int i) { return *static_cast<Rectf*>(ScriptingArrayElementAddress(rects.Get(), i, sizeof(Rectf))); };
    // A skipped input keeps its place in the result with an empty rectangle, so index i still
    // belongs to input i.
    EXPECT_EQ(rect(2), Rectf());
    EXPECT_EQ(rect(3), rect(0));
    // Both are divided by the same atlas width, so the 8-pixel texture must have the wider
    // rectangle than the 4-pixel one.
    EXPECT_GT(rect(0).width, rect(1).width);
    // The last argument of the call asks for an atlas that is no longer readable; its device copy
    // must be there all the same.
    EXPECT_FALSE(Engine(atlas).IsReadable());
    EXPECT_TRUE(Engine(atlas).IsUploaded());
}

// An atlas listed among its own sources would be read after its pixels were replaced by the new
// layout's: the packing is refused and the atlas keeps its size, format and pixels.
TEST_F(TextureBindingsTest, PackTexturesRefusesAnAtlasAmongItsOwnSources) {
    ScriptObject* atlas = Create(4, 4, kTexFormatRGBA32);
    ScriptObject* other = Create(8, 8, kTexFormatARGB32);
    Texture2D& engineAtlas = Engine(atlas);
    // One value in every byte makes the later check independent of the channel order: red and
    // alpha must both read 0x7B, that is 123 / 255.
    std::memset(engineAtlas.GetRawImageData(), 0x7B, size_t(engineAtlas.GetCompleteImageSize()));
    ScriptRef<ScriptArray> inputs = CreateScriptingArray(Orvex::Script::ScriptClassOf<OrvexEngine::Texture2D>::Get(), 2);
    SetScriptingArrayElement(inputs.Get(), 0, other);
    // The atlas comes after a valid source, so the whole list has to be searched before anything
    // is changed.
    SetScriptingArrayElement(inputs.Get(), 1, atlas);

    OrvexTest::LogCapture log;
    auto pack = ORVEX_ICALL("OrvexEngine.Texture2D::PackTextures", PackSig);
    // Refusal gives null and not an array of empty rectangles, which is how a caller tells it from
    // a packing that skipped inputs.
    EXPECT_EQ(pack(atlas, inputs.Get(), 0, 64, true), nullptr);
    EXPECT_TRUE(Logged(log, "A texture atlas cannot be packed from itself"));
    EXPECT_EQ(engineAtlas.GetDataWidth(), 4);
    EXPECT_EQ(engineAtlas.GetDataHeight(), 4);
    EXPECT_EQ(engineAtlas.GetTextureFormat(), kTexFormatRGBA32);
    EXPECT_TRUE(engineAtlas.IsReadable());
    ASSERT_TRUE(engineAtlas.HasImageData());
    // The last pixel of the 4x4 texture, so the far end of the old data is shown to be intact.
    const ColorRGBAf kept = engineAtlas.GetPixel(0, 3, 3);
    EXPECT_FLOAT_EQ(kept.r, 0x7B / 255.0f);
    EXPECT_FLOAT_EQ(kept.a, 0x7B / 255.0f);
}

// The texture a script's log handler destroys when told of a line.
int s_DestroyedOnLog = 0;

// The ID is set to 0 before the texture is destroyed, so the handler acts once, and a line logged
// during the destruction finds nothing more to do. An ID of 0 means that no texture is waiting.
void DestroyOnLog(const char*, const char*, int) {
    if (s_DestroyedOnLog != 0) Object::DestroySingleObject(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// An unreadable input logs as the call takes it, and a readable one without pixels (an external
// texture) as its pixels are copied; a script told of the line may destroy the atlas or another
// input. Nothing destroyed is read or finished, and the call gives no rectangles.
TEST_F(TextureBindingsTest, PackTexturesStopsAtAnAtlasOrInputALogHandlerDestroys) {
    struct Case {
        const char* what;
        bool external;  // the logging input has no pixels, else it is unreadable
        bool atlas;     // the atlas destroyed, else the other input
    };
    // The four cases pair each moment of logging with each victim. An unreadable input logs while
    // the list is being taken, after the input before it was accepted; one without pixels logs
    // later, during the copy.
    const Case cases[] = {{"unreadable, the atlas", false, true},
                          {"unreadable, an input taken before", false, false},
                          {"without pixels, the atlas", true, true},
                          {"without pixels, an input copied after", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptObject* atlas = Create(2, 2, kTexFormatARGB32);
        ScriptObject* other = Create(4, 4, kTexFormatARGB32);
        // An external texture: the device's own, of no pixels here.
        ScriptObject* logging = Create(8, 8, kTexFormatARGB32, false, c.external ? reinterpret_cast<void*>(uintptr_t(7)) : nullptr);
        if (c.external)
            ASSERT_FALSE(Engine(logging).HasImageData());
        else
            Engine(logging).Apply(false, true);
        ScriptRef<ScriptArray> inputs = CreateScriptingArray(Orvex::Script::ScriptClassOf<OrvexEngine::Texture2D>::Get(), 2);
        SetScriptingArrayElement(inputs.Get(), 0, other);
        // The logging texture is second in the list but 8x8 against 4x4. Larger textures are
        // placed first, so in the cases without pixels it is copied first and the other input is
        // still to come when the handler runs.
        SetScriptingArrayElement(inputs.Get(), 1, logging);
        // Set after the textures are ready, so nothing logged while they were being made can use
        // it up.
        s_DestroyedOnLog = Engine(c.atlas ? atlas : other).GetInstanceID();
        OrvexTest::LogCapture log;
        // Installed just around the packing, and removed straight after it so that later log lines
        // do not reach the handler.
        SetScriptLogCallback(&DestroyOnLog, false);
        auto pack = ORVEX_ICALL("OrvexEngine.Texture2D::PackTextures", PackSig);
        EXPECT_EQ(pack(atlas, inputs.Get(), 0, 64, true), nullptr);
        SetScriptLogCallback(nullptr, false);
        // Shows that the handler really ran. Without this check a null result for some other
        // reason would pass the test.
        EXPECT_EQ(s_DestroyedOnLog, 0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
