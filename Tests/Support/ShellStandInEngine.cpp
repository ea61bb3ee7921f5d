#include "Tests/Support/ShellStandInEngine.h"

#include "Classes/InputEventQueue.h"
#include "Classes/InputManager.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/OrvexAppController.h"
#include "Classes/PreferencesStore.h"
#include "Platform/GL/GLContext.h"
#include "Platform/GL/GLFunctions.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

int s_PlayerPause = 0;

// The global managers file would bring the input manager; the stand-in makes its own.
void InstallInputManager() {
    static InputManager manager(kMemManager);
    if (GetInputManagerPtr() == nullptr) SetManagerPtrInContext(kInputManagerIndex, &manager);
}

DisplayConnection* MainDisplay() {
    OrvexAppController* controller = OrvexGetAppController();
    return controller != nullptr ? controller->MainDisplay() : nullptr;
}

bool InitEngineNoGraphics(const std::string& dataFolder, const std::string&) {
    s_PlayerPause = 0;
    InstallInputManager();
    if (IsDirectoryCreated(dataFolder)) return true;
    ErrorString(FormatString("The data folder '%s' does not exist", dataFolder.c_str()));
    return false;
}

bool InitGfxDevice() {
    DisplayConnection* main = MainDisplay();
    return main != nullptr && main->CreateContext(nullptr) && OrvexMakeContextCurrent(main->surface.context);
}

void ClearBackBufferAndPresent() {
    DisplayConnection* main = MainDisplay();
    if (main == nullptr || main->surface.context == nullptr) return;
    OrvexContextScope scope(main->surface.context);
    gGL.BindFramebuffer(GL_FRAMEBUFFER, RenderingFramebuffer(main->surface));
    const OrvexRenderingSurface& s = main->surface;
    gGL.Viewport(0, 0, static_cast<GLsizei>(s.targetFB != 0 ? s.targetW : s.systemW),
                 static_cast<GLsizei>(s.targetFB != 0 ? s.targetH : s.systemH));
    gGL.ClearColor(kStandInClearColor[0] / 255.0f, kStandInClearColor[1] / 255.0f, kStandInClearColor[2] / 255.0f,
                   kStandInClearColor[3] / 255.0f);
    gGL.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OrvexNotifyPresent(nullptr);
}

// The input steps of the engine's frame: axes early, the frame's input cleared at the end.
void ClearAndPresent() {
    InputManager* input = GetInputManagerPtr();
    if (input != nullptr) input->ProcessInput(1.0f / 60.0f);
    ClearBackBufferAndPresent();
    if (input != nullptr) input->ClearFrameInput();
    ClearEvents();
}

}}  // namespace ::ORVEX_FILE_ID

ShellEngineCalls MakeStandInEngineCalls() {
    using namespace ORVEX_FILE_ID;
    ShellEngineCalls calls;
    calls.initEngineNoGraphics = &InitEngineNoGraphics;
    calls.initGfxDevice = &InitGfxDevice;
    calls.playerLoop = &ClearAndPresent;
    calls.setPlayerPause = [](int state) { s_PlayerPause = state; };
    calls.playerPause = [] { return s_PlayerPause; };
    calls.targetFrameRate = [] { return 60; };
    calls.cleanup = [] { PrefsSave(); };
    return calls;
}
