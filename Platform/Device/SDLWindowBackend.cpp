#include "Platform/Device/SDLWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceGameControllers.h"
#include "Platform/Device/DeviceKeyboard.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxWindowSide = 8192;
constexpr int kMaxFrameSide = 16384;
// A pacer that fell further behind than this starts again from now instead of catching up.
constexpr uint64_t kMaxLagRefreshes = 4;

// SDL's video drivers that show nothing. SDL falls back to the offscreen one by itself when no
// window system answers (no X server, or one busy resetting after its last client left); one
// named in SDL_VIDEODRIVER is the caller's own choice.
constexpr const char* kUnseenVideoDrivers[] = {"offscreen", "dummy", "evdev"};

bool IsRequestedVideoDriver(const char* driver) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (requested == nullptr) return false;
    const std::string_view name(driver);
    for (std::string_view list(requested); !list.empty();) {
        const size_t comma = list.find(',');
        if (list.substr(0, comma) == name) return true;
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
}

bool FellBackToUnseenVideoDriver(const char* driver) {
    if (driver == nullptr) return true;
    if (IsRequestedVideoDriver(driver)) return false;
    for (const char* unseen : kUnseenVideoDrivers) {
        if (std::strcmp(driver, unseen) == 0) return true;
    }
    return false;
}

SDLWindowBackend*& Active() {
    static SDLWindowBackend* backend = nullptr;
    return backend;
}

struct KeyName {
    SDL_Keycode key;
    const char* name;
};

const KeyName kKeyNames[] = {
    {SDLK_BACKSPACE, "backspace"}, {SDLK_TAB, "tab"}, {SDLK_CLEAR, "clear"}, {SDLK_RETURN, "return"},
    {SDLK_PAUSE, "pause"}, {SDLK_ESCAPE, "escape"}, {SDLK_SPACE, "space"}, {SDLK_DELETE, "delete"},
    {SDLK_KP_0, "[0]"}, {SDLK_KP_1, "[1]"}, {SDLK_KP_2, "[2]"}, {SDLK_KP_3, "[3]"}, {SDLK_KP_4, "[4]"},
    {SDLK_KP_5, "[5]"}, {SDLK_KP_6, "[6]"}, {SDLK_KP_7, "[7]"}, {SDLK_KP_8, "[8]"}, {SDLK_KP_9, "[9]"},
    {SDLK_KP_PERIOD, "[.]"}, {SDLK_KP_DIVIDE, "[/]"}, {SDLK_KP_MULTIPLY, "[*]"}, {SDLK_KP_MINUS, "[-]"},
    {SDLK_KP_PLUS, "[+]"}, {SDLK_KP_ENTER, "enter"}, {SDLK_KP_EQUALS, "equals"}, {SDLK_UP, "up"},
    {SDLK_DOWN, "down"}, {SDLK_RIGHT, "right"}, {SDLK_LEFT, "left"}, {SDLK_INSERT, "insert"},
    {SDLK_HOME, "home"}, {SDLK_END, "end"}, {SDLK_PAGEUP, "page up"}, {SDLK_PAGEDOWN, "page down"},
    {SDLK_F1, "f1"}, {SDLK_F2, "f2"}, {SDLK_F3, "f3"}, {SDLK_F4, "f4"}, {SDLK_F5, "f5"}, {SDLK_F6, "f6"},
    {SDLK_F7, "f7"}, {SDLK_F8, "f8"}, {SDLK_F9, "f9"}, {SDLK_F10, "f10"}, {SDLK_F11, "f11"},
    {SDLK_F12, "f12"}, {SDLK_F13, "f13"}, {SDLK_F14, "f14"}, {SDLK_F15, "f15"},
    {SDLK_NUMLOCKCLEAR, "numlock"}, {SDLK_CAPSLOCK, "caps lock"}, {SDLK_SCROLLLOCK, "scroll lock"},
    {SDLK_RSHIFT, "right shift"}, {SDLK_LSHIFT, "left shift"}, {SDLK_RCTRL, "right ctrl"},
    {SDLK_LCTRL, "left ctrl"}, {SDLK_RALT, "right alt"}, {SDLK_LALT, "left alt"}, {SDLK_RGUI, "right cmd"},
    {SDLK_LGUI, "left cmd"}, {SDLK_MODE, "alt gr"}, {SDLK_HELP, "help"}, {SDLK_PRINTSCREEN, "print screen"},
    {SDLK_SYSREQ, "sys req"}, {SDLK_MENU, "menu"}, {SDLK_POWER, "power"}, {SDLK_UNDO, "undo"},
};

// The engine's name of an SDL key, or empty for keys the engine has no name for.
std::string EngineKeyName(SDL_Keycode key) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.key == key) return entry.name;
    }
    // Printable keys are their own (lower-case) character; '%' has no engine name.
    if (key > 32 && key < 127 && key != '%' && !(key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    return std::string();
}

DeviceEvent TouchEvent(int phase, int finger, float x, float y) {
    DeviceEvent event;
    event.kind = DeviceEventKind::kTouch;
    event.action = phase;
    event.index = finger;
    event.values[0] = x;
    event.values[1] = y;
    return event;
}

// Half-way in.
constexpr int16_t kTriggerPressed = 16384;

float StickValue(int16_t value) { return std::max(-1.0f, float(value) / 32767.0f); }

DeviceEvent ActionEvent(DeviceEventKind kind, int action) {
    DeviceEvent event;
    event.kind = kind;
    event.action = action;
    return event;
}

DeviceEvent LifeCycleEvent(int action) { return ActionEvent(DeviceEventKind::kLifeCycle, action); }

// Return (either Enter), Escape and Backspace are the on-screen keyboard's return key, Cancel and
// delete key while it is up.
DeviceEvent KeyboardEvent(int key) { return ActionEvent(DeviceEventKind::kKeyboard, key); }

}}  // namespace ::ORVEX_FILE_ID

SDLWindowBackend::~SDLWindowBackend() { Close(); }

bool SDLWindowBackend::Open(HeadlessDevice& device, const std::string& title) {
    using namespace ORVEX_FILE_ID;
    if (m_Window) return true;
    const DeviceProfile& profile = device.Profile();
    const double width = std::round(profile.screenWidth * static_cast<double>(profile.scale));
    const double height = std::round(profile.screenHeight * static_cast<double>(profile.scale));
    if (!(width >= 1 && height >= 1 && width <= kMaxWindowSide && height <= kMaxWindowSide)) {
        ErrorString(FormatString("Cannot open a window of %gx%g pixels", width, height));
        return false;
    }
    // Touches come as finger events only; SDL must not also turn them into mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Frames are shown through the window's own framebuffer: an SDL renderer would make a GL
    // context of its own current on the main thread, where the device's EGL context lives.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ErrorString(FormatString("Could not start SDL video: %s", SDL_GetError()));
        return false;
    }
    // A window no one can see or reach would let a run that asked for one go on unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (FellBackToUnseenVideoDriver(driver)) {
        const char* display = std::getenv("DISPLAY");
        ErrorString(FormatString("Could not open the window: no window system answered on display '%s' "
                                 "(SDL chose its '%s' video driver, which shows nothing)",
                                 display != nullptr ? display : "", driver != nullptr ? driver : "none"));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(width), static_cast<int>(height), SDL_WINDOW_SHOWN);
    if (!m_Window) {
        ErrorString(FormatString("Could not open the window: %s", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_Device = &device;
    m_Scale = profile.scale > 0 ? profile.scale : 1.0f;
    ForgetFingers();
    m_NextRefresh = 0;
    m_Quit = false;
    // Without controller support the window still runs: no controller is ever reported.
    m_ControllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_FillRect(SDL_GetWindowSurface(m_Window), nullptr, 0);
    SDL_UpdateWindowSurface(m_Window);
    Active() = this;
    return true;
}

void SDLWindowBackend::Close() {
    if (!m_Window) return;
    for (SDL_GameController* controller : m_Controllers) SDL_GameControllerClose(controller);
    m_Controllers.clear();
    if (m_ControllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m_ControllersStarted = false;
    SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    m_Device = nullptr;
    m_KeysTyped.clear();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing else of SDL running, its shared state (the desktop bus connection) goes too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    if (ORVEX_FILE_ID::Active() == this) ORVEX_FILE_ID::Active() = nullptr;
}

bool SDLWindowBackend::RunRefresh() {
    if (!m_Window || m_Quit) return false;
    std::vector<DeviceEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) TranslateEvent(event, events);
    for (const DeviceEvent& e : events) m_Device->DeliverEvent(e);
    ReportControllers();
    if (m_Quit) return false;
    m_Device->Tick();
    // The on-screen keyboard takes the window's text input while it is up: the tick is where a
    // script brings it up or takes it down, so the keys of the next refresh already type into it.
    const bool typing = GetDeviceKeyboard().Visible();
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    WaitForNextRefresh();
    return !m_Quit;
}

void SDLWindowBackend::WaitForNextRefresh() {
    using namespace ORVEX_FILE_ID;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t period = frequency / kDeviceRefreshRate;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (m_NextRefresh == 0 || now > m_NextRefresh + kMaxLagRefreshes * period) m_NextRefresh = now;
    m_NextRefresh += period;
    if (m_NextRefresh > now) SDL_Delay(static_cast<uint32_t>((m_NextRefresh - now) * 1000 / frequency));
}

void SDLWindowBackend::ShowFrame(const uint8_t* rgba, int width, int height) {
    using namespace ORVEX_FILE_ID;
    if (!m_Window || !rgba || width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide) return;
    TurnToFrame(width, height);
    // GL's rows run bottom-up; the window's top-down.
    const size_t pitch = static_cast<size_t>(width) * 4;
    m_Rows.resize(pitch * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&m_Rows[pitch * static_cast<size_t>(y)], rgba + pitch * static_cast<size_t>(height - 1 - y), pitch);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(m_Rows.data(), width, height, 32, static_cast<int>(pitch),
                                                            SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* target = SDL_GetWindowSurface(m_Window);
    if (!frame || !target) {
        if (frame) SDL_FreeSurface(frame);
        ErrorString(FormatString("Could not show the frame: %s", SDL_GetError()));
        return;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    const int result = frame->w == target->w && frame->h == target->h ? SDL_BlitSurface(frame, nullptr, target, nullptr)
                                                                       : SDL_BlitScaled(frame, nullptr, target, nullptr);
    SDL_FreeSurface(frame);
    if (result != 0 || SDL_UpdateWindowSurface(m_Window) != 0) ErrorString(FormatString("Could not show the frame: %s", SDL_GetError()));
}

void SDLWindowBackend::MouseTouch(int phase, int x, int y, std::vector<DeviceEvent>& out) {
    using namespace ORVEX_FILE_ID;
    const float px = static_cast<float>(x) / m_Scale;
    const float py = static_cast<float>(y) / m_Scale;
    out.push_back(TouchEvent(phase, 0, px, py));
    if (phase == kDeviceTouchBegan) m_MirrorDown = (SDL_GetModState() & KMOD_ALT) != 0;
    if (!m_MirrorDown) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    out.push_back(TouchEvent(phase, 1, static_cast<float>(w) / m_Scale - px, static_cast<float>(h) / m_Scale - py));
    if (phase == kDeviceTouchEnded) m_MirrorDown = false;
}

void SDLWindowBackend::FingerTouch(int phase, int64_t sdlId, float x, float y, std::vector<DeviceEvent>& out) {
    using namespace ORVEX_FILE_ID;
    size_t slot = m_Fingers.size();
    for (size_t i = 0; i < m_Fingers.size(); ++i) {
        if (m_Fingers[i].sdlId == sdlId) slot = i;
    }
    if (slot == m_Fingers.size()) {
        if (phase != kDeviceTouchBegan) return;
        m_Fingers.push_back({sdlId, FreeFingerId()});
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    // Finger positions are fractions of the window.
    out.push_back(TouchEvent(phase, m_Fingers[slot].id, x * static_cast<float>(w) / m_Scale, y * static_cast<float>(h) / m_Scale));
    if (phase == kDeviceTouchEnded) m_Fingers.erase(m_Fingers.begin() + static_cast<std::ptrdiff_t>(slot));
}

// The lowest id no finger down has: the device keeps a record per id for the whole run, so a
// new id for every touch would grow it with every tap.
int SDLWindowBackend::FreeFingerId() const {
    int id = kFirstFingerId;
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    return id;
}

// The device cancels every finger down when the app resigns, so the window forgets them: their
// later moves and ends belong to no touch, and the next press begins a new one even when the
// release went to another window.
void SDLWindowBackend::ForgetFingers() {
    m_MouseDown = m_MirrorDown = false;
    m_Fingers.clear();
}

void SDLWindowBackend::Rotate(std::vector<DeviceEvent>& out) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    SDL_SetWindowSize(m_Window, h, w);
    DeviceEvent event;
    event.kind = DeviceEventKind::kRotation;
    event.action = w < h ? 3 : 1;  // a tall window turns to landscape, a wide one back to portrait
    out.push_back(event);
}

void SDLWindowBackend::TurnToFrame(int width, int height) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    if (width != height && w != h && (width > height) != (w > h)) SDL_SetWindowSize(m_Window, h, w);
}

void SDLWindowBackend::TranslateEvent(const SDL_Event& e, std::vector<DeviceEvent>& out) {
    using namespace ORVEX_FILE_ID;
    switch (e.type) {
        case SDL_QUIT:
            if (!m_Quit) out.push_back(LifeCycleEvent(kDeviceTerminate));
            m_Quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back(LifeCycleEvent(kDeviceBecomeActive));
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                out.push_back(LifeCycleEvent(kDeviceResignActive));
                ForgetFingers();
            }
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) out.push_back(LifeCycleEvent(kDeviceEnterBackground));
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED) out.push_back(LifeCycleEvent(kDeviceEnterForeground));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if ((e.type == SDL_MOUSEBUTTONDOWN) == m_MouseDown) break;
            m_MouseDown = e.type == SDL_MOUSEBUTTONDOWN;
            MouseTouch(m_MouseDown ? kDeviceTouchBegan : kDeviceTouchEnded, e.button.x, e.button.y, out);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && m_MouseDown) MouseTouch(kDeviceTouchMoved, e.motion.x, e.motion.y, out);
            break;
        case SDL_FINGERDOWN: FingerTouch(kDeviceTouchBegan, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, out); break;
        case SDL_FINGERMOTION: FingerTouch(kDeviceTouchMoved, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, out); break;
        case SDL_FINGERUP: FingerTouch(kDeviceTouchEnded, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y, out); break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) m_Controllers.push_back(controller);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The device's list loses it too, or its last state would stay reported after the others.
            for (size_t i = 0; i < m_Controllers.size(); ++i) {
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_Controllers[i])) != e.cdevice.which) continue;
                SDL_GameControllerClose(m_Controllers[i]);
                m_Controllers.erase(m_Controllers.begin() + static_cast<std::ptrdiff_t>(i));
                GetDeviceGameControllers().Disconnect(static_cast<int>(i));
                break;
            }
            break;
        case SDL_TEXTINPUT: {
            DeviceEvent event;
            event.kind = DeviceEventKind::kText;
            event.text = e.text.text;
            out.push_back(event);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode sym = e.key.keysym.sym;
            // Held down, the keyboard's delete key goes on deleting, as the typing goes on typing;
            // no other key repeats.
            if (e.key.repeat) {
                if (sym == SDLK_BACKSPACE && GetDeviceKeyboard().Visible()) out.push_back(KeyboardEvent(kDeviceKeyboardDelete));
                break;
            }
            const std::string name = EngineKeyName(sym);
            // The rotate key turns the device whoever has the keys.
            if (name == kWindowRotateKeyName) {
                if (e.type == SDL_KEYDOWN) Rotate(out);
                break;
            }
            // While the keyboard is up every key is typed into it, Return and Escape as its own
            // keys: none reaches the game, nor does its release, which may come after Return or
            // Escape took the keyboard down. A key that went down to the game before the
            // keyboard came up is still released to it, or the game would hold it on.
            if (e.type == SDL_KEYDOWN && GetDeviceKeyboard().Visible()) {
                if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) out.push_back(KeyboardEvent(kDeviceKeyboardReturn));
                if (sym == SDLK_ESCAPE) out.push_back(KeyboardEvent(kDeviceKeyboardCancel));
                if (sym == SDLK_BACKSPACE) out.push_back(KeyboardEvent(kDeviceKeyboardDelete));
                m_KeysTyped.insert(sym);
                break;
            }
            if (e.type == SDL_KEYUP && m_KeysTyped.erase(sym) != 0) break;
            if (name.empty()) break;
            DeviceEvent event;
            event.kind = DeviceEventKind::kKey;
            event.action = e.type == SDL_KEYDOWN ? kDeviceKeyDown : kDeviceKeyUp;
            event.text = name;
            out.push_back(event);
            break;
        }
        default: break;
    }
}

void SDLWindowBackend::ReportControllers() {
    using namespace ORVEX_FILE_ID;
    SDL_GameControllerUpdate();
    for (size_t i = 0; i < m_Controllers.size(); ++i) {
        SDL_GameController* c = m_Controllers[i];
        DeviceGamepad pad;
        pad.leftX = StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        pad.leftY = -StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        pad.rightX = StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX));
        pad.rightY = -StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
        pad.up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0;
        pad.right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0;
        pad.down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0;
        pad.left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0;
        pad.dpadX = float(pad.right) - float(pad.left);
        pad.dpadY = float(pad.up) - float(pad.down);
        pad.a = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A) != 0;
        pad.b = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B) != 0;
        pad.x = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_X) != 0;
        pad.y = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_Y) != 0;
        pad.leftShoulder = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER) != 0;
        pad.rightShoulder = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) != 0;
        pad.leftTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPressed;
        pad.rightTrigger = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed;
        GetDeviceGameControllers().SetState(int(i), pad, SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_START) != 0);
    }
}

void SDLWindowBackend::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) LogString(FormatString("Open URL '%s' with the desktop's handler", url.c_str()));
    else ErrorString(FormatString("Open URL '%s': the desktop's handler could not be run: %s", url.c_str(), SDL_GetError()));
}

SDLWindowBackend* GetActiveWindowBackend() { return ORVEX_FILE_ID::Active(); }
