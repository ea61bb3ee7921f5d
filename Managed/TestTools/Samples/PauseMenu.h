// A pause button in the top-right corner and, while game time stands still, a centred panel of
// texture buttons: resume, full screen (on some platforms), sound on or off, restart and quit (on
// some platforms). Paused is the time scale being exactly 0, whoever set it; the sound choice
// stays in the preferences.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Texture; }

namespace TestTools::Samples {

class PauseMenu final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PauseMenu);
public:
    static constexpr const char* kSoundPreferenceKey = "PauseMenuSound";
    static constexpr float kButtonWidth = 175.0f;
    static constexpr float kButtonHeight = 30.0f;

    ScriptRef<OrvexEngine::Texture> pauseButtonTexture;
    ScriptRef<OrvexEngine::Texture> menuBackgroundTexture;
    ScriptRef<OrvexEngine::Texture> resumeButtonTexture;
    ScriptRef<OrvexEngine::Texture> restartButtonTexture;
    ScriptRef<OrvexEngine::Texture> fullScreenButtonTexture;
    ScriptRef<OrvexEngine::Texture> soundButtonTexture;
    ScriptRef<OrvexEngine::Texture> quitButtonTexture;
    bool showFullScreenButton;
    bool showQuitButton;
    bool keyboardShortcuts;

    void ctor();
    void Start();
    void Update();
    void OnGUI();
    static bool IsSoundOn();
    static void SetSound(bool on);
    static void ApplySoundSetting();
    static void ToggleSound();
    static void ToggleFullScreen();
    static void TogglePause();
    static void RestartGame();
    // A 175 x 30 texture button of the automatic layout, true on a release inside it.
    static bool ImageButton(const ScriptRef<OrvexEngine::Texture>& texture);
};

}  // namespace TestTools::Samples
