// The level's pause panel: the level's title, the active objectives, the music and sound switches,
// and resume, quit and restart, the last two confirmed through the display's prompt first.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"

class ScriptString;
namespace OrvexEngine { class GameObject; class Transform; }
namespace UIToolkit { class UILabel; }

namespace Game {

class HUDController;
class UI_Gameplay_ObjectiveSummary;
class UI_Gameplay_PauseMenuAnswer;
class UI_Gameplay_TwoChoicePrompt;

class UI_Gameplay_PauseMenu final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_PauseMenu);
public:
    using SwitchStates = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::GameObject>>;

    ScriptRef<HUDController> hud;
    ScriptRef<UI_Gameplay_TwoChoicePrompt> prompt;
    ScriptRef<UIToolkit::UILabel> titleLabel;
    // The objective summary of the menu's own object.
    ScriptRef<UI_Gameplay_ObjectiveSummary> summary;
    ScriptRef<OrvexEngine::Transform> musicSwitch;
    ScriptRef<OrvexEngine::Transform> soundSwitch;
    ScriptRef<OrvexEngine::GameObject> noObjectivesNotice;
    ScriptRef<SwitchStates> musicStates;
    ScriptRef<SwitchStates> soundStates;
    bool musicOn;
    bool soundOn;
    // The handlers of the question the prompt asks now; none while it is closed.
    ScriptRef<UI_Gameplay_PauseMenuAnswer> openAnswer;

    void ctor();
    void Refresh();
    void OnResumePressed();
    void OnQuitPressed();
    void OnRestartPressed();
    void ShowMusicSwitch();
    void ToggleMusic();
    void ShowSoundSwitch();
    void ToggleSound();
    // The prompt's answer: hides it, and a confirmation calls the display's quit or restart.
    void AnswerPrompt(bool confirmed, bool quit);

    // The title for a level code: the prefix, then the code past its first three characters.
    static ScriptRef<ScriptString> TitleFor(const ScriptRef<ScriptString>& levelCode);

private:
    void Start();
    void OnEnable();
    void OnApplicationPause(bool paused);
    void BlockPresses(float seconds);
    // What the menu opened goes with it: the prompt closes unanswered.
    void OnDisable();
    void ClosePrompt();
    void TakeSummary();
    void OpenPrompt(bool quit);
};

}  // namespace Game
