// The base of the service plugins' demonstration screens: a two-column button layout sized to
// the screen, corner buttons, labelled toggles, and a log console that a quick double tap shows
// and hides. Everything but the sizes and the tap rule runs inside the GUI pass.
#pragma once
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"

namespace Plugins {

class DemoScreenBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DemoScreenBase);
public:
    using Str = ScriptRef<ScriptString>;

    bool IsLargeScreen();
    // The column width and button height for the current screen.
    void UpdateSizes();
    // The skin's button style for the columns: no side margins, 10 above, full width, the
    // button height, no wrapping.
    void StyleButtons();
    void BeginColumn();
    void EndColumn(bool hasSecondColumn);
    void EndColumn();
    bool BottomRightButton(const Str& text, float width);
    bool BottomLeftButton(const Str& text, float width);
    bool BottomCenterButton(const Str& text, float width);
    bool ToggleButton(const Str& defaultText, const Str& selectedText);
    bool ToggleState(const Str& key);
    // Called by a screen every GUI pass; true on the tap that shows the console.
    bool CheckConsoleToggle();
    // A press of mouse button 0 at `now`: the second within the double-tap window flips the
    // console and answers its new visibility.
    bool RegisterTap(float now);
    // The log hook.
    void HandleLog(const Str& message, const Str& stackTrace, OrvexEngine::LogType type);
    void OnDestroy();

    ScriptRef<System::Dictionary<ScriptRef<ScriptString>, bool>> toggleStates;
    ScriptRef<System::Text::StringBuilder> console;
    float columnWidth;
    float buttonHeight;
    OrvexEngine::Vector2 consoleScroll;
    bool consoleVisible;
    float doubleTapWindow;
    float lastTapTime;
    bool largeScreenOverride;
    bool logHookInstalled;

protected:
    void ctor();

private:
    void ConsoleWindow(int32_t id);
    bool CornerButton(float left, const Str& text, float width);
};

}  // namespace Plugins
