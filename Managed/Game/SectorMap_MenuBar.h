// The sector map's menu bar: the store and pause requests, one of three layouts, the upgrade
// counter with its badge, a one-time hint, the music and sound switches, the link, service-view
// and maker-page buttons, and the settings panel that slides over the menu.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; class GameObject; }
namespace UIToolkit { class UILabel; }

namespace Game {

class SectorMap_MenuBar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SectorMap_MenuBar);
public:
    using Str = ScriptRef<ScriptString>;
    using Looks = System::Dictionary<Str, ScriptRef<OrvexEngine::GameObject>>;

    ScriptRef<UIToolkit::UILabel> earnedStarsLabel;
    ScriptRef<UIToolkit::UILabel> possibleStarsLabel;
    ScriptRef<OrvexEngine::GameObject> settingsPanel;
    ScriptRef<OrvexEngine::GameObject> musicStates;
    ScriptRef<OrvexEngine::GameObject> soundStates;
    ScriptRef<OrvexEngine::Animation> menuAnimation;
    ScriptRef<OrvexEngine::Animation> buttonsAnimation;
    ScriptRef<OrvexEngine::Animation> extraAnimationA;
    ScriptRef<OrvexEngine::Animation> extraAnimationB;
    ScriptRef<OrvexEngine::Animation> badgeAnimation;
    ScriptRef<UIToolkit::UILabel> counterLabel;
    ScriptRef<OrvexEngine::GameObject> counterBadge;
    ScriptRef<OrvexEngine::GameObject> layoutA;
    ScriptRef<OrvexEngine::GameObject> layoutB;
    ScriptRef<OrvexEngine::GameObject> layoutC;
    ScriptRef<OrvexEngine::GameObject> hint;
    // The maker's pages the link buttons open; none is opened while its address is empty.
    static inline Str linkAddressA;
    static inline Str linkAddressB;
    static inline Str linkAddressC;

    ScriptRef<Looks> musicLooks;
    ScriptRef<Looks> soundLooks;
    bool settingsOpen;
    bool musicOn;
    bool soundOn;
    ORVEX_EVENT(StoreRequested, System::Action<>);
    ORVEX_EVENT(PauseRequested, System::Action<>);

    void ctor();
    void Start();
    void OpenStore();
    void RequestPause();
    void HideMenu();
    void ShowMenu();
    void DismissHint();
    void HideBadge();
    void OpenSettings();
    void CloseSettings();
    void ShowMenuPanel();
    void HideMenuPanel();
    void ToggleMusic();
    void ToggleSound();
    void RefreshMusicLook();
    void RefreshSoundLook();
    void OpenLinkA();
    void OpenLinkB();
    void OpenLinkC();
    void ShowServiceViewA();
    void ShowServiceViewB();
    void ShowServiceViewC();
    void ShowServiceView();
    void OpenMakerPage();
    void OpenMakerPageLogged(bool logged);
    // The counter and its badge show how many upgrades the coins buy now.
    void ShowAffordableCount();

private:
    void RefreshCounter();
    void SetSettingsChildren(bool active);
};

}  // namespace Game
