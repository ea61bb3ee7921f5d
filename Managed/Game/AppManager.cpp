/*
 * Brings the application up once and then records how levels end. Instance finds or creates the
 * component, and Awake claims the static reference and runs Initialize, which loads one GameConfig
 * resource and passes its sections on in an order where later steps use what earlier ones set up.
 * While the component is enabled, HUDController's LevelFinished event drives OnLevelFinished,
 * which saves the planet's result, opens its neighbours and stores the coins. The hint list,
 * launch time and instance are static and so shared by the whole class, while the other values are
 * fields that the getters read back.
 */
#include "Managed/Game/AppManager.h"

#include <string>

#include "Managed/Game/AchievementManager.h"
#include "Managed/Game/AnalyticsManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/ComboSettingsVO.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameDataVO.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/JsonNode.h"
#include "Managed/Game/KeyedValueVO.h"
#include "Managed/Game/LeaderboardReporter.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/LevelSettingsVO.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/ProgressSettingsVO.h"
#include "Managed/Game/RecordsLoader.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SectorListVO.h"
#include "Managed/Game/ServicesHelper.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/UnitSetup.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/iPhone.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The first-generation iPad.
constexpr int32_t kSlowGeneration = 7;
// Handed on when the remote text can't be parsed, lacks the key or holds a value that can't be
// converted.
constexpr int32_t kRemoteSettingDefault = 1000;

// Shared by the won and lost events, so both go out under the same first argument.
const char* const kAnalyticsCategory = "Level";

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Object;
using OrvexEngine::PlayerPrefs;

// A starting name, replaced in Initialize by the one in the configuration's planets section; it
// stays in use if the configuration is missing.
void AppManager::ctor() { appName = "Orbit Defence"_s; }

// Creates the list only when none is set, so a list already taken from the configuration is kept.
void AppManager::EnsureHints() {
    if (!hints) hints = New<Hints>();
}

// Tries the stored reference, then a component already in the scene, then a new object. The launch
// time and device settings belong to the slow path, so a call that finds the stored reference live
// leaves both alone.
ScriptRef<AppManager> AppManager::Instance() {
    // IsLive rather than a null test, because a script reference can outlive the engine object it
    // points to.
    if (IsLive(instance)) return instance;
    instance = Object::FindObjectOfType<AppManager>();
    if (!IsLive(instance)) instance = CreateOnNewObject<AppManager>(Name<Names::kAppManagerObject>());
    launchTime = OrvexEngine::Time::get_time();
    ApplyDeviceSettings();
    return instance;
}

void AppManager::ApplyDeviceSettings() {
    // Generation 7 gets 30 frames per second and quality level 3; any other value falls through to
    // 60 and level 6. The return keeps the second pair from overwriting the first.
    if (OrvexEngine::iPhone::get_generation() == kSlowGeneration) {
        OrvexEngine::Application::set_targetFrameRate(30);
        OrvexEngine::QualitySettings::SetQualityLevel(3, true);
        return;
    }
    LogLine("AppManager: not a first-generation iPad");
    LogLine("AppManager: 60 frames per second at quality 6");
    OrvexEngine::Application::set_targetFrameRate(60);
    OrvexEngine::QualitySettings::SetQualityLevel(6, true);
}

void AppManager::Awake() {
    // Set before Initialize runs, so that code reached from there which asks for Instance gets
    // this object and doesn't search for or create another.
    instance = this;
    // Keeps the object, and with it the loaded managers it refers to, across scene changes.
    Object::DontDestroyOnLoad(get_gameObject());
    Initialize();
}

// The handler is bound by its name as a string, so renaming OnLevelFinished means changing the
// string here and in OnDisable as well.
void AppManager::OnEnable() {
    HUDController::add_LevelFinished(BindDelegate<System::Action<bool>>(this, "OnLevelFinished"));
}

void AppManager::OnDisable() {
    // Builds a second delegate instead of keeping the first; removal works because delegates match
    // on target and method, not on identity.
    HUDController::remove_LevelFinished(BindDelegate<System::Action<bool>>(this, "OnLevelFinished"));
}

// Needs gameData loaded, since the definitions come from it. They are assigned before Authenticate
// so that they are in place when signing in begins.
void AppManager::StartAchievements() {
    const ScriptRef<AchievementManager> achievements = AchievementManager::Instance();
    achievements->definitions = gameData->Achievements;
    achievements->Authenticate();
}

// The general, planets, level, records and data sections are read directly and must be present in
// the configuration; the enemies section is optional.
void AppManager::Initialize() {
    // A repeated call does no loading and only raises the event again, which serves listeners that
    // subscribed after the first start.
    if (initialized) {
        RaiseEvent(Initialized);
        return;
    }
    ScriptRef<GameConfig> config = OrvexEngine::Resources::Load<GameConfig>(Name<Names::kGameConfigResource>());
    // Leaves initialized false and raises no event, so a later call tries the whole start again.
    if (!IsLive(config)) {
        LogErrorLine(std::string("AppManager: the game configuration \"").append(Names::kGameConfigResource).append("\" is missing"));
        return;
    }
    // The general values are copied into fields because the configuration is held only by a local
    // reference here.
    tuningValue = config->general->tuningValue;
    // Either source is enough. Only the key's presence counts, not the value stored under it.
    introSeen = config->general->introSeen || PlayerPrefs::HasKey(Name<Names::kReturningPlayerKey>());
    allPlanetsUnlocked = config->general->allPlanetsUnlocked;
    groupFocus = config->general->groupFocus;
    planetKey = config->general->planetKey;
    const int32_t layoutKind = config->general->layoutKind;
    // The range test guards the cast, because AppVariant names only 0, 1 and 2. A layout kind of 1
    // gives Second; a kind of 3 is logged and variant keeps the value it had.
    if (layoutKind >= 0 && layoutKind <= 2) variant = static_cast<AppVariant>(layoutKind);
    else LogErrorLine("AppManager: the configuration's layout kind " + std::to_string(layoutKind) + " is none of 0, 1 and 2");

    planetTable = New<PlanetTable>();
    appName = config->planets->appName;

    const ScriptRef<LevelSettingsVO>& level = config->level;
    LevelManager::Instance()->ApplyLevelSettings(level->combo->bonusPerLevel, level->combo->window, level->combo->cap,
                                                 level->pointsPerLife, level->pointsPerBlock, level->extraValue);
    LeaderboardReporter::Instance()->settings = config->leaderboard;

    servicesHelper = ServicesHelper::Instance();
    RecordsLoader::Load(config->records);
    // The key is set before Start so that the helper already has it when it begins.
    servicesHelper->configValue = config->records->key;
    servicesHelper->Start();

    // Replaces the static list with the configuration's own. It may be null or empty, which
    // GetRandomHint allows for.
    hints = config->hints;
    planetTable->Build(config->planets);

    gameData = GameDataRegistry::Instance();
    // Must come before StartAchievements, which reads the achievement definitions from gameData.
    gameData->Load(config->data);
    StartAchievements();
    // The record of enemy kinds met keeps itself as its class's instance.
    const ScriptRef<EncounteredEnemyRecord> encountered = New<EncounteredEnemyRecord>();
    // Without an enemies section the record still exists, just with no details registered.
    if (config->enemies) encountered->RegisterDetails(config->enemies);

    catalogue = New<Catalogue>();
    // Published before Load, so the static reference is already valid while the catalogue fills.
    Catalogue::instance = catalogue;
    catalogue->Load(config->catalogue);

    attachedComponent = get_transform();

    progress = ProgressManager::Instance();
    // Both slot counts are static and are set before progress is loaded or created, so either path
    // runs with the configured numbers.
    ProgressManager::defaultSlotCount = config->data->progress->defaultSlotCount;
    ProgressManager::maxSlotCount = config->data->progress->maxSlotCount;
    if (progress->HasSavedProgress()) progress->LoadProgress();
    else progress->CreateNewProgress();

    // Set only after every manager above is in place. The listeners raised next run before
    // unitSetup is configured and the analytics session starts, so on this first pass they can't
    // count on either.
    initialized = true;
    RaiseEvent(Initialized);

    unitSetup = New<UnitSetup>();
    unitSetup->Configure(config->units);

    AnalyticsManager::StartSession();
    // The session is started first, so the event falls inside it. Writing the key makes this a
    // one-time event until the preferences are erased; AppResetControls::MarkFirstRunAndQuit
    // writes the same key and so suppresses it.
    if (!PlayerPrefs::HasKey(Name<Names::kFirstLaunchKey>())) {
        AnalyticsManager::LogEvent("FirstLaunch"_s, "FirstLaunch"_s, "FirstLaunch"_s);
        PlayerPrefs::SetInt(Name<Names::kFirstLaunchKey>(), 1);
    }

    ScriptRef<OrvexEngine::GameObject> soundPrefab =
        OrvexEngine::Resources::Load<OrvexEngine::GameObject>(Name<Names::kSoundManagerPrefab>());
    // The prefab is used only when no sound manager exists yet, which keeps a second one from
    // being made.
    if (!SoundManager::Exists()) SoundManager::CreateFromPrefab(soundPrefab);
}

AppManager::Str AppManager::get_AppName() { return appName; }
bool AppManager::get_OptionFlag() { return optionFlag; }
void AppManager::set_OptionFlag(bool value) { optionFlag = value; }
bool AppManager::get_LastLevelCompleted() { return lastLevelCompleted; }
void AppManager::set_LastLevelCompleted(bool value) { lastLevelCompleted = value; }
// This and the getters down to get_PlanetKey return what Initialize copied, so before it has run
// they give the fields' starting values.
float AppManager::get_TuningValue() { return tuningValue; }
bool AppManager::get_IntroSeen() { return introSeen; }
bool AppManager::get_AllPlanetsUnlocked() { return allPlanetsUnlocked; }
bool AppManager::get_GroupFocus() { return groupFocus; }
AppManager::Str AppManager::get_PlanetKey() { return planetKey; }
// Static, so it goes through Instance and may create the manager on the way.
AppVariant AppManager::get_Variant() { return Instance()->variant; }

void AppManager::OnLevelFinished(bool completed) {
    // A won planet's result and the neighbours it opens are saved together: a kill between them
    // kept the score and left the next planet locked.
    PrefsStore::Batch result;
    // Stored before the planet is looked up, so the flag is right even when there is no current
    // planet.
    lastLevelCompleted = completed;
    ScriptRef<PlanetDataVO> planet = PlanetTable::GetCurrentPlanet();
    if (!planet) {
        LogErrorLine("AppManager: a level finished with no current planet");
    } else if (completed) {
        // A planet with no score record counts as best 0 and 0 stars. Both numbers are read once
        // here and are what SavePlanetResults receives below.
        const int32_t best = planet->score ? planet->score->bestScore : 0;
        const int32_t stars = planet->score ? planet->score->starCount : 0;
        LogLine("AppManager: level completed");
        LogLine("AppManager: planet " + ToUtf8(planet->name) + " unlocked " + (planet->unlocked ? "True" : "False"));
        LogLine("AppManager: best score " + std::to_string(best));
        LogLine(std::string("AppManager: last level completed ") + (lastLevelCompleted ? "True" : "False"));
        // The record's copy of the best is what the next launch restores; without it that launch
        // starts from 0, and a worse win there would save its lower score as the planet's best.
        if (planet->score) planet->SaveScore();
        SaveStateManager::SavePlanetResults(planet->sectorId, planet->id, best, stars);
        LogLine("AppManager: results saved");
        // Opens the neighbours only on a win and after the planet's own result is stored; a lost
        // level changes no planet.
        PlanetTable::UnlockNeighbours(planet->sectorId, planet->id);
        AnalyticsManager::LogEvent(Text(kAnalyticsCategory), "completed"_s, planet->name);
    } else {
        LogLine("AppManager: level failed");
        AnalyticsManager::LogEvent(Text(kAnalyticsCategory), "failed"_s, planet->name);
    }
    // Runs after a win, a loss and a missing planet alike, so coins earned in a failed level are
    // kept. The batch is still in scope here, so this write belongs to it too.
    SaveStateManager::SetCoins(LevelManager::get_Coins());
}

// Static and usable before Initialize: with no list, or an empty one, it returns the fixed text.
AppManager::Str AppManager::GetRandomHint() {
    if (!hints || hints->get_Count() == 0) return "Defend the planet!"_s;
    // Relies on Range leaving out its upper bound: with 3 hints the index must be 0, 1 or 2.
    return hints->get_Item(OrvexEngine::Random::Range(0, hints->get_Count()));
}

// Expects a JSON object in the text and takes one field from it as an integer. Whatever happens to
// the text, exactly one value is handed on at the end.
void AppManager::OnRemoteSettingText(const Str& text) {
    LogLine("AppManager: remote setting " + ToUtf8(text));
    int32_t value = kRemoteSettingDefault;
    try {
        ScriptRef<JsonNode> json = New<JsonNode>(text);
        LogLine("AppManager: remote JSON " + ToUtf8(json->ToString()));
        ScriptRef<JsonNode::StringMap> fields = json->ToStringMap();
        LogLine("AppManager: remote fields " + std::to_string(fields ? fields->get_Count() : 0));
        if (fields && fields->ContainsKey(Name<Names::kRemoteSettingKey>())) {
            LogLine("AppManager: remote setting found");
            // value changes only once the conversion has succeeded, so a field such as "abc"
            // throws and leaves 1000 in place.
            value = System::Convert::ToInt32(fields->get_Item(Name<Names::kRemoteSettingKey>()));
            LogLine("AppManager: remote value " + std::to_string(value));
        }
    } catch (const ScriptException& error) {
        LogLine("AppManager: remote setting unreadable: " + ToUtf8(error.GetException()->ToString()));
    }
    LogLine("AppManager: remote setting " + std::to_string(value) + " handed on");
    LevelManager::Instance()->NoOperation(value);
}

}  // namespace Game

// These numbers must agree with the enum in the header and with the 0 to 2 range that Initialize
// accepts.
ORVEX_REGISTER(Game::AppVariant, Game::kGameImage, "", "AppVariant") {
    c.constant("First", 0).constant("Second", 1).constant("Third", 2);
}
// Ties the script-side names to the members. Initialized, TargetChanged, DamageTaken and
// BlowRelayed are registered as static events, so subscribers need no instance.
ORVEX_REGISTER(Game::AppManager, Game::kGameImage, "", "AppManager") {
    c.field(ORVEX_FIELD(Private, appName)).field(ORVEX_FIELD(Private, planetTable))
     .field(ORVEX_FIELD(Private, servicesHelper)).field(ORVEX_FIELD(Private, gameData))
     .field(ORVEX_FIELD(Private, catalogue)).field(ORVEX_FIELD(Private, progress)).field(ORVEX_FIELD(Private, unitSetup))
     .field(ORVEX_FIELD(Private, attachedComponent)).field(ORVEX_FIELD(Private, initialized))
     .field(ORVEX_FIELD(Public, optionFlag)).field(ORVEX_FIELD(Private, lastLevelCompleted))
     .field(ORVEX_FIELD(Private, tuningValue)).field(ORVEX_FIELD(Private, introSeen)).field(ORVEX_FIELD(Public, variant))
     .field(ORVEX_FIELD(Private, allPlanetsUnlocked)).field(ORVEX_FIELD(Private, groupFocus)).field(ORVEX_FIELD(Private, planetKey))
     .field(ORVEX_FIELD(Public, launchTime)).field(ORVEX_FIELD(Private, hints)).field(ORVEX_FIELD(Private, instance))
     .event(ORVEX_STATIC_EVENT_OF(Public, Initialized)).event(ORVEX_STATIC_EVENT_OF(Public, TargetChanged))
     .event(ORVEX_STATIC_EVENT_OF(Public, DamageTaken)).event(ORVEX_STATIC_EVENT_OF(Public, BlowRelayed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance))
     .method(ORVEX_METHOD(Public, Initialize))
     .property("AppName", ORVEX_METHOD(Public, get_AppName), kNoAccessor)
     .property("OptionFlag", ORVEX_METHOD(Public, get_OptionFlag), ORVEX_METHOD(Public, set_OptionFlag))
     .property("LastLevelCompleted", ORVEX_METHOD(Public, get_LastLevelCompleted), ORVEX_METHOD(Public, set_LastLevelCompleted))
     .property("TuningValue", ORVEX_METHOD(Public, get_TuningValue), kNoAccessor)
     .property("IntroSeen", ORVEX_METHOD(Public, get_IntroSeen), kNoAccessor)
     .property("AllPlanetsUnlocked", ORVEX_METHOD(Public, get_AllPlanetsUnlocked), kNoAccessor)
     .property("GroupFocus", ORVEX_METHOD(Public, get_GroupFocus), kNoAccessor)
     .property("PlanetKey", ORVEX_METHOD(Public, get_PlanetKey), kNoAccessor)
     .property("Variant", ORVEX_STATIC_METHOD(Public, get_Variant), kNoAccessor)
     .method(ORVEX_METHOD(Public, OnLevelFinished), {"completed"}).method(ORVEX_STATIC_METHOD(Public, GetRandomHint))
     .method(ORVEX_METHOD(Public, OnRemoteSettingText), {"text"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
