// The builder's sounds, loaded back from the data folder as the player loads them, over a kit
// that sends its mix nowhere.
#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// One expected clip. `present` holds the mode bits that must be set; a clip may carry others
// besides.
struct SoundCase {
    const char* name;
    int type;
    uint32_t present;
};

// Builds the folder, sets up an audio manager by hand, then loads each clip and the stored manager
// from their files.
TEST(SampleAudioData, TheSharedAssetsCarryOneSoundOfEachLoadModeAndMainDataTheManager) {
    OrvexTest::TemporaryFolder folder;
    const std::string data = folder.Join("Data");
    ASSERT_TRUE(BuildDataFolder(data));
    EXPECT_TRUE(IsFileCreated(data + "/sharedassets0.assets.resS"));
    SetAudioOutputSettings(AudioOutputSettings());
    // This manager is the test's own, registered and given its kit system before a clip is loaded,
    // because the clips below are expected to hold a sound as soon as they are loaded.
    auto* audio = static_cast<AudioManager*>(Object::Produce(kClassAudioManager, 0, kMemManager, kCreateDefault));
    SetManagerPtrInContext(kAudioManagerIndex, audio);
    audio->Reset();
    audio->FinishLoad(kAwakeFromCode);
    ASSERT_NE(audio->GetKitSystem(), nullptr);
    CreatePersistentManager();
    PersistentManager& persistent = GetPersistentManager();
    persistent.SetPathRedirect("sharedassets0.assets", data + "/sharedassets0.assets");
    persistent.SetPathRedirect("mainData", data + "/mainData");
    // The order matters: it is the order of the clips in the shared assets file, matched by the
    // rising path ID below.
    const SoundCase sounds[] = {
        {"SampleBeep", AudioKit::kTypeWave, AudioKit::kModeOpenMemory},
        {"SampleLoop", AudioKit::kTypeOggVorbis, AudioKit::kModeOpenMemory | AudioKit::kModeStream},
        {"SampleShot", AudioKit::kTypeMpeg, AudioKit::kModeCompressedSample},
        {"SampleTune", AudioKit::kTypeModule, AudioKit::kModeCompressedSample},
        {"SampleMusic", AudioKit::kTypeOggVorbis, AudioKit::kModeStream},
    };
    // The sounds follow the view's mesh and material.
    int pathID = 8;
    // The five sounds take path IDs 8 to 12, so SampleBeep is 8 and SampleMusic is 12. An object
    // added ahead of them in the builder shifts the start.
    for (const SoundCase& sound : sounds) {
        Object* loaded = LoadPersistentObject(persistent.IDForPathAndPathID("sharedassets0.assets", pathID++));
        ASSERT_NE(loaded, nullptr) << sound.name;
        ASSERT_EQ(loaded->GetClassIDFromFlags(), int(kClassAudioClip)) << sound.name;
        auto& clip = static_cast<AudioClip&>(*loaded);
        EXPECT_STREQ(clip.GetName(), sound.name);
        ASSERT_NE(clip.GetSound(), nullptr) << sound.name;
        EXPECT_EQ(clip.GetType(), sound.type) << sound.name;
        EXPECT_EQ(clip.GetSoundMode() & sound.present, sound.present) << sound.name;
        EXPECT_GT(clip.GetLength(), 0.0f) << sound.name;
        // Equality, not a bit test: SampleLoop has the stream bit too but is opened from memory,
        // so it must not name the .resS file. SampleMusic alone is expected to.
        EXPECT_EQ(clip.GetStreamedPath().find(".resS") != std::string::npos, sound.present == AudioKit::kModeStream);
        Object::DestroySingleObject(loaded);
    }
    Object* manager = LoadPersistentObject(persistent.IDForPathAndPathID("mainData", kAudioManagerIndex + 1));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetClassIDFromFlags(), int(kClassAudioManager));
    // If loading put the stored manager into the context, the test's own goes back first;
    // otherwise the context would point at the object destroyed on the next line.
    if (GetManagerPtrFromContext(kAudioManagerIndex) == manager) SetManagerPtrInContext(kAudioManagerIndex, audio);
    Object::DestroySingleObject(manager);
    DestroyPersistentManager();
    // The context is cleared before the manager it points to is destroyed.
    SetManagerPtrInContext(kAudioManagerIndex, nullptr);
    Object::DestroySingleObject(audio);
}

}}  // namespace ::ORVEX_FILE_ID
