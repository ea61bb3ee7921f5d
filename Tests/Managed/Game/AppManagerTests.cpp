/*
 * Starts the application manager in a scripted game world and checks what the start-up and a
 * finished level leave in the shared managers, the saved state, the preferences and the log. The
 * first AppManager::Instance() awakens the manager, which initialises itself from the
 * configuration, so MakeConfig has to come before it. ClearManagers followed by MakeConfig and
 * Instance() stands for a relaunch: the managers are built afresh, while preferences and saved
 * results carry over. Planets, managers and log lines are reached through static state, so a test
 * that needs a clean start clears it or opens its own LogCapture first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Classes/DeviceIdentity.h"
#include "Classes/SystemSettings.h"
#include "Managed/Game/AchievementManager.h"
#include "Managed/Game/AppManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameDataRegistry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSettingsVO.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LeaderboardReporter.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelScoreRecord.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameCenterPlatform.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/QualitySettings.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/TestDevice.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/KilledAtSpend.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace GameTests {

// Counts the raises of the application manager's Initialized event.
class InitializedProbe final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(InitializedProbe);
public:
    // The count is static and outlives a test, so a test that reads it sets it to zero before
    // subscribing.
    static inline int raised = 0;
    static void OnInitialized() { ++raised; }
};

}  // namespace GameTests

// The method has to be registered under its name because the test binds its delegate with the
// string "OnInitialized".
ORVEX_REGISTER(GameTests::InitializedProbe, Game::kGameImage, "GameTests", "InitializedProbe") {
    c.method(ORVEX_STATIC_METHOD(Public, OnInitialized));
}

namespace { namespace ORVEX_FILE_ID {

using Game::AppManager;
using OrvexTest::LogCapture;

class AppManagerTest : public OrvexTest::GameWorldTest {
protected:
    void TearDown() override {
        // Tests that did not fake a device skip the restore. The system settings are reset after
        // the device has been put back, in the same order as in StartDevice, so that nothing read
        // under the earlier model carries over.
        if (m_Device.Started()) {
            m_Device.Restore();
            ResetSystemSettings();
        }
        GameWorldTest::TearDown();
    }
    void StartDevice(const char* model) {
        DeviceProfile profile;
        profile.model = model;
        m_Device.Start(profile);
        ResetSystemSettings();
    }
    static size_t CountLines(const LogCapture& log, const char* prefix) {
        // rfind with position 0 can match only at the start of the message, so this is a prefix
        // test: a line that holds the text further on is not counted.
        return size_t(std::count_if(log.Get().begin(), log.Get().end(), [&](const OrvexTest::LoggedMessage& m) {
            return m.message.rfind(prefix, 0) == 0;
        }));
    }
    // The game's planets made (sector "inner": "alpha" leads to "beta"), "alpha" the current one at that best.
    ScriptRef<Game::PlanetDataVO> PlayingAlpha(int32_t best) {
        MakeConfig();
        // The instance is resolved for its effect alone: the start-up makes the planets that
        // GetPlanet looks up on the next line, and it needs the configuration made above.
        AppManager::Instance();
        ScriptRef<Game::PlanetDataVO> alpha = Game::PlanetTable::GetPlanet(Inner(), ScriptString::FromUtf8("alpha"));
        Game::PlanetTable::set_CurrentPlanet(alpha);
        // The score is reached through a shared reference, so the current planet set above sees
        // this best as well.
        alpha->score->bestScore = best;
        return alpha;
    }
    static ScriptRef<ScriptString> Inner() { return ScriptString::FromUtf8("inner"); }

    OrvexTest::TestDevice m_Device;
};

TEST_F(AppManagerTest, AFirstGenerationIPadRunsAt30FramesAndQuality3AndOtherDevicesAt60And6) {
    MakeConfig();
    // The lines column is the sum of two message counts. The iPad expects 0, so neither message
    // may appear; the other device expects 2, one for each message.
    const struct { const char* model; int32_t frameRate; int32_t quality; size_t lines; } cases[] = {
        {"iPad1,1", 30, 3, 0}, {"iPhone4,1", 60, 6, 2}};
    for (const auto& c : cases) {
        // A live instance is not resolved again, so without this the second model would be judged
        // by the settings the first one left.
        ClearManagers();
        StartDevice(c.model);
        LogCapture log;
        AppManager::Instance();
        EXPECT_EQ(OrvexEngine::Application::get_targetFrameRate(), c.frameRate) << c.model;
        EXPECT_EQ(OrvexEngine::QualitySettings::GetQualityLevel(), c.quality) << c.model;
        EXPECT_EQ(CountLines(log, "AppManager: not a first-generation iPad") +
                      CountLines(log, "AppManager: 60 frames per second at quality 6"),
                  c.lines)
            << c.model;
        m_Device.Restore();
    }
}

TEST_F(AppManagerTest, TheLaunchTimeStaysMinusOneUntilTheInstanceIsFirstResolved) {
    MakeConfig();
    EXPECT_EQ(AppManager::launchTime, -1.0f);
    // Running frames moves the clock without touching the manager, which shows that the launch
    // time is stamped by the first resolve and not by the passing of time.
    scene.RunFrame(30);
    EXPECT_EQ(AppManager::launchTime, -1.0f);
    ScriptRef<AppManager> first = AppManager::Instance();
    EXPECT_EQ(AppManager::launchTime, OrvexEngine::Time::get_time());
    const float resolved = AppManager::launchTime;
    // The clock moves on again, so a second stamping would give a later time than the one kept in
    // resolved.
    scene.RunFrame(30);
    EXPECT_EQ(AppManager::Instance(), first);   // a live instance is not resolved again
    EXPECT_EQ(AppManager::launchTime, resolved);
}

TEST_F(AppManagerTest, InitializeTwiceBuildsTheManagersOnceAndRaisesInitializedAgain) {
    ScriptRef<Game::GameConfig> config = MakeConfig();
    GameTests::InitializedProbe::raised = 0;
    // The subscription has to precede the first Instance(), because the awakening inside that call
    // already raises the event.
    AppManager::add_Initialized(BindStaticDelegate<System::Action<>, GameTests::InitializedProbe>("OnInitialized"));
    ScriptRef<AppManager> manager = AppManager::Instance();   // awakening initialises once
    EXPECT_EQ(GameTests::InitializedProbe::raised, 1);
    EXPECT_TRUE(manager->initialized);
    EXPECT_EQ(ToUtf8(manager->get_AppName()), "Test Orbit");
    EXPECT_EQ(manager->get_TuningValue(), 2.5f);
    const ScriptRef<Game::Catalogue> catalogue = Game::Catalogue::Instance();
    const ScriptRef<Game::GameDataRegistry> registry = Game::GameDataRegistry::Instance();
    EXPECT_EQ(manager->catalogue, catalogue);   // the catalogue the manager made is the shared one
    // Two is the count after one start-up. It is checked again after the second Initialize, where
    // items registered a second time would make it larger.
    EXPECT_EQ(registry->get_Items()->get_Count(), 2);
    EXPECT_EQ(Game::LeaderboardReporter::Instance()->settings, config->leaderboard);
    // A direct call on an initialised manager still raises the event, taking the count from 1 to
    // 2, but the catalogue and the registry stay the same objects.
    manager->Initialize();
    EXPECT_EQ(GameTests::InitializedProbe::raised, 2);
    EXPECT_EQ(Game::Catalogue::Instance(), catalogue);
    EXPECT_EQ(Game::GameDataRegistry::Instance(), registry);
    EXPECT_EQ(registry->get_Items()->get_Count(), 2);
}

TEST_F(AppManagerTest, TheSectorMapSettingsComeFromTheGeneralSection) {
    ScriptRef<Game::GameConfig> config = MakeConfig();
    EXPECT_FALSE(AppManager::Instance()->get_AllPlanetsUnlocked());
    EXPECT_FALSE(AppManager::Instance()->get_GroupFocus());
    EXPECT_TRUE(System::String::IsNullOrEmpty(AppManager::Instance()->get_PlanetKey()));
    // The three defaults have been read from a live manager. It is dropped here so that the next
    // Instance() starts from the new configuration with its changed general section.
    ClearManagers();
    config = MakeConfig();
    config->general->allPlanetsUnlocked = true;
    config->general->groupFocus = true;
    config->general->planetKey = ScriptString::FromUtf8("home");
    EXPECT_TRUE(AppManager::Instance()->get_AllPlanetsUnlocked());
    EXPECT_TRUE(AppManager::Instance()->get_GroupFocus());
    EXPECT_EQ(ToUtf8(AppManager::Instance()->get_PlanetKey()), "home");
}

// The menus show one of three layouts; any other kind is a configuration fault.
TEST_F(AppManagerTest, TheLayoutKindComesFromTheGeneralSectionAndOneOutsideTheThreeIsLoggedAndLeftAtTheFirst) {
    using Game::AppVariant;
    // Kinds count from zero, so 2 gives the third layout. The rejected values lie just past either
    // end of the range: 3 is one above the last valid kind and -1 is one below the first.
    const struct { int32_t kind; AppVariant variant; bool logged; } cases[] = {
        {0, AppVariant::First, false}, {2, AppVariant::Third, false}, {3, AppVariant::First, true}, {-1, AppVariant::First, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearManagers();
        ScriptRef<Game::GameConfig> config = MakeConfig();
        config->general->layoutKind = c.kind;
        // The capture opens before the getter runs and is new for each case, so the expected count
        // of one belongs to this kind alone.
        LogCapture log;
        EXPECT_EQ(AppManager::get_Variant(), c.variant);
        EXPECT_EQ(CountLines(log, "AppManager: the configuration's layout kind"), c.logged ? 1u : 0u);
    }
}

TEST_F(AppManagerTest, StartingUpHandsTheAchievementsTheirDefinitionsAndSignsThePlayerIn) {
    using OrvexEngine::SocialPlatforms::GameCenter::GameCenterPlatform;
    MakeConfig();
    // Both statics are emptied first, so whatever is found in them afterwards was put there by
    // this start-up.
    Game::AchievementManager::instance = nullptr;
    GameCenterPlatform::s_AuthenticateCallback = nullptr;
    AppManager::Instance();
    const ScriptRef<Game::AchievementManager> achievements = Game::AchievementManager::instance;
    ASSERT_TRUE(achievements);
    ASSERT_TRUE(achievements->definitions);
    EXPECT_EQ(achievements->definitions->get_Count(), 0);   // the configuration has none yet
    ASSERT_TRUE(GameCenterPlatform::s_AuthenticateCallback);   // the sign-in is under way
    // The pending callback is bound to the same achievement manager that received the definitions,
    // so the answer to the sign-in goes to that object.
    EXPECT_EQ(GameCenterPlatform::s_AuthenticateCallback->get_Target().Object(), achievements.Object());
    // The statics are emptied again so that a later test does not find this test's pending sign-in
    // or its achievement manager.
    GameCenterPlatform::s_AuthenticateCallback = nullptr;
    Game::AchievementManager::instance = nullptr;
}

TEST_F(AppManagerTest, TheConfigurationsEnemyDetailsAreFiledByKindInTheRecordOfKindsMet) {
    using Game::EnemyDetails;
    using Type = Game::EncounteredEnemyRecord::EnemyType;
    ScriptRef<Game::GameConfig> config = MakeConfig();
    config->enemies = New<System::List<ScriptRef<EnemyDetails>>>();
    // The list order is Shooter at 0 and Drifter at 1. The lookups below go by kind and must give
    // back these very objects: Drifter finds item 1 and Shooter item 0.
    for (Type type : {Type::Shooter, Type::Drifter}) {
        ScriptRef<EnemyDetails> details = New<EnemyDetails>();
        details->type = type;
        config->enemies->Add(details);
    }
    AppManager::Instance();
    const ScriptRef<Game::EncounteredEnemyRecord> record = Game::EncounteredEnemyRecord::Instance;
    ASSERT_TRUE(record);
    ASSERT_EQ(record->detailsByType->get_Count(), 2);
    EXPECT_EQ(record->detailsByType->get_Item(Type::Drifter), config->enemies->get_Item(1));
    EXPECT_EQ(record->detailsByType->get_Item(Type::Shooter), config->enemies->get_Item(0));
}

TEST_F(AppManagerTest, AMissingConfigurationIsLoggedAndLeavesTheManagerUninitialised) {
    LogCapture log;
    ScriptRef<AppManager> manager = AppManager::Instance();
    EXPECT_FALSE(manager->initialized);
    EXPECT_EQ(CountLines(log, "AppManager: the game configuration \"GameConfig\" is missing"), 1u);
    MakeConfig();
    // The awakening has already run and failed, and Instance() would hand back this same live
    // manager, so the start-up has to be asked for by hand.
    manager->Initialize();   // the configuration in place: the start-up runs now
    EXPECT_TRUE(manager->initialized);
}

TEST_F(AppManagerTest, TheFirstLaunchIsReportedOnceAndTheReturningPlayerKeySetsIntroSeen) {
    MakeConfig();
    ScriptRef<AppManager> first = AppManager::Instance();
    EXPECT_FALSE(first->get_IntroSeen());
    // The default passed is 0, so reading 1 proves that the start-up wrote the key.
    EXPECT_EQ(OrvexEngine::PlayerPrefs::GetInt(ScriptString::FromUtf8(Game::Names::kFirstLaunchKey), 0), 1);
    // Set by the test itself before the relaunch; the second manager picks it up from the
    // preferences, which ClearManagers leaves in place.
    OrvexEngine::PlayerPrefs::SetInt(ScriptString::FromUtf8(Game::Names::kReturningPlayerKey), 1);
    ClearManagers();
    // Opened after the first launch, so a count of zero speaks for the second launch alone.
    LogCapture log;
    ScriptRef<AppManager> second = AppManager::Instance();
    EXPECT_TRUE(second->get_IntroSeen());
    EXPECT_EQ(CountLines(log, "Analytics: FirstLaunch"), 0u);
}

TEST_F(AppManagerTest, ARandomHintComesFromTheListOrTheFallbackWhenItIsEmpty) {
    // No configuration or instance is made here: the hint getter is static and has to cope with a
    // list that has not been set as well as with an empty one.
    EXPECT_EQ(ToUtf8(AppManager::GetRandomHint()), "Defend the planet!");
    AppManager::hints = New<AppManager::Hints>();
    EXPECT_EQ(ToUtf8(AppManager::GetRandomHint()), "Defend the planet!");
    AppManager::hints->Add(ScriptString::FromUtf8("only"));
    // With a single entry each draw has to pick index 0. Several draws are made because one lucky
    // draw could hide an index that sometimes runs past the end.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ToUtf8(AppManager::GetRandomHint()), "only");
}

TEST_F(AppManagerTest, ARemoteTextThatIsNoJsonOrLacksTheKeyHands1000On) {
    MakeConfig();
    ScriptRef<AppManager> manager = AppManager::Instance();
    // The first four texts fail at successive steps: no JSON, JSON that is an array and not an
    // object, an object without the key, and a key whose value is text. Each falls back to 1000,
    // while the last text has a number and hands on 250.
    const struct { const char* text; const char* handed; } cases[] = {
        {"not json at all", "AppManager: remote setting 1000 handed on"},
        {"[1, 2]", "AppManager: remote setting 1000 handed on"},
        {"{\"other\": 5}", "AppManager: remote setting 1000 handed on"},
        {"{\"value\": \"many\"}", "AppManager: remote setting 1000 handed on"},
        {"{\"value\": 250}", "AppManager: remote setting 250 handed on"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        manager->OnRemoteSettingText(ScriptString::FromUtf8(c.text));
        EXPECT_EQ(CountLines(log, c.handed), 1u) << c.text;
    }
}

TEST_F(AppManagerTest, TheLevelFinishedEventReachesTheManagerWhileItIsEnabled) {
    MakeConfig();
    ScriptRef<AppManager> manager = AppManager::Instance();
    RaiseEvent(Game::HUDController::LevelFinished, true);
    EXPECT_TRUE(manager->get_LastLevelCompleted());
    manager->set_enabled(false);
    // The value raised is the opposite of the one stored, so a disabled manager that still
    // listened would turn the result to false.
    RaiseEvent(Game::HUDController::LevelFinished, false);
    EXPECT_TRUE(manager->get_LastLevelCompleted());
}

TEST_F(AppManagerTest, TheSoundManagerIsMadeOnceFromItsPrefabAndAMissingPrefabIsLogged) {
    MakeConfig();
    {
        LogCapture log;
        AppManager::Instance();
        EXPECT_FALSE(Game::SoundManager::Exists());
        EXPECT_EQ(CountLines(log, "SoundManager: the sound manager prefab is missing"), 1u);
    }
    ClearManagers();
    GameObject& prefab = scene.Make("sound prefab");
    MonoBehaviour& component = scene.Add(prefab, Game::SoundManager::StaticClass());
    // The prefab has to be in the stored resources before the manager is resolved, because the
    // sound manager is made during the start-up.
    resourceEntries.emplace_back(Game::Names::kSoundManagerPrefab, PPtr<Object>(&prefab));
    StoreResources();
    AppManager::Instance();
    ASSERT_TRUE(Game::SoundManager::Exists());
    const ScriptRef<Game::SoundManager> made = Game::SoundManager::instance;
    EXPECT_NE(made.Object(), component.GetInstance());   // a clone of the prefab
    const auto handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&prefab));
    // Asking for a second one from the same prefab returns the sound manager that already exists
    // and makes no new clone.
    EXPECT_EQ(Game::SoundManager::CreateFromPrefab(handle), made);
}

TEST_F(AppManagerTest, ACompletedLevelSavesThePlanetsResultUnlocksItsNeighboursAndKeepsTheCoins) {
    MakeConfig();   // its sector "inner": "alpha" leads to "beta"
    ScriptRef<AppManager> manager = AppManager::Instance();
    const ScriptRef<ScriptString> inner = ScriptString::FromUtf8("inner");
    ScriptRef<Game::PlanetDataVO> alpha = Game::PlanetTable::GetPlanet(inner, ScriptString::FromUtf8("alpha"));
    ScriptRef<Game::PlanetDataVO> beta = Game::PlanetTable::GetPlanet(inner, ScriptString::FromUtf8("beta"));
    ASSERT_TRUE(alpha->score);
    Game::PlanetTable::set_CurrentPlanet(alpha);
    alpha->score->bestScore = 500;
    alpha->score->starCount = 2;
    Game::LevelManager::set_Coins(42);
    LogCapture log;
    // The loss comes first, with score and stars already in place, so the absent result below is
    // due to the loss and not to missing values.
    manager->OnLevelFinished(false);
    EXPECT_FALSE(manager->get_LastLevelCompleted());
    EXPECT_FALSE(Game::SaveStateManager::HasPlanetResult(inner, alpha->id));
    EXPECT_EQ(CountLines(log, "Analytics: Level failed Planet alpha"), 1u);
    // The same planet and the same values, now won: 500 and 2 are saved, beta opens because alpha
    // leads to it, and the 42 coins are kept.
    manager->OnLevelFinished(true);
    EXPECT_TRUE(manager->get_LastLevelCompleted());
    EXPECT_EQ(Game::SaveStateManager::GetPlanetResult(inner, alpha->id), 500);
    EXPECT_EQ(Game::SaveStateManager::GetPlanetSecondResult(inner, alpha->id), 2);
    EXPECT_TRUE(beta->IsUnlocked());
    EXPECT_EQ(CountLines(log, "Analytics: Level completed Planet alpha"), 1u);
    EXPECT_EQ(Game::SaveStateManager::GetCoins(), 42);
}

// The game killed as a won level's first write reaches the disk: after the relaunch the planet has
// its result, its stars and its neighbour open, where it had its score alone and the next planet
// stayed locked.
TEST_F(AppManagerTest, AWonLevelKilledAsItsResultIsSavedKeepsTheResultAndTheUnlockTogether) {
    // The id is kept apart from the planet, since the planets are made anew after the relaunch
    // while the id still finds the saved result.
    const ScriptRef<ScriptString> alphaId = PlayingAlpha(500)->id;
    Game::PlanetTable::GetCurrentPlanet()->score->starCount = 2;
    // Armed after PlayingAlpha has run the start-up, so the first save to be caught is the one
    // made by the won level.
    OrvexTest::KilledAtSpend::ArmAtFirstSave();
    AppManager::Instance()->OnLevelFinished(true);
    ClearManagers();
    ASSERT_TRUE(OrvexTest::KilledAtSpend::Relaunch());
    MakeConfig();
    AppManager::Instance();
    EXPECT_EQ(Game::SaveStateManager::GetPlanetResult(Inner(), alphaId), 500);
    EXPECT_EQ(Game::SaveStateManager::GetPlanetSecondResult(Inner(), alphaId), 2);
    EXPECT_TRUE(Game::PlanetTable::GetPlanet(Inner(), ScriptString::FromUtf8("beta"))->IsUnlocked());
}

// A won level's best outlives the launch: the next one restores it, so a worse win there saves the
// best that stands and not its own lower score.
TEST_F(AppManagerTest, AWonLevelsBestIsRestoredByTheNextLaunchAndAWorseWinThereKeepsIt) {
    MakeConfig();
    ScriptRef<AppManager> manager = AppManager::Instance();
    const ScriptRef<ScriptString> inner = ScriptString::FromUtf8("inner"), alphaId = ScriptString::FromUtf8("alpha");
    ScriptRef<Game::PlanetDataVO> alpha = Game::PlanetTable::GetPlanet(inner, alphaId);
    Game::PlanetTable::set_CurrentPlanet(alpha);
    alpha->score->bestScore = 500;
    manager->OnLevelFinished(true);
    ClearManagers();
    MakeConfig();
    manager = AppManager::Instance();
    // The planet has to be looked up again: the earlier reference belongs to the launch that was
    // cleared and would show 500 whether or not anything was restored.
    alpha = Game::PlanetTable::GetPlanet(inner, alphaId);
    ASSERT_TRUE(alpha && alpha->score);
    EXPECT_EQ(alpha->score->bestScore, 500);
    Game::PlanetTable::set_CurrentPlanet(alpha);
    // A worse win's result leaves the restored best as it is.
    alpha->score->score = 300;
    // The restored best is 500 and this win scored 300, so the save has to write 500; writing the
    // level's own score would lower the stored result.
    manager->OnLevelFinished(true);
    EXPECT_EQ(Game::SaveStateManager::GetPlanetResult(inner, alphaId), 500);
}

}}  // namespace ::ORVEX_FILE_ID
