// The first of the game's own logic to run: it picks the frame rate and quality for the device,
// loads the game configuration once and hands its sections to the managers that own them, and
// keeps the application-wide values.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class Catalogue;
class GameDataRegistry;
class PlanetTable;
class ProgressManager;
class ServicesHelper;
class UnitSetup;

enum class AppVariant : int32_t { First = 0, Second = 1, Third = 2 };

class AppManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AppManager);
public:
    using Str = ScriptRef<ScriptString>;
    using Hints = System::List<Str>;

    Str appName;
    ScriptRef<PlanetTable> planetTable;
    ScriptRef<ServicesHelper> servicesHelper;
    ScriptRef<GameDataRegistry> gameData;
    ScriptRef<Catalogue> catalogue;
    ScriptRef<ProgressManager> progress;
    ScriptRef<UnitSetup> unitSetup;
    ScriptRef<OrvexEngine::Component> attachedComponent;
    bool initialized;
    bool optionFlag;
    bool lastLevelCompleted;
    float tuningValue;
    bool introSeen;
    AppVariant variant;
    // The sector map's settings from the configuration's general section.
    bool allPlanetsUnlocked;
    bool groupFocus;
    Str planetKey;

    static inline float launchTime = -1.0f;
    static inline ScriptRef<Hints> hints;
    static inline ScriptRef<AppManager> instance;
    ORVEX_STATIC_EVENT(Initialized, System::Action<>);
    // The object the battle camera follows, and the two jolts it shakes for: a hit taken and a
    // relayed heavy blow. The gameplay that owns them raises them.
    ORVEX_STATIC_EVENT(TargetChanged, System::Action<ScriptRef<OrvexEngine::Transform>>);
    ORVEX_STATIC_EVENT(DamageTaken, System::Action<>);
    ORVEX_STATIC_EVENT(BlowRelayed, System::Action<>);

    void ctor();
    static ScriptRef<AppManager> Instance();
    void Initialize();
    Str get_AppName();
    bool get_OptionFlag();
    void set_OptionFlag(bool value);
    bool get_LastLevelCompleted();
    void set_LastLevelCompleted(bool value);
    float get_TuningValue();
    bool get_IntroSeen();
    bool get_AllPlanetsUnlocked();
    bool get_GroupFocus();
    Str get_PlanetKey();
    static AppVariant get_Variant();
    void OnLevelFinished(bool completed);
    static Str GetRandomHint();
    void OnRemoteSettingText(const Str& text);

private:
    void Awake();
    void OnEnable();
    void OnDisable();
    // The frame rate and quality level for the device generation.
    static void ApplyDeviceSettings();
    // The class's static initialiser: the empty hint list.
    static void EnsureHints();
    // Hands the achievement definitions over and signs the player in to the social platform.
    void StartAchievements();
};

}  // namespace Game
