/*
 * Runs a pause menu whose paused state is the engine's time scale: zero means paused, and no
 * separate flag is kept. Start adapts the options to the platform, Update handles shortcut keys,
 * and OnGUI draws the corner button and, while paused, the panel. The sound choice lives in the
 * player preferences and is applied to the audio listener from there. The static methods also
 * serve other screens; the results screen uses ImageButton and RestartGame.
 */
#include "Managed/TestTools/Samples/PauseMenu.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/Event.h"
#include "Managed/OrvexEngine/EventType.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUILayoutUtility.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIAutoLayout;
using OrvexEngine::PlatformCode;
using OrvexEngine::Rect;

constexpr float kPauseButtonSize = 48.0f;
constexpr float kPanelWidth = 200.0f;
constexpr float kPanelHeight = 241.0f;
constexpr float kPanelTopSpace = 26.0f;
constexpr int32_t kEscapeKey = 27;
constexpr int32_t kReturnKey = 13;
constexpr int32_t kMenuKey = 319;
// The browser and dashboard players' code.
constexpr int32_t kWidgetPlatform = 12;

bool KeyDown(int32_t code) { return OrvexEngine::Input::GetKeyDown(static_cast<OrvexEngine::KeyCode>(code)); }

bool IsEvent(const ScriptRef<OrvexEngine::Event>& event, OrvexEngine::EventType type) { return event->get_type() == int32_t(type); }

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools::Samples {

// These defaults hold on the platforms that Start does not single out.
void PauseMenu::ctor() {
    showQuitButton = true;
    keyboardShortcuts = true;
}

// The default of 1 leaves the sound on until the player has made a choice.
bool PauseMenu::IsSoundOn() { return OrvexEngine::PlayerPrefs::GetInt(ScriptString::FromUtf8(kSoundPreferenceKey), 1) != 0; }

void PauseMenu::SetSound(bool on) {
    // Must come before the apply call, which reads the stored value back.
    OrvexEngine::PlayerPrefs::SetInt(ScriptString::FromUtf8(kSoundPreferenceKey), on ? 1 : 0);
    ApplySoundSetting();
}

// Sound is all or nothing: the volume becomes 1 or 0, and any other level set elsewhere is
// overwritten.
void PauseMenu::ApplySoundSetting() { OrvexEngine::AudioListener::set_volume(IsSoundOn() ? 1.0f : 0.0f); }

void PauseMenu::ToggleSound() { SetSound(!IsSoundOn()); }

void PauseMenu::ToggleFullScreen() { OrvexEngine::Screen::set_fullScreen(!OrvexEngine::Screen::get_fullScreen()); }

// Any scale other than exactly zero counts as running. Slow motion at 0.5 is therefore paused by
// the first call and comes back as 1 on the second.
void PauseMenu::TogglePause() { OrvexEngine::Time::set_timeScale(OrvexEngine::Time::get_timeScale() == 0.0f ? 1.0f : 0.0f); }

void PauseMenu::RestartGame() {
    const ScriptRef<PauseMenu> menu = FindObjectOfType<PauseMenu>();
    // The results screen can call this in a scene that has no menu, hence the test.
    if (OrvexEngine::IsLiveReference(menu)) Destroy(menu->get_gameObject());
    // A restart chosen from the paused menu would otherwise begin with game time stopped.
    OrvexEngine::Time::set_timeScale(1.0f);
    // Goes back to the level at index 0, not to the one being played.
    OrvexEngine::Application::LoadLevel(0);
}

void PauseMenu::Start() {
    using namespace ORVEX_FILE_ID;
    // Brings the listener in line with the choice stored in an earlier session.
    ApplySoundSetting();
    const int32_t platform = int32_t(OrvexEngine::Application::get_platform());
    // These players get the full-screen button in place of the keyboard shortcuts.
    if (platform == int32_t(PlatformCode::OSXPlayer) || platform == int32_t(PlatformCode::WindowsPlayer) ||
        platform == int32_t(PlatformCode::OSXDashboardPlayer)) {
        showFullScreenButton = true;
        keyboardShortcuts = false;
    } else if (platform == kWidgetPlatform) {
        showFullScreenButton = true;
        // This platform has no quit button, and with the shortcuts off as well the menu offers no
        // way to quit.
        showQuitButton = false;
        keyboardShortcuts = false;
    }
}

void PauseMenu::Update() {
    using namespace ORVEX_FILE_ID;
    if (!keyboardShortcuts) return;
    // Escape quits at once, paused or not, and wins over the other keys. Those only pause;
    // pressing them again does not resume, which is left to the on-screen buttons.
    if (KeyDown(kEscapeKey)) OrvexEngine::Application::Quit();
    else if (KeyDown(kReturnKey) || KeyDown(kMenuKey))
        OrvexEngine::Time::set_timeScale(0.0f);
}

void PauseMenu::OnGUI() {
    using namespace ORVEX_FILE_ID;
    const float width = float(OrvexEngine::Screen::get_width()), height = float(OrvexEngine::Screen::get_height());
    // Sits in the top right corner: on a screen 1024 wide it covers x from 976 to 1024.
    const Rect pauseButton(width - kPauseButtonSize, 0, kPauseButtonSize, kPauseButtonSize);
    const ScriptRef<OrvexEngine::Event> event = OrvexEngine::Event::get_current();
    // Acts on the press, unlike the panel's buttons, which act on the release.
    if (IsEvent(event, OrvexEngine::EventType::MouseDown) && Rect(pauseButton).Contains(event->get_mousePosition())) {
        TogglePause();
        // Marks the press as handled, so that later controls don't react to it too.
        event->Use();
    } else if (IsEvent(event, OrvexEngine::EventType::Repaint)) {
        OrvexEngine::GUI::DrawTexture(pauseButton, pauseButtonTexture);
    }
    // Read after the toggle above, so a press that pauses goes on to the panel in the same pass,
    // and one that resumes stops here.
    if (OrvexEngine::Time::get_timeScale() != 0.0f) return;
    const Rect panel((width - kPanelWidth) * 0.5f, (height - kPanelHeight) * 0.5f, kPanelWidth, kPanelHeight);
    OrvexEngine::GUI::DrawTexture(panel, menuBackgroundTexture);
    GUIAutoLayout::BeginArea(panel);
    GUIAutoLayout::Space(kPanelTopSpace);
    // The flexible spaces share the spare height equally, so the buttons stay evenly spread when
    // an optional one is left out.
    GUIAutoLayout::FlexibleSpace();
    if (ImageButton(resumeButtonTexture)) OrvexEngine::Time::set_timeScale(1.0f);
    if (showFullScreenButton) {
        GUIAutoLayout::FlexibleSpace();
        if (ImageButton(fullScreenButtonTexture)) ToggleFullScreen();
    }
    GUIAutoLayout::FlexibleSpace();
    if (ImageButton(soundButtonTexture)) ToggleSound();
    GUIAutoLayout::FlexibleSpace();
    // No button handler returns early; the area opened above must be closed in every pass.
    if (ImageButton(restartButtonTexture)) RestartGame();
    if (showQuitButton) {
        GUIAutoLayout::FlexibleSpace();
        if (ImageButton(quitButtonTexture)) OrvexEngine::Application::Quit();
    }
    GUIAutoLayout::FlexibleSpace();
    GUIAutoLayout::EndArea();
}

// Reserves a centred slot in the current layout and returns true in the pass where the mouse is
// released over it. It must be called inside a layout area and on every GUI event, not just for
// clicks, because the layout pass has to count the slot.
bool PauseMenu::ImageButton(const ScriptRef<OrvexEngine::Texture>& texture) {
    using namespace ORVEX_FILE_ID;
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::FlexibleSpace();
    // The fixed sizes keep the layout from stretching the slot, and with it the picture.
    auto fixed = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(2);
    fixed->Set(0, GUIAutoLayout::FixedWidth(kButtonWidth));
    fixed->Set(1, GUIAutoLayout::FixedHeight(kButtonHeight));
    Rect place = OrvexEngine::GUILayoutUtility::GetRect(kButtonWidth, kButtonHeight, fixed);
    const ScriptRef<OrvexEngine::Event> event = OrvexEngine::Event::get_current();
    bool clicked = false;
    // Only the release is tested; where the button was pressed down does not matter. Events other
    // than release and repaint just take up the slot.
    if (IsEvent(event, OrvexEngine::EventType::MouseUp)) clicked = place.Contains(event->get_mousePosition());
    else if (IsEvent(event, OrvexEngine::EventType::Repaint)) OrvexEngine::GUI::DrawTexture(place, texture);
    // Matches the space before the slot, which centres it in the row.
    GUIAutoLayout::FlexibleSpace();
    GUIAutoLayout::EndHorizontal();
    // Returned only after the row is closed, so the caller can act on the click with the groups
    // balanced.
    return clicked;
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::PauseMenu, TestTools::kTestToolsImage, "", "PauseMenu") {
    c.field(ORVEX_FIELD(Public, pauseButtonTexture)).field(ORVEX_FIELD(Public, menuBackgroundTexture))
     .field(ORVEX_FIELD(Public, resumeButtonTexture)).field(ORVEX_FIELD(Public, restartButtonTexture))
     .field(ORVEX_FIELD(Public, fullScreenButtonTexture)).field(ORVEX_FIELD(Public, soundButtonTexture))
     .field(ORVEX_FIELD(Public, quitButtonTexture)).field(ORVEX_FIELD(Public, showFullScreenButton))
     .field(ORVEX_FIELD(Public, showQuitButton)).field(ORVEX_FIELD(Public, keyboardShortcuts))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update))
     .method(ORVEX_METHOD(Public, OnGUI)).method(ORVEX_STATIC_METHOD(Public, IsSoundOn))
     .method(ORVEX_STATIC_METHOD(Public, SetSound), {"on"}).method(ORVEX_STATIC_METHOD(Public, ApplySoundSetting))
     .method(ORVEX_STATIC_METHOD(Public, ToggleSound)).method(ORVEX_STATIC_METHOD(Public, ToggleFullScreen))
     .method(ORVEX_STATIC_METHOD(Public, TogglePause)).method(ORVEX_STATIC_METHOD(Public, RestartGame))
     .method(ORVEX_STATIC_METHOD(Public, ImageButton), {"texture"});
}
