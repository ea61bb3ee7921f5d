/*
 * Runs the menu bar of the sector map: it picks a layout, shows the affordable upgrades, plays the
 * menu and settings clips both ways, and switches music and sound. Start must run first, since it
 * collects the switch looks that the toggles show and reads the sound settings they flip. The flag
 * settingsOpen links the opening and closing methods, for it decides which animation HideMenu
 * plays backward. Scene parts may be unset: the small Bar helpers then skip that step and let the
 * rest go on.
 */
#include "Managed/Game/SectorMap_MenuBar.h"

#include <string>

#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/SwitchLooks.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/SocialHub.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Game::IsLive;
using Game::Name;
using Str = ScriptRef<ScriptString>;
using Anim = ScriptRef<OrvexEngine::Animation>;

// Seconds between hiding the menu and the call that follows a dismissed hint.
constexpr float kHintCallDelay = 0.5f;
constexpr char kLinkEventName[] = "MenuLink";
constexpr char kLinkEventKey[] = "Open";
constexpr char kLinkEventValue[] = "LinkA";
constexpr char kMakerEventName[] = "MenuLink";
constexpr char kMakerEventKey[] = "Open";
constexpr char kMakerEventValue[] = "MakerPage";

// A part without its animation or clip skips only its own step.
bool BarHasClip(const Anim& animation, const Str& clip) { return IsLive(animation) && animation->get_Item(clip); }

void BarPlayForward(const Anim& animation, const Str& clip) {
    if (BarHasClip(animation, clip)) Game::DeviceProfile::PlayClipForward(animation, clip);
}

void BarPlayBackward(const Anim& animation, const Str& clip) {
    if (BarHasClip(animation, clip)) Game::DeviceProfile::PlayClipBackward(animation, clip);
}

// Zero when the clip is missing, so a call timed by this length still comes, just without waiting
// for a clip.
float BarClipLength(const Anim& animation, const Str& clip) {
    return BarHasClip(animation, clip) ? animation->get_Item(clip)->get_length() : 0.0f;
}

// Passes a missing object on as a null animation, which the clip helpers accept and skip.
Anim BarAnimationOf(const ScriptRef<OrvexEngine::GameObject>& object) { return IsLive(object) ? object->get_animation() : nullptr; }

void BarSetObjectShown(const ScriptRef<OrvexEngine::GameObject>& object, bool shown) {
    if (IsLive(object)) object->SetActive(shown);
}

// Reads the object's own active flag, so an inactive parent does not make this false.
bool BarObjectActive(const Anim& animation) { return IsLive(animation) && animation->get_gameObject()->get_activeSelf(); }

// The state names used at start and after a toggle; the refresh methods use the separate pair
// below.
const ScriptString* BarSwitchState(bool on) {
    return on ? Name<Game::Names::kSwitchOnState>() : Name<Game::Names::kSwitchOffState>();
}

const ScriptString* BarRefreshedState(bool on) {
    return on ? Name<Game::Names::kSwitchRefreshedOnState>() : Name<Game::Names::kSwitchRefreshedOffState>();
}

// Nothing leaves the machine unless an address was set.
void BarOpenAddress(const Str& address) {
    if (System::String::IsNullOrEmpty(address)) {
        Game::LogWarningLine("Menu bar: no address is set for this link");
        return;
    }
    OrvexEngine::Application::OpenURL(address);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The flags start as true, but Start replaces the two sound flags with the stored settings. The
// settings flag keeps its value until a menu method changes it, so a HideMenu before that acts on
// the settings panel.
void SectorMap_MenuBar::ctor() {
    musicLooks = New<Looks>();
    soundLooks = New<Looks>();
    settingsOpen = true;
    musicOn = true;
    soundOn = true;
}

void SectorMap_MenuBar::Start() {
    // The application manager loads the game data when it is first made.
    AppManager::Instance();
    const int32_t layout = static_cast<int32_t>(AppManager::get_Variant());
    LogLine("Menu bar: layout " + std::to_string(layout));
    // The numbers run against the letters: 2 shows A, 1 shows B and 0 shows C. Any other value
    // leaves the three objects as the scene has them.
    if (layout >= 0 && layout <= 2) {
        BarSetObjectShown(layoutA, layout == 2);
        BarSetObjectShown(layoutB, layout == 1);
        BarSetObjectShown(layoutC, layout == 0);
    }
    // The looks must be collected before Show is called below, or there would be nothing to
    // switch. A missing holder leaves its collection empty.
    if (IsLive(musicStates)) SwitchLooks::Collect(musicStates->get_transform(), musicLooks);
    if (IsLive(soundStates)) SwitchLooks::Collect(soundStates->get_transform(), soundLooks);
    musicOn = SoundManager::get_MusicEnabled();
    soundOn = SoundManager::get_SoundEnabled();
    SwitchLooks::Show(musicLooks, BarSwitchState(musicOn));
    SwitchLooks::Show(soundLooks, BarSwitchState(soundOn));
    RefreshCounter();
}

// The badge goes with the number: a count of 3 shows it with the label "3", and a count of 0 still
// writes the label but hides the badge.
void SectorMap_MenuBar::ShowAffordableCount() {
    const int32_t count = GameDataRegistry::CountAffordableUpgrades();
    if (IsLive(counterLabel)) counterLabel->set_text(System::Int32::ToString(count));
    BarSetObjectShown(counterBadge, count > 0);
    LogLine("Menu bar: " + std::to_string(count) + " upgrades affordable");
}

void SectorMap_MenuBar::RefreshCounter() {
    ShowAffordableCount();
    // The hint needs its ready key to be present and its done key to be absent. Only presence
    // counts here, not the stored values.
    BarSetObjectShown(hint, !PrefsStore::HasKey(Name<Names::kMenuHintDoneKey>()) && PrefsStore::HasKey(Name<Names::kMenuHintReadyKey>()));
    AnalyticsManager::ReportProgress();
}

// With no listener on the store event, the bar opens its own menu instead, so the button still
// does something.
void SectorMap_MenuBar::OpenStore() {
    if (StoreRequested) RaiseEvent(StoreRequested);
    else ShowMenu();
}

void SectorMap_MenuBar::RequestPause() { RaiseEvent(PauseRequested); }

// Plays the opening clips backward. The settings clip exists on two animations, and settingsOpen
// picks the one to rewind: the settings panel's when it is true, the menu's otherwise. The flag
// itself is left unchanged.
void SectorMap_MenuBar::HideMenu() {
    const Str settingsClip = Name<Names::kMenuSettingsClip>();
    BarPlayBackward(settingsOpen ? BarAnimationOf(settingsPanel) : menuAnimation, settingsClip);
    BarPlayBackward(buttonsAnimation, Name<Names::kMenuButtonsClip>());
    BarPlayBackward(extraAnimationA, Name<Names::kMenuExtraClip>());
    BarPlayBackward(extraAnimationB, Name<Names::kMenuExtraClip>());
    BarSetObjectShown(hint, false);
    // An inactive badge is left alone, so hiding the menu does not start a clip on an object that
    // is switched off.
    if (BarObjectActive(badgeAnimation)) BarPlayBackward(badgeAnimation, Name<Names::kMenuBadgeClip>());
}

// Plays the menu's clips forward and refreshes the counter, so upgrades that became affordable
// since the last time are counted. It also switches the settings panel off and clears
// settingsOpen, which makes the next HideMenu rewind the menu's own animation.
void SectorMap_MenuBar::ShowMenu() {
    BarPlayForward(buttonsAnimation, Name<Names::kMenuButtonsClip>());
    BarPlayForward(menuAnimation, Name<Names::kMenuSettingsClip>());
    if (BarObjectActive(badgeAnimation)) BarPlayForward(badgeAnimation, Name<Names::kMenuBadgeClip>());
    RefreshCounter();
    BarSetObjectShown(settingsPanel, false);
    settingsOpen = false;
    BarPlayForward(extraAnimationA, Name<Names::kMenuExtraClip>());
    BarPlayForward(extraAnimationB, Name<Names::kMenuExtraClip>());
}

// Writes the done key first, so that a later RefreshCounter keeps the hint hidden, and saves at
// once rather than leaving it to a later save. The method named by the hint call then runs half a
// second after the menu begins to hide.
void SectorMap_MenuBar::DismissHint() {
    PrefsStore::SetInt(Name<Names::kMenuHintDoneKey>(), 1);
    OrvexEngine::PlayerPrefs::Save();
    BarSetObjectShown(hint, false);
    HideMenu();
    Invoke(Name<Names::kMenuHintCall>(), kHintCallDelay);
}

void SectorMap_MenuBar::HideBadge() {
    if (IsLive(badgeAnimation)) badgeAnimation->get_gameObject()->SetActive(false);
}

// Finds the holder by name on each call, and logs an error and changes nothing if the search
// fails.
void SectorMap_MenuBar::SetSettingsChildren(bool active) {
    ScriptRef<OrvexEngine::GameObject> holder = OrvexEngine::GameObject::Find(Name<Names::kMenuSettingsChildren>());
    if (!IsLive(holder)) {
        LogErrorLine("Menu bar: the scene has no " + std::string(Names::kMenuSettingsChildren));
        return;
    }
    ScriptRef<OrvexEngine::Transform> parent = holder->get_transform();
    // Switches the direct children and not the holder, which therefore keeps its own state and can
    // be found again by the next call.
    for (int32_t i = 0; i < parent->get_childCount(); ++i) parent->GetChild(i)->get_gameObject()->SetActive(active);
}

// The panel comes up first: the controls the bar finds by name lie in it, and only an object that
// is up can be found.
void SectorMap_MenuBar::OpenSettings() {
    BarPlayForward(BarAnimationOf(settingsPanel), Name<Names::kMenuSettingsClip>());
    SetSettingsChildren(true);
    settingsOpen = true;
}

// Switches the children off while the panel is still up, since the holder has to be found by name.
// The panel's clip then plays backward, and the follow-up call is delayed by the length of that
// clip: 0.4 seconds for a clip of 0.4 seconds.
void SectorMap_MenuBar::CloseSettings() {
    SetSettingsChildren(false);
    settingsOpen = false;
    const Anim panel = BarAnimationOf(settingsPanel);
    BarPlayBackward(panel, Name<Names::kMenuSettingsClip>());
    Invoke(Name<Names::kMenuSettingsClosedCall>(), BarClipLength(panel, Name<Names::kMenuSettingsClip>()));
}

void SectorMap_MenuBar::ShowMenuPanel() { BarPlayForward(menuAnimation, Name<Names::kMenuSettingsClip>()); }

// Works on the menu's own animation, unlike CloseSettings, and leaves the settings children as
// they are. Its follow-up call likewise waits for the length of the clip.
void SectorMap_MenuBar::HideMenuPanel() {
    settingsOpen = false;
    BarPlayBackward(menuAnimation, Name<Names::kMenuSettingsClip>());
    Invoke(Name<Names::kMenuPanelHiddenCall>(), BarClipLength(menuAnimation, Name<Names::kMenuSettingsClip>()));
}

void SectorMap_MenuBar::ToggleMusic() {
    // The look is chosen before the flag flips, hence the negation: with music on, the off state
    // is shown, then the flag becomes false and the sound manager is told. Moving the flip above
    // this line would show the wrong state.
    SwitchLooks::Show(musicLooks, BarSwitchState(!musicOn));
    musicOn = !musicOn;
    SoundManager::set_MusicEnabled(musicOn);
}

// Same order as ToggleMusic: the look for the coming value first, then the flag, then the sound
// manager.
void SectorMap_MenuBar::ToggleSound() {
    SwitchLooks::Show(soundLooks, BarSwitchState(!soundOn));
    soundOn = !soundOn;
    SoundManager::set_SoundEnabled(soundOn);
}

// These two show the current flag with the refreshed state names and change no setting.
void SectorMap_MenuBar::RefreshMusicLook() { SwitchLooks::Show(musicLooks, BarRefreshedState(musicOn)); }
void SectorMap_MenuBar::RefreshSoundLook() { SwitchLooks::Show(soundLooks, BarRefreshedState(soundOn)); }

// The event is logged before the address is checked, so a press counts even when no address is
// set. Links B and C open without logging.
void SectorMap_MenuBar::OpenLinkA() {
    AnalyticsManager::LogEvent(ScriptString::FromUtf8(kLinkEventName), ScriptString::FromUtf8(kLinkEventKey),
                               ScriptString::FromUtf8(kLinkEventValue));
    BarOpenAddress(linkAddressA);
}
void SectorMap_MenuBar::OpenLinkB() { BarOpenAddress(linkAddressB); }
void SectorMap_MenuBar::OpenLinkC() { BarOpenAddress(linkAddressC); }

void SectorMap_MenuBar::ShowServiceViewA() { ShowServiceView(); }
void SectorMap_MenuBar::ShowServiceViewB() { ShowServiceView(); }
void SectorMap_MenuBar::ShowServiceViewC() { ShowServiceView(); }
// The three lettered methods all end here and show the same achievements view.
void SectorMap_MenuBar::ShowServiceView() { OrvexEngine::SocialHub::ShowAchievementsUI(); }

void SectorMap_MenuBar::OpenMakerPage() { OpenMakerPageLogged(true); }

// With false the page opens just the same, but no event is logged.
void SectorMap_MenuBar::OpenMakerPageLogged(bool logged) {
    if (logged)
        AnalyticsManager::LogEvent(ScriptString::FromUtf8(kMakerEventName), ScriptString::FromUtf8(kMakerEventKey),
                                   ScriptString::FromUtf8(kMakerEventValue));
    AnalyticsManager::OpenSdkPage();
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorMap_MenuBar, Game::kGameImage, "", "SectorMap_MenuBar") {
    // The fields for the switch looks and flags are registered although they are private.
    // ShowAffordableCount, RefreshCounter and SetSettingsChildren are not registered, as the
    // methods above call them directly.
    c.field(ORVEX_FIELD(Public, earnedStarsLabel)).field(ORVEX_FIELD(Public, possibleStarsLabel))
     .field(ORVEX_FIELD(Public, settingsPanel)).field(ORVEX_FIELD(Public, musicStates)).field(ORVEX_FIELD(Public, soundStates))
     .field(ORVEX_FIELD(Public, menuAnimation)).field(ORVEX_FIELD(Public, buttonsAnimation))
     .field(ORVEX_FIELD(Public, extraAnimationA)).field(ORVEX_FIELD(Public, extraAnimationB))
     .field(ORVEX_FIELD(Public, badgeAnimation)).field(ORVEX_FIELD(Public, counterLabel)).field(ORVEX_FIELD(Public, counterBadge))
     .field(ORVEX_FIELD(Public, layoutA)).field(ORVEX_FIELD(Public, layoutB)).field(ORVEX_FIELD(Public, layoutC))
     .field(ORVEX_FIELD(Public, hint))
     .field(ORVEX_FIELD(Private, musicLooks)).field(ORVEX_FIELD(Private, soundLooks))
     .field(ORVEX_FIELD(Private, settingsOpen)).field(ORVEX_FIELD(Private, musicOn)).field(ORVEX_FIELD(Private, soundOn))
     .field(ORVEX_FIELD(Public, linkAddressA)).field(ORVEX_FIELD(Public, linkAddressB)).field(ORVEX_FIELD(Public, linkAddressC))
     .event(ORVEX_EVENT_OF(Public, StoreRequested)).event(ORVEX_EVENT_OF(Public, PauseRequested))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, OpenStore)).method(ORVEX_METHOD(Public, RequestPause))
     .method(ORVEX_METHOD(Public, HideMenu)).method(ORVEX_METHOD(Public, ShowMenu))
     .method(ORVEX_METHOD(Public, DismissHint)).method(ORVEX_METHOD(Public, HideBadge))
     .method(ORVEX_METHOD(Public, OpenSettings)).method(ORVEX_METHOD(Public, CloseSettings))
     .method(ORVEX_METHOD(Public, ShowMenuPanel)).method(ORVEX_METHOD(Public, HideMenuPanel))
     .method(ORVEX_METHOD(Public, ToggleMusic)).method(ORVEX_METHOD(Public, ToggleSound))
     .method(ORVEX_METHOD(Public, RefreshMusicLook)).method(ORVEX_METHOD(Public, RefreshSoundLook))
     .method(ORVEX_METHOD(Public, OpenLinkA)).method(ORVEX_METHOD(Public, OpenLinkB)).method(ORVEX_METHOD(Public, OpenLinkC))
     .method(ORVEX_METHOD(Public, ShowServiceViewA)).method(ORVEX_METHOD(Public, ShowServiceViewB))
     .method(ORVEX_METHOD(Public, ShowServiceViewC)).method(ORVEX_METHOD(Public, ShowServiceView))
     .method(ORVEX_METHOD(Public, OpenMakerPage)).method(ORVEX_METHOD(Public, OpenMakerPageLogged), {"logged"});
}
