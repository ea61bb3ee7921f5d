// Runs under a virtual X server (xvfb-run) with SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/DeviceApplication.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceGameControllers.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/MainThreadQueue.h"
#include "Platform/Device/SDLWindowBackend.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Platform/GL/GLLayer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/GLTestEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new OrvexTest::GLTestEnvironment);

class TerminateDelegate : public ApplicationDelegate {
public:
    uint32_t ImplementedMethods() const override { return kAppWillTerminate; }
    void WillTerminate() override { ++terminated; }
    int terminated = 0;
};

// An environment variable set while it lives, then put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() { m_Old ? setenv(m_Name, m_Old->c_str(), 1) : unsetenv(m_Name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_Name;
    std::optional<std::string> m_Old;
};

// A 32x24-point screen at scale 2: a 64x48-pixel window.
class SDLWindowBackendTest : public testing::Test {
protected:
    void SetUp() override {
        DeviceProfile profile;
        profile.screenWidth = 32;
        profile.screenHeight = 24;
        profile.scale = 2.0f;
        GetDevice().Start(profile, false, 0, 1);
        GetDevice().SetDelegate(&m_Delegate);
        GetDevice().SetInputHandler([this](const DeviceEvent& e) { m_Input.push_back(e); });
        ASSERT_TRUE(m_Backend.Open(GetDevice(), "window backend test"));
    }
    void TearDown() override {
        m_Backend.Close();
        GetDevice().Stop();
    }

    void Translate(const SDL_Event& event) { m_Backend.TranslateEvent(event, m_Events); }

    static SDL_Event Mouse(uint32_t type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Key(uint32_t type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }

    TerminateDelegate m_Delegate;
    SDLWindowBackend m_Backend;
    std::vector<DeviceEvent> m_Events;
    std::vector<DeviceEvent> m_Input;
};

// The colour of the window's pixel at (x, y).
SDL_Color WindowPixel(SDL_Window* window, int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_LockSurface(surface);
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

TEST_F(SDLWindowBackendTest, OpensShowsClearedFramesAndClosesOnQuit) {
    EXPECT_EQ(GetActiveWindowBackend(), &m_Backend);
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Backend.Window(), &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);

    OrvexGLContext* context = OrvexCreateGLContext(2, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(OrvexMakeContextCurrent(context));
    OrvexGLLayer layer;
    layer.width = 64;
    layer.height = 48;
    GLuint renderbuffer = 0, framebuffer = 0;
    gGL.GenRenderbuffers(1, &renderbuffer);
    gGL.BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    ASSERT_TRUE(OrvexRenderbufferStorageFromLayer(context, layer));
    gGL.GenFramebuffers(1, &framebuffer);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGL.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    ASSERT_EQ(gGL.CheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));

    // Each display-link call clears the frame to red and shows it; the third asks the window
    // to close.
    int frames = 0;
    std::vector<uint8_t> pixels(64 * 48 * 4);
    SDL_Color top{}, bottom{};  // the window's pixels right after the frame was shown
    GetDevice().CreateDisplayLink([&] {
        gGL.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gGL.ClearColor(1, 0, 0, 1);
        gGL.Clear(GL_COLOR_BUFFER_BIT);
        gGL.ReadPixels(0, 0, 64, 48, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        m_Backend.ShowFrame(pixels.data(), 64, 48);
        top = WindowPixel(m_Backend.Window(), 32, 10);
        bottom = WindowPixel(m_Backend.Window(), 32, 38);
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }, 1);
    GetDevice().Launch();

    int refreshes = 0;
    while (m_Backend.RunRefresh() && refreshes < 600) ++refreshes;
    EXPECT_TRUE(m_Backend.QuitRequested());
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(m_Delegate.terminated, 1);
    EXPECT_FALSE(m_Backend.RunRefresh());  // no more ticks after the quit

    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.g, 0);
    EXPECT_EQ(bottom.r, 255);
    EXPECT_EQ(bottom.b, 0);

    m_Backend.Close();
    EXPECT_FALSE(m_Backend.IsOpen());
    EXPECT_EQ(GetActiveWindowBackend(), nullptr);
    gGL.DeleteFramebuffers(1, &framebuffer);
    gGL.DeleteRenderbuffers(1, &renderbuffer);
    OrvexMakeContextCurrent(nullptr);
    OrvexDestroyGLContext(context);
}

// Where no window system answers, SDL falls back by itself to a driver that draws offscreen: the
// backend refuses it, so that a run that asked for a window cannot go on unseen.
TEST_F(SDLWindowBackendTest, WithNoWindowSystemToAnswerOpeningFailsLoudlyInsteadOfDrawingOffscreen) {
    m_Backend.Close();
    {
        ScopedVariable display("DISPLAY", "");
        ScopedVariable wayland("WAYLAND_DISPLAY", "orvex-no-such-display");
        OrvexTest::LogCapture log;
        EXPECT_FALSE(m_Backend.Open(GetDevice(), "window backend test"));
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_NE(log.Get()[0].message.find("no window system answered"), std::string::npos) << log.Get()[0].message;
    }
    EXPECT_FALSE(m_Backend.IsOpen());
    EXPECT_EQ(GetActiveWindowBackend(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // With the display back, the same backend opens its window there.
    ASSERT_TRUE(m_Backend.Open(GetDevice(), "window backend test"));
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
}

TEST_F(SDLWindowBackendTest, FramesInGLRowOrderAreShownUprightAndScaledToTheWindow) {
    // 4x2 pixels, bottom row first: green below, red above.
    std::vector<uint8_t> frame(4 * 2 * 4, 0);
    for (int x = 0; x < 4; ++x) {
        frame[(0 * 4 + x) * 4 + 1] = 255;
        frame[(1 * 4 + x) * 4 + 0] = 255;
    }
    for (uint8_t* pixel = frame.data() + 3; pixel < frame.data() + frame.size(); pixel += 4) *pixel = 255;
    m_Backend.ShowFrame(frame.data(), 4, 2);
    const SDL_Color top = WindowPixel(m_Backend.Window(), 32, 5);
    const SDL_Color bottom = WindowPixel(m_Backend.Window(), 32, 43);
    EXPECT_EQ(top.r, 255);
    EXPECT_EQ(top.g, 0);
    EXPECT_EQ(bottom.r, 0);
    EXPECT_EQ(bottom.g, 255);
    m_Backend.ShowFrame(nullptr, 4, 2);  // refused, nothing shown
    m_Backend.ShowFrame(frame.data(), 0, 2);
}

// The game turned its view: the wide window turns tall with the frames, and the mouse's points
// are the turned view's.
TEST_F(SDLWindowBackendTest, AFrameOfTheOtherShapeTurnsTheWindowAndTheMouseFollows) {
    std::vector<uint8_t> frame(2 * 4 * 4, 255);
    m_Backend.ShowFrame(frame.data(), 2, 4);
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Backend.Window(), &w, &h);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 64);
    SDL_SetModState(KMOD_NONE);
    Translate(Mouse(SDL_MOUSEBUTTONDOWN, 40, 60));
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].values[0], 20.0f);
    EXPECT_EQ(m_Events[0].values[1], 30.0f);
    m_Backend.ShowFrame(frame.data(), 2, 4);  // the same shape again leaves the window be
    SDL_GetWindowSize(m_Backend.Window(), &w, &h);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 64);
}

TEST_F(SDLWindowBackendTest, MouseIsOneFingerInPointsAndAltAddsAMirroredSecond) {
    SDL_SetModState(KMOD_NONE);
    Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 8));
    Translate(Mouse(SDL_MOUSEMOTION, 12, 8));
    Translate(Mouse(SDL_MOUSEBUTTONUP, 12, 8));
    Translate(Mouse(SDL_MOUSEMOTION, 20, 20));  // no finger while the button is up
    ASSERT_EQ(m_Events.size(), 3u);
    EXPECT_EQ(m_Events[0].action, kDeviceTouchBegan);
    EXPECT_EQ(m_Events[1].action, kDeviceTouchMoved);
    EXPECT_EQ(m_Events[2].action, kDeviceTouchEnded);
    EXPECT_EQ(m_Events[1].index, 0);
    EXPECT_FLOAT_EQ(m_Events[1].values[0], 6.0f);
    EXPECT_FLOAT_EQ(m_Events[1].values[1], 4.0f);

    m_Events.clear();
    SDL_SetModState(KMOD_LALT);
    Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 8));
    SDL_SetModState(KMOD_NONE);  // the mirror lasts until the button goes up
    Translate(Mouse(SDL_MOUSEBUTTONUP, 10, 8));
    ASSERT_EQ(m_Events.size(), 4u);
    EXPECT_EQ(m_Events[1].index, 1);
    EXPECT_FLOAT_EQ(m_Events[1].values[0], 32.0f - 5.0f);
    EXPECT_FLOAT_EQ(m_Events[1].values[1], 24.0f - 4.0f);
    EXPECT_EQ(m_Events[3].index, 1);
    EXPECT_EQ(m_Events[3].action, kDeviceTouchEnded);
}

TEST_F(SDLWindowBackendTest, FingersGetTheirOwnIdsAndPositionsInPoints) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    Translate(e);
    e.type = SDL_FINGERMOTION;
    e.tfinger.fingerId = 99;  // never went down: ignored
    Translate(e);
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 77;
    Translate(e);
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[0].index, 2);
    EXPECT_FLOAT_EQ(m_Events[0].values[0], 16.0f);
    EXPECT_FLOAT_EQ(m_Events[0].values[1], 6.0f);
    EXPECT_EQ(m_Events[1].action, kDeviceTouchEnded);
}

// A lifted finger's id goes to the next finger down, so the device's records per id stay as
// many as the fingers held at once however many taps a run has.
TEST_F(SDLWindowBackendTest, ANewFingerTakesTheLowestIdNoFingerDownHas) {
    SDL_Event e{};
    const auto finger = [&](uint32_t type, int64_t id) {
        e.type = type;
        e.tfinger.fingerId = id;
        Translate(e);
    };
    finger(SDL_FINGERDOWN, 5);
    finger(SDL_FINGERDOWN, 6);
    finger(SDL_FINGERUP, 5);
    finger(SDL_FINGERDOWN, 7);
    finger(SDL_FINGERDOWN, 8);
    ASSERT_EQ(m_Events.size(), 5u);
    const int ids[] = {2, 3, 2, 2, 4};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(m_Events[i].index, ids[i]) << i;
}

// The device cancels the fingers down at a resign: what the mouse and a finger held across the
// focus loss do afterwards belongs to no touch, and a press after a release the window never
// heard begins a new touch.
TEST_F(SDLWindowBackendTest, AFocusLossForgetsTheMouseAndFingersDown) {
    SDL_SetModState(KMOD_NONE);
    Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 8));
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    Translate(e);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Translate(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Translate(focus);
    m_Events.clear();
    Translate(Mouse(SDL_MOUSEMOTION, 12, 8));
    e.type = SDL_FINGERMOTION;
    Translate(e);
    e.type = SDL_FINGERUP;
    Translate(e);
    EXPECT_TRUE(m_Events.empty());
    Translate(Mouse(SDL_MOUSEBUTTONDOWN, 14, 8));  // the release went to another window
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].index, 0);
    EXPECT_EQ(m_Events[0].action, kDeviceTouchBegan);
    Translate(Mouse(SDL_MOUSEBUTTONUP, 14, 8));
}

TEST_F(SDLWindowBackendTest, KeysCarryTheEngineNamesAndTheRotateKeySwapsTheWindow) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_a, "a"}, {SDLK_SPACE, "space"}, {SDLK_LSHIFT, "left shift"}, {SDLK_KP_5, "[5]"},
                 {SDLK_PAGEUP, "page up"}, {SDLK_1, "1"}};
    for (const auto& c : cases) {
        m_Events.clear();
        Translate(Key(SDL_KEYDOWN, c.key));
        ASSERT_EQ(m_Events.size(), 1u) << c.name;
        EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kKey);
        EXPECT_EQ(m_Events[0].action, kDeviceKeyDown);
        EXPECT_EQ(m_Events[0].text, c.name);
    }
    m_Events.clear();
    Translate(Key(SDL_KEYDOWN, SDLK_F12));
    Translate(Key(SDL_KEYUP, SDLK_F12));
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kRotation);
    EXPECT_EQ(m_Events[0].action, 1);  // the 64x48 window was wide: back to portrait
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Backend.Window(), &w, &h);
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 64);
}

TEST_F(SDLWindowBackendTest, TypingGoesToTheOnScreenKeyboardWithReturnAndEscapeAsItsKeys) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "h\xC3\xA9");
    Translate(text);
    Translate(Key(SDL_KEYDOWN, SDLK_RETURN));  // no keyboard up: an ordinary key
    DeviceTextInput field;
    GetDeviceKeyboard().BecomeFirstResponder(&field);
    Translate(Key(SDL_KEYDOWN, SDLK_RETURN));
    Translate(Key(SDL_KEYUP, SDLK_RETURN));
    Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    GetDeviceKeyboard().ResignFirstResponder(&field);
    ASSERT_EQ(m_Events.size(), 4u);
    EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kText);
    EXPECT_EQ(m_Events[0].text, "h\xC3\xA9");
    EXPECT_EQ(m_Events[1].kind, DeviceEventKind::kKey);
    EXPECT_EQ(m_Events[1].text, "return");
    EXPECT_EQ(m_Events[2].kind, DeviceEventKind::kKeyboard);
    EXPECT_EQ(m_Events[2].action, kDeviceKeyboardReturn);
    EXPECT_EQ(m_Events[3].kind, DeviceEventKind::kKeyboard);
    EXPECT_EQ(m_Events[3].action, kDeviceKeyboardCancel);
}

// A Return or Escape held when the keyboard comes up went down to the game, so its release goes
// there too: it was the keyboard's, and the game held the key on, taking the next press for none.
TEST_F(SDLWindowBackendTest, AKeyHeldAsTheKeyboardComesUpIsReleasedToTheGame) {
    Translate(Key(SDL_KEYDOWN, SDLK_RETURN));
    Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    DeviceTextInput field;
    GetDeviceKeyboard().BecomeFirstResponder(&field);
    Translate(Key(SDL_KEYUP, SDLK_RETURN));
    Translate(Key(SDL_KEYUP, SDLK_ESCAPE));
    Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE));  // the keyboard's again
    Translate(Key(SDL_KEYUP, SDLK_ESCAPE));
    GetDeviceKeyboard().ResignFirstResponder(&field);
    const struct {
        DeviceEventKind kind;
        int action;
        const char* name;
    } expected[] = {
        {DeviceEventKind::kKey, kDeviceKeyDown, "return"}, {DeviceEventKind::kKey, kDeviceKeyDown, "escape"},
        {DeviceEventKind::kKey, kDeviceKeyUp, "return"},   {DeviceEventKind::kKey, kDeviceKeyUp, "escape"},
        {DeviceEventKind::kKeyboard, kDeviceKeyboardCancel, ""},
    };
    ASSERT_EQ(m_Events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_Events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(m_Events[i].action, expected[i].action) << i;
        if (expected[i].kind == DeviceEventKind::kKey) {
            EXPECT_EQ(m_Events[i].text, expected[i].name) << i;
        }
    }
}

// On the device typing goes to the keyboard alone: a letter, a modifier or Return typed there is
// no key of the game's, nor is its release after Return took the keyboard down; the rotate key
// still turns the device, and a key the game held from before is released to it.
TEST_F(SDLWindowBackendTest, KeysTypedIntoTheOnScreenKeyboardNeverReachTheGame) {
    Translate(Key(SDL_KEYDOWN, SDLK_b));
    DeviceTextInput field;
    GetDeviceKeyboard().BecomeFirstResponder(&field);
    Translate(Key(SDL_KEYDOWN, SDLK_LSHIFT));
    Translate(Key(SDL_KEYDOWN, SDLK_a));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "A");
    Translate(text);
    Translate(Key(SDL_KEYUP, SDLK_a));
    Translate(Key(SDL_KEYUP, SDLK_b));
    Translate(Key(SDL_KEYDOWN, SDLK_F12));
    Translate(Key(SDL_KEYDOWN, SDLK_RETURN));
    GetDeviceKeyboard().ResignFirstResponder(&field);  // Return took the keyboard down
    Translate(Key(SDL_KEYUP, SDLK_RETURN));
    Translate(Key(SDL_KEYUP, SDLK_LSHIFT));
    Translate(Key(SDL_KEYDOWN, SDLK_a));  // the game's again
    const struct {
        DeviceEventKind kind;
        int action;
        const char* text;
    } expected[] = {
        {DeviceEventKind::kKey, kDeviceKeyDown, "b"},  {DeviceEventKind::kText, 0, "A"},
        {DeviceEventKind::kKey, kDeviceKeyUp, "b"},    {DeviceEventKind::kRotation, 1, ""},
        {DeviceEventKind::kKeyboard, kDeviceKeyboardReturn, ""}, {DeviceEventKind::kKey, kDeviceKeyDown, "a"},
    };
    ASSERT_EQ(m_Events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(m_Events[i].kind, expected[i].kind) << i;
        if (expected[i].kind != DeviceEventKind::kText) {
            EXPECT_EQ(m_Events[i].action, expected[i].action) << i;
        }
        EXPECT_EQ(m_Events[i].text, expected[i].text) << i;
    }
}

// The keyboard's own keys: the keypad's Enter finishes the typing as Return does, and Backspace
// deletes; none reaches the game while the keyboard is up, nor its release after it went down.
TEST_F(SDLWindowBackendTest, TheOnScreenKeyboardsOwnKeysBecomeItsActions) {
    const struct {
        SDL_Keycode key;
        int action;
    } cases[] = {
        {SDLK_RETURN, kDeviceKeyboardReturn},
        {SDLK_KP_ENTER, kDeviceKeyboardReturn},
        {SDLK_ESCAPE, kDeviceKeyboardCancel},
        {SDLK_BACKSPACE, kDeviceKeyboardDelete},
    };
    for (const auto& c : cases) {
        m_Events.clear();
        DeviceTextInput field;
        GetDeviceKeyboard().BecomeFirstResponder(&field);
        Translate(Key(SDL_KEYDOWN, c.key));
        GetDeviceKeyboard().ResignFirstResponder(&field);
        Translate(Key(SDL_KEYUP, c.key));
        ASSERT_EQ(m_Events.size(), 1u) << c.key;
        EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kKeyboard) << c.key;
        EXPECT_EQ(m_Events[0].action, c.action) << c.key;
    }
    // With the keyboard down Backspace is the game's key.
    m_Events.clear();
    Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kKey);
    EXPECT_EQ(m_Events[0].text, "backspace");
    Translate(Key(SDL_KEYUP, SDLK_BACKSPACE));
}

// Held down, Backspace goes on deleting while the keyboard is up, as the typed characters repeat;
// the keyboard's other keys act once, and a key held for the game goes down to it once.
TEST_F(SDLWindowBackendTest, BackspaceHeldDownKeepsDeletingFromTheOnScreenKeyboard) {
    const auto repeated = [](SDL_Keycode key) {
        SDL_Event e = Key(SDL_KEYDOWN, key);
        e.key.repeat = 1;
        return e;
    };
    DeviceTextInput field;
    GetDeviceKeyboard().BecomeFirstResponder(&field);
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE}) {
        m_Events.clear();
        Translate(Key(SDL_KEYDOWN, key));
        Translate(repeated(key));
        Translate(repeated(key));
        Translate(Key(SDL_KEYUP, key));
        const size_t expected = key == SDLK_BACKSPACE ? 3u : 1u;
        ASSERT_EQ(m_Events.size(), expected) << key;
        for (const DeviceEvent& event : m_Events) EXPECT_EQ(event.kind, DeviceEventKind::kKeyboard) << key;
    }
    GetDeviceKeyboard().ResignFirstResponder(&field);
    m_Events.clear();
    Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    Translate(repeated(SDLK_BACKSPACE));
    Translate(Key(SDL_KEYUP, SDLK_BACKSPACE));
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kKey);
    EXPECT_EQ(m_Events[0].action, kDeviceKeyDown);
    EXPECT_EQ(m_Events[1].action, kDeviceKeyUp);
}

// A keyboard a script brings up in a tick takes the window's typing from the next refresh on, so
// the first key typed into it is text, not a key swallowed without any; taken down, it gives it back.
TEST_F(SDLWindowBackendTest, TheKeyboardTakesTheTypingFromTheRefreshAfterTheTickItCameUpIn) {
    DeviceTextInput field;
    SDL_StopTextInput();
    GetMainThreadQueue().Post([&field] { GetDeviceKeyboard().BecomeFirstResponder(&field); });
    ASSERT_TRUE(m_Backend.RunRefresh());
    EXPECT_TRUE(SDL_IsTextInputActive());
    GetMainThreadQueue().Post([&field] { GetDeviceKeyboard().ResignFirstResponder(&field); });
    ASSERT_TRUE(m_Backend.RunRefresh());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// A virtual gamepad stands in for a connected one.
TEST_F(SDLWindowBackendTest, GameControllersReportTheirSticksButtonsAndStartAsPause) {
    // Controller input is dropped while no window has input focus, and the test's window gets
    // focus from the display server at a moment of its own choosing.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    int pauses = 0;
    m_Backend.ReportControllers();
    ASSERT_EQ(GetDeviceGameControllers().Controllers().size(), 1u);
    GetDeviceGameControllers().Controllers()[0]->pausedHandler = [&](DeviceGameController&) { ++pauses; };
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    m_Backend.ReportControllers();
    m_Backend.ReportControllers();  // still held: one press
    const DeviceGamepad& pad = GetDeviceGameControllers().Controllers()[0]->gamepad;
    EXPECT_EQ(pad.leftX, 1.0f);
    EXPECT_EQ(pad.leftY, 1.0f);  // up
    EXPECT_TRUE(pad.a);
    EXPECT_FALSE(pad.b);
    EXPECT_TRUE(pad.left);
    EXPECT_EQ(pad.dpadX, -1.0f);
    EXPECT_TRUE(pad.rightTrigger);
    EXPECT_FALSE(pad.leftTrigger);
    EXPECT_EQ(pauses, 1);
    SDL_JoystickDetachVirtual(device);
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    GetDeviceGameControllers().Clear();
}

// Device indexes shift as joysticks come and go; instance ids stay.
void DetachVirtual(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

// The shell re-reads the list every frame: an unplugged controller must leave it, or its last
// state (a button held as it was pulled) would keep being reported after the others.
TEST_F(SDLWindowBackendTest, AnUnpluggedControllerLeavesTheListAndTheOthersMoveUp) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int first = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(first, 0) << SDL_GetError();
    const SDL_JoystickID firstId = SDL_JoystickGetDeviceInstanceID(first);
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(second, 0) << SDL_GetError();
    const SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(second);
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(firstId), SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(secondId), SDL_CONTROLLER_BUTTON_B, 1);
    m_Backend.ReportControllers();
    ASSERT_EQ(GetDeviceGameControllers().Controllers().size(), 2u);
    int pauses = 0;
    GetDeviceGameControllers().Controllers()[1]->pausedHandler = [&](DeviceGameController&) { ++pauses; };

    DetachVirtual(firstId);
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(secondId), SDL_CONTROLLER_BUTTON_START, 1);
    m_Backend.ReportControllers();
    ASSERT_EQ(GetDeviceGameControllers().Controllers().size(), 1u);
    const DeviceGamepad& pad = GetDeviceGameControllers().Controllers()[0]->gamepad;
    EXPECT_FALSE(pad.a);
    EXPECT_TRUE(pad.b);
    EXPECT_EQ(pauses, 1);  // the second keeps its own record, handler and all

    DetachVirtual(secondId);
    for (SDL_Event e; SDL_PollEvent(&e);) Translate(e);
    m_Backend.ReportControllers();
    EXPECT_TRUE(GetDeviceGameControllers().Controllers().empty());
    GetDeviceGameControllers().Clear();
}

TEST_F(SDLWindowBackendTest, FocusAndMinimisingAreTheLifeCycle) {
    const struct {
        uint8_t windowEvent;
        int lifeCycle;
    } cases[] = {{SDL_WINDOWEVENT_FOCUS_LOST, kDeviceResignActive}, {SDL_WINDOWEVENT_FOCUS_GAINED, kDeviceBecomeActive},
                 {SDL_WINDOWEVENT_MINIMIZED, kDeviceEnterBackground}, {SDL_WINDOWEVENT_RESTORED, kDeviceEnterForeground}};
    for (const auto& c : cases) {
        m_Events.clear();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.windowEvent;
        Translate(e);
        ASSERT_EQ(m_Events.size(), 1u);
        EXPECT_EQ(m_Events[0].kind, DeviceEventKind::kLifeCycle);
        EXPECT_EQ(m_Events[0].action, c.lifeCycle);
    }
}

// In a window told to open links, an http or https link goes to the desktop's handler, here a
// stand-in found on the path that writes down the one argument it was given: the URL exactly as the
// script gave it, shell text and all, never read by a shell. Other schemes, and every link while the
// window is not told so, are only recorded.
TEST_F(SDLWindowBackendTest, HttpAndHttpsLinksGoToTheDesktopsHandlerAsTheyAreAndOtherSchemesAreOnlyRecorded) {
    OrvexTest::TemporaryFolder folder;
    const std::string record = folder.Join("opened"), pwned = folder.Join("pwned");
    const std::string handler = folder.Join("xdg-open");
    {
        std::ofstream script(handler);
        script << "#!/bin/sh\n[ $# -eq 1 ] && printf '%s\\n' \"$1\" >> '" << record << "'\n";
    }
    ASSERT_EQ(chmod(handler.c_str(), 0755), 0);
    const char* path = std::getenv("PATH");
    ScopedVariable onPath("PATH", (folder.Path() + ":" + (path ? path : "/usr/bin:/bin")).c_str());
    const std::string shellText = "https://example.org/a?b=1&c=$(id>" + pwned + ")';id>" + pwned + ";`id>" + pwned + "`";
    const std::vector<std::string> urls = {"mailto:someone@example.org", "vyrn://register/done", shellText,
                                           "itms-apps://store/app", "HTTP://localhost:8080/x"};
    ASSERT_FALSE(m_Backend.OpensLinks());
    EXPECT_TRUE(DeviceOpenURL("https://example.org/not-told"));
    m_Backend.SetOpensLinks(true);
    const size_t before = GetDevice().Model().openedURLs.size();
    for (const std::string& url : urls) EXPECT_TRUE(DeviceOpenURL(url)) << url;
    m_Backend.SetOpensLinks(false);
    EXPECT_EQ(std::vector<std::string>(GetDevice().Model().openedURLs.begin() + long(before), GetDevice().Model().openedURLs.end()), urls);
    // Each link's handler runs on its own, so they may write in either order; the record is
    // complete once both links are in it.
    std::vector<std::string> opened;
    for (int i = 0; i < 3000 && opened.size() < 2; ++i) {
        SDL_Delay(10);
        opened.clear();
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);) opened.push_back(line);
    }
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened, (std::vector<std::string>{"HTTP://localhost:8080/x", shellText}));
    EXPECT_NE(access(pwned.c_str(), F_OK), 0);
}

// Game time in a window follows the clock it is given. The pacer holds the refreshes to the
// display's rate on either; on the virtual clock (a scripted run) each refresh is one tick of game
// time however late its frame comes, so a late machine plays slower, never differently, while on
// the real clock the late frames' time passes.
TEST_F(SDLWindowBackendTest, ThePacerKeepsTheRateAndOnTheVirtualClockEachRefreshIsOneTickHoweverLateItsFrame) {
    constexpr int kRefreshes = 6;
    constexpr uint32_t kLateMilliseconds = 50;  // three refreshes
    const double tick = 1.0 / kDeviceRefreshRate;
    for (const bool virtualTime : {true, false}) {
        SCOPED_TRACE(virtualTime ? "virtual clock" : "real clock");
        m_Backend.Close();
        ASSERT_TRUE(m_Backend.Open(GetDevice(), "window backend test"));  // a pacer that starts now
        GetDeviceClock().Reset(virtualTime, 0, 1);
        GetDevice().CreateDisplayLink([] {}, 1);
        const uint64_t start = SDL_GetPerformanceCounter();
        for (int i = 0; i < kRefreshes; ++i) ASSERT_TRUE(m_Backend.RunRefresh());
        const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
        // Each wait is whole milliseconds toward its refresh's due time.
        EXPECT_GE(seconds, kRefreshes * tick - 0.002);

        GetDevice().CreateDisplayLink([] { SDL_Delay(kLateMilliseconds); }, 1);
        const double before = GetDeviceClock().TimeSinceStartup();
        for (int i = 0; i < kRefreshes; ++i) ASSERT_TRUE(m_Backend.RunRefresh());
        const double passed = GetDeviceClock().TimeSinceStartup() - before;
        if (virtualTime) EXPECT_DOUBLE_EQ(passed, kRefreshes * tick);
        else EXPECT_GE(passed, kRefreshes * kLateMilliseconds / 1000.0);
    }
}

}}  // namespace ::ORVEX_FILE_ID
