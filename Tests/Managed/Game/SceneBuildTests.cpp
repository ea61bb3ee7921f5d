// The data builder's own levels: scenes of game objects with engine components and script
// behaviours whose fields (numbers, strings, colours, references to objects of the scene) are
// written as set and read back as the player reads them.
#include <gtest/gtest.h>

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/TitleTouchMenu.h"
#include "Managed/Game/TouchMenuButton.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tests/Managed/Game/ReadFileCleanup.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// A scene's index in this list is its level number, and the two assertions on file names depend on
// there being two: they expect mainData and level0, and no level1.
const LevelScenes kLevels = {"Assets/Menu.scene", "Assets/Next.scene"};

// Where the build placed each object the test reads back.
struct Placed {
    // These are path ids inside the built files, with 0 for an object that was not placed. They
    // are all that passes from the build to the reading half of the test. BuildScenes fills them
    // by position, so the order of the members must match its braces.
    int menu = 0, camera = 0, changer = 0, titleMenu = 0, play = 0, button = 0, nextChanger = 0, script = 0;
};

// Looks the object up by instance id in the build's table. A null object and one the table does
// not hold both give 0, so neither needs a check by the caller.
int PathIDOf(const BuildObjectTable& table, Object* object) {
    const BuildLocation* location = object != nullptr ? table.Find(object->GetInstanceID()) : nullptr;
    return location != nullptr ? location->pathID : 0;
}

// Level 0: a menu object with a camera, a changer and a title menu aimed at a play button with its
// touch button; level 1: a second changer of the same script.
bool BuildScenes(BuildObjects& objects, BuildObjectTable& table, Placed& placed) {
    // One script table serves both scenes, so the changer used in each level refers to a single
    // script asset in level 0's shared assets. Its ids start at kExtraAssetPathID, and
    // placed.script takes that value for the changer's script, so the changer must stay the first
    // script added.
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
    SceneBuild menuScene(objects, table, scripts, 0, kExtraScenePathID);
    GameObject* menuObject = menuScene.AddGameObject("Menu");
    GameObject* play = menuScene.AddGameObject("Play", Vector3f(0, 0, 10), Game::Names::kMenuButtonLayer);
    if (menuObject == nullptr || play == nullptr) return false;
    Camera* camera = menuScene.AddComponent<Camera>(*menuObject, kClassCamera);
    ScriptRef<Game::SceneChanger> changer = menuScene.AddScript<Game::SceneChanger>(*menuObject);
    ScriptRef<Game::TitleTouchMenu> menu = menuScene.AddScript<Game::TitleTouchMenu>(*menuObject);
    ScriptRef<Game::TouchMenuButton> button = menuScene.AddScript<Game::TouchMenuButton>(*play);
    SceneBuild nextScene(objects, table, scripts, 1, kExtraScenePathID);
    GameObject* nextObject = nextScene.AddGameObject("Changer");
    ScriptRef<Game::SceneChanger> nextChanger = nextObject != nullptr ? nextScene.AddScript<Game::SceneChanger>(*nextObject) : nullptr;
    if (camera == nullptr || !changer || !menu || !button || !nextChanger) return false;
    // Fields are set only after every object has been checked, and before Finish. The values are
    // chosen to differ from what an untouched field would hold, so that a field dropped on the way
    // shows.
    changer->targetScene = "Next"_s;
    menu->menuCamera = SceneBuild::Handle<OrvexEngine::Camera>(*camera);
    menu->playButton = SceneBuild::Handle<OrvexEngine::GameObject>(*play);
    // Slot 0 is left null on purpose: the array must keep its length and its empty slot when read
    // back. Slot 1 refers to the object that carries this very behaviour.
    menu->otherButtons = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(2);
    menu->otherButtons->Set(1, SceneBuild::Handle<OrvexEngine::GameObject>(*menuObject));
    button->pressedColour = OrvexEngine::Color(1.0f, 0.5f, 0.25f, 1.0f);
    button->tweenTime = 0.5f;
    // The path ids are taken while the objects still exist, since the table is searched by their
    // instance ids. Scripts go through IDToPointer because the table wants the native object
    // behind the script reference.
    placed = {PathIDOf(table, menuObject),
              PathIDOf(table, camera),
              PathIDOf(table, Object::IDToPointer(changer->GetInstanceID())),
              PathIDOf(table, Object::IDToPointer(menu->GetInstanceID())),
              PathIDOf(table, play),
              PathIDOf(table, Object::IDToPointer(button->GetInstanceID())),
              PathIDOf(table, Object::IDToPointer(nextChanger->GetInstanceID())),
              kExtraAssetPathID};
    // A failure in the first scene skips the second one; the false result makes the whole build
    // fail.
    return menuScene.Finish() && nextScene.Finish();
}

// The build's files read through a persistent manager of the test's, with the world still, so that
// no script runs as its objects load.
class BuiltFolder {
public:
    // The flag is remembered before it is cleared, so that the destructor restores whatever the
    // surrounding test run had.
    explicit BuiltFolder(const std::string& folder) : m_Playing(IsWorldPlaying()) {
        SetIsWorldPlaying(false);
        CreatePersistentManager();
        // The files are asked for by their bare names; the redirects send those names into the
        // temporary folder. Each level needs both of its files, because references cross from the
        // scene file to the shared assets.
        for (int level = 0; level < int(kLevels.size()); ++level)
            for (const std::string& file : {LevelFileName(level), LevelSharedAssetsFileName(level)})
                GetPersistentManager().SetPathRedirect(file, folder + "/" + file);
    }
    // Everything read from the build goes, what the references pulled in with it too: game objects
    // first (with their components), then the rest.
    ~BuiltFolder() {
        // The objects go while the manager still exists, and the world starts playing again only
        // after both are gone, so no script runs during the clean-up.
        for (int level = 0; level < int(kLevels.size()); ++level)
            OrvexTest::DestroyObjectsReadFrom({LevelFileName(level), LevelSharedAssetsFileName(level)});
        DestroyPersistentManager();
        SetIsWorldPlaying(m_Playing);
    }
    // A copy would destroy the manager a second time and restore the flag twice.
    BuiltFolder(const BuiltFolder&) = delete;
    BuiltFolder& operator=(const BuiltFolder&) = delete;

    // Turns a place in a file into the instance id the manager gives it. The test compares
    // references by this id, so it can check where one points without loading the target itself.
    static int IDOf(const std::string& file, int pathID) { return GetPersistentManager().IDForPathAndPathID(file, pathID); }
    static Object* Load(const std::string& file, int pathID) { return LoadPersistentObject(IDOf(file, pathID)); }
    // The class id is checked before the cast, so a wrong path id gives a null reference that the
    // test can assert on, not a bad cast.
    template <class T> static ScriptRef<T> Script(const std::string& file, int pathID) {
        Object* object = Load(file, pathID);
        return object != nullptr && object->GetClassID() == kClassMonoBehaviour
                   ? ScriptRef<T>::FromObject(static_cast<MonoBehaviour*>(object)->GetInstance())
                   : nullptr;
    }

private:
    bool m_Playing;
};

// A null reference gives 0, so a lost reference fails its comparison instead of crashing the test.
template <class T> int NativeIDOf(const ScriptRef<T>& object) { return object ? object->GetInstanceID() : 0; }

TEST(SceneBuild, BehavioursAreReadBackWithTheirFieldsAndReferencesAndEachLevelPreloadsItsScripts) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    Placed placed;
    {
        // The build's objects live only in this block. What is checked below therefore comes from
        // the written files, reached through the path ids alone.
        BuildObjects objects;
        ASSERT_TRUE(BuildLevelsDataFolder(data, kLevels, [&](BuildObjectTable& table) { return BuildScenes(objects, table, placed); }));
    }
    for (const char* file : {"mainData", "level0", "sharedassets0.assets", "sharedassets1.assets"})
        EXPECT_TRUE(IsFileCreated(data + "/" + file)) << file;
    EXPECT_FALSE(IsFileCreated(data + "/level1"));

    // Declared after the folder, so it is destroyed first and the files outlast everything that
    // reads them.
    BuiltFolder built(data);
    OrvexTest::LogCapture log;
    const std::string menuFile = LevelFileName(0);
    ScriptRef<Game::TitleTouchMenu> menu = built.Script<Game::TitleTouchMenu>(menuFile, placed.titleMenu);
    ScriptRef<Game::SceneChanger> changer = built.Script<Game::SceneChanger>(menuFile, placed.changer);
    ScriptRef<Game::TouchMenuButton> button = built.Script<Game::TouchMenuButton>(menuFile, placed.button);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(changer);
    ASSERT_TRUE(button);
    EXPECT_EQ(ToUtf8(changer->targetScene), "Next");
    EXPECT_EQ(menu->rayReach, 512);   // the constructor's value, written as it was left
    // The reference must resolve to the camera's place in the same file. The instance ids from the
    // build would be no use here, since the manager hands out its own.
    EXPECT_EQ(NativeIDOf(menu->menuCamera), BuiltFolder::IDOf(menuFile, placed.camera));
    EXPECT_EQ(NativeIDOf(menu->playButton), BuiltFolder::IDOf(menuFile, placed.play));
    ASSERT_TRUE(menu->otherButtons);
    ASSERT_EQ(menu->otherButtons->GetLength(), 2);
    // The slot that was never set reads back as null and does not shorten the array.
    EXPECT_FALSE(menu->otherButtons->Get(0));
    EXPECT_EQ(NativeIDOf(menu->otherButtons->Get(1)), BuiltFolder::IDOf(menuFile, placed.menu));
    EXPECT_EQ(button->pressedColour.g, 0.5f);
    EXPECT_EQ(button->tweenTime, 0.5f);
    GameObject* play = static_cast<GameObject*>(built.Load(menuFile, placed.play));
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(int(play->GetLayer()), Game::Names::kMenuButtonLayer);
    EXPECT_TRUE(built.Script<Game::SceneChanger>(LevelFileName(1), placed.nextChanger));

    // Both levels preload the changer's one script.
    for (int level = 0; level < 2; ++level) {
        // The preload data is expected at path id 1 of each level's shared assets file.
        auto* preload = static_cast<PreloadData*>(built.Load(LevelSharedAssetsFileName(level), 1));
        ASSERT_NE(preload, nullptr);
        int scripts = 0;
        // Counting catches a script listed twice as well as one left out. Level 1's list must
        // point into level 0's shared assets, where the single script asset lies.
        for (const PPtr<Object>& asset : preload->m_Assets)
            scripts += asset.GetInstanceID() == BuiltFolder::IDOf(LevelSharedAssetsFileName(0), placed.script) ? 1 : 0;
        EXPECT_EQ(scripts, 1) << "level " << level;
    }
    // Any message logged since the folder was opened fails the test, so a load that only warns
    // does not pass unnoticed.
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;
}

TEST(SceneBuild, AScenePlacedInALevelTheBuildDoesNotHaveFailsTheBuildWithAnError) {
    OrvexTest::TemporaryFolder folder;
    BuildObjects objects;
    OrvexTest::LogCapture log;
    EXPECT_FALSE(BuildLevelsDataFolder(folder.Join("Data"), kLevels, [&](BuildObjectTable& table) {
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
        // The build has levels 0 and 1 only, so level 3 has nowhere to go. The failure may come
        // from adding the object or from Finish; either one makes the callback return false.
        SceneBuild scene(objects, table, scripts, 3, kExtraScenePathID);
        return scene.AddGameObject("Lost") != nullptr && scene.Finish();
    }));
    EXPECT_TRUE(OrvexTest::Logged(log, "Level 3 has no preload data"));
    // With no levels the build has to stop with its own error, without needing the callback, which
    // is empty here.
    EXPECT_FALSE(BuildLevelsDataFolder(folder.Join("Empty"), {}, {}));
    EXPECT_TRUE(OrvexTest::Logged(log, "A data folder needs at least one level"));
}

}}  // namespace ::ORVEX_FILE_ID
