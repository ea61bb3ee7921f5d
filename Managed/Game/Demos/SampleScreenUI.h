// The on-screen frame of a gesture sample scene on a virtual screen of 600 x 400 units: a title
// bar with a back button to the samples' menu and a help button, a status line the samples write,
// and a help window.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine { class GUISkin; class GUIStyle; }

namespace Game {

class SampleScreenUI final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleScreenUI);
public:
    static inline float virtualWidth = 600;
    static inline float virtualHeight = 400;

    ScriptRef<OrvexEngine::GUISkin> skin;
    ScriptRef<OrvexEngine::GUIStyle> titleStyle;
    ScriptRef<OrvexEngine::GUIStyle> statusStyle;
    ScriptRef<OrvexEngine::GUIStyle> helpStyle;
    ScriptRef<ScriptString> statusText;
    ScriptRef<ScriptString> helpText;
    OrvexEngine::Color titleColor;
    OrvexEngine::Rect headerRect;
    OrvexEngine::Rect backButtonRect;
    OrvexEngine::Rect titleRect;
    OrvexEngine::Rect helpButtonRect;
    OrvexEngine::Rect statusTextRect;
    OrvexEngine::Rect helpRect;
    bool showStatusText;
    bool showHelpButton;
    bool showHelp;

    void ctor();
    ScriptRef<ScriptString> get_StatusText() { return statusText; }
    void set_StatusText(const ScriptRef<ScriptString>& value) { statusText = value; }
    // The three styles, copies of the label style of `skin` (of the default skin when none is
    // set; of the GUI's skin at the first GUI event when neither was there at start-up).
    void BuildStyles(const ScriptRef<OrvexEngine::GUISkin>& from);
    // Every later rectangle of the GUI event is in virtual units.
    static void ApplyVirtualScreen();
    void Start();
    void OnGUI();
};

}  // namespace Game
