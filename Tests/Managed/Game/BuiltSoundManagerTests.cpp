// The sound manager as the game's data folder holds it, made from its prefab as the application
// manager makes it: each kind the menus and managers play sounds once, and each music track
// becomes the music, the short sting once and the rest looping.
#include <gtest/gtest.h>

#include <set>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/BuiltGameFolder.h"
#include "Tests/Runtime/Audio/AudioScene.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// The built sound manager, made from its prefab as the application manager makes it.
class BuiltSoundManagerTest : public OrvexTest::BuiltGameFolderTest {
protected:
    void SetUp() override {
        BuiltGameFolderTest::SetUp();
        Game::SoundManager::instance = nullptr;
        sounds = Game::SoundManager::CreateFromPrefab(LoadPrefab(Names::kSoundManagerPrefab));
        ASSERT_TRUE(Game::IsLive(sounds));
        scene.RunFrame();
    }
    void TearDown() override {
        if (Game::IsLive(sounds)) OrvexEngine::Object::DestroyImmediate(sounds->get_gameObject());
        Game::SoundManager::instance = nullptr;
        scene.RunFrame();
        BuiltGameFolderTest::TearDown();
    }
    // The one-shots started on the effect sources, stopped so that later ones count anew.
    size_t TakeOneShots() {
        size_t count = 0;
        for (int32_t i = 0; sounds->effectSources && i < sounds->effectSources->get_Count(); ++i) {
            count += ScriptingObjectToObject<::AudioSource>(sounds->effectSources->get_Item(i).Object())->GetOneShotCount();
            sounds->effectSources->get_Item(i)->Stop();
        }
        return count;
    }

    OrvexTest::AudioScene audio;
    ScriptRef<Game::SoundManager> sounds;
};

TEST_F(BuiltSoundManagerTest, EachMenuKindPlaysOnceAndEachTrackBecomesTheMusicTheStingOnceTheRestLooping) {
    for (int32_t kind = 24; kind <= 29; ++kind) {
        Game::SoundManager::PlaySound(kind, ""_s);
        EXPECT_EQ(TakeOneShots(), 1u) << kind;
    }
    const Game::SoundManager::Clip tracks[] = {sounds->musicTrack0, sounds->musicTrack1, sounds->musicTrack2,
                                               sounds->musicTrack3, sounds->musicTrack4, sounds->musicTrack5};
    std::set<ScriptObject*> distinct;
    for (int32_t track = 0; track < 6; ++track) {
        SCOPED_TRACE(track);
        ASSERT_TRUE(Game::IsLive(tracks[track]));
        distinct.insert(tracks[track].Object());
        Game::SoundManager::PlayMusic(track, 0.0f);
        for (int frame = 0; frame < 20 && !(Game::IsLive(sounds->musicSource) && sounds->musicSource->get_clip() == tracks[track]); ++frame)
            scene.RunFrame();
        ASSERT_TRUE(Game::IsLive(sounds->musicSource));
        EXPECT_EQ(sounds->musicSource->get_clip(), tracks[track]);
        EXPECT_EQ(ScriptingObjectToObject<::AudioSource>(sounds->musicSource.Object())->GetLoop(), track != 4);
        scene.RunFrame(2);   // the crossfade's last frame
    }
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_LT(tracks[4]->get_length(), tracks[5]->get_length());   // the sting is short
}

}}  // namespace ::ORVEX_FILE_ID
