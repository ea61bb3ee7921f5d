// The sound manager's generated clips as the data builder makes them: one for every global kind and
// random choice, every enemy sound-set slot and the six music tracks, no two alike; the failure
// track is Ogg Vorbis kept compressed, the rest WAV decoded at load, and the effects are short
// beside the music.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Audio/AudioClip.h"
#include "Tools/DataBuilder/BattleSounds.h"
#include "Tools/DataBuilder/BuildObjects.h"

namespace { namespace ORVEX_FILE_ID {

// Seconds of a mono 16-bit WAV clip at 44.1 kHz, from its data size.
float WaveSeconds(const AudioClip& clip) { return float(clip.GetAudioData().size() - 44) / (2.0f * 44100.0f); }

}}  // namespace ::ORVEX_FILE_ID

TEST(BattleSoundsData, EveryKindSlotAndTrackHasAClipOfItsOwnAndOnlyTheFailureTrackIsOgg) {
    using namespace ORVEX_FILE_ID;
    BuildObjects objects;
    const BattleSounds sounds = MakeBattleSounds(objects);
    const std::vector<Object*> all = sounds.All();
    // 8 + 5 + 2 single kinds, 3 and 2 random choices, the enemy slots and six tracks.
    ASSERT_EQ(all.size(), size_t(15 + 5 + BattleSounds::kEnemySlots + 6));
    std::set<std::string> names;
    std::set<std::vector<uint8_t>> contents;
    for (Object* object : all) {
        ASSERT_EQ(object->GetClassID(), kClassAudioClip);
        const AudioClip& clip = *static_cast<AudioClip*>(object);
        EXPECT_TRUE(names.insert(clip.GetName()).second) << clip.GetName();
        EXPECT_TRUE(contents.insert(clip.GetAudioData()).second) << clip.GetName() << " sounds like another";
    }
    for (int track = 0; track < 6; ++track) {
        const AudioClip& clip = *sounds.musicTracks[track];
        if (track == 4) {
            EXPECT_EQ(clip.GetType(), AudioKit::kTypeOggVorbis);
            EXPECT_EQ(clip.GetLoadMode(), AudioClip::kCompressedInMemory);
        } else {
            EXPECT_EQ(clip.GetType(), AudioKit::kTypeWave) << clip.GetName();
            EXPECT_GT(WaveSeconds(clip), 2.0f) << clip.GetName();
        }
    }
    for (Object* object : all) {
        const AudioClip& clip = *static_cast<AudioClip*>(object);
        if (std::string(clip.GetName()).rfind("MusicTrack", 0) == 0) continue;
        EXPECT_EQ(clip.GetType(), AudioKit::kTypeWave) << clip.GetName();
        EXPECT_EQ(clip.GetLoadMode(), AudioClip::kDecompressOnLoad) << clip.GetName();
        EXPECT_LT(WaveSeconds(clip), 0.5f) << clip.GetName();
    }
}
