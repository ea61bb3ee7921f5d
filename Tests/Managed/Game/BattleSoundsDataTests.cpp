// The sound manager's generated clips as the data builder makes them: one for every global kind and
// random choice, every enemy sound-set slot and the six music tracks, no two alike; the failure
// track is Ogg Vorbis kept compressed, the rest WAV decoded at load, and the effects are short
// beside the music; the WAV tracks change note without a click, and the busiest moment's sum of
// effects over the music stays below full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// The largest step between neighbouring samples of a mono 16-bit WAV clip, of full scale.
float LargestStep(const AudioClip& clip) {
    const std::vector<uint8_t>& data = clip.GetAudioData();
    int largest = 0;
    int16_t previous = 0;
    for (size_t at = 44; at + 2 <= data.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &data[at], sizeof sample);
        if (at > 44) largest = std::max(largest, std::abs(int(sample) - int(previous)));
        previous = sample;
    }
    return float(largest) / 32768.0f;
}

// The largest sample of a mono 16-bit WAV clip, of full scale.
float Peak(const AudioClip& clip) {
    const std::vector<uint8_t>& data = clip.GetAudioData();
    int largest = 0;
    for (size_t at = 44; at + 2 <= data.size(); at += 2) {
        int16_t sample;
        std::memcpy(&sample, &data[at], sizeof sample);
        largest = std::max(largest, std::abs(int(sample)));
    }
    return float(largest) / 32768.0f;
}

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

// A note that ended above silence jumped to the next note's start: a click at every change.
// The tracks' own waves never step by more than a few hundredths of full scale.
TEST(BattleSoundsData, EveryWaveTrackChangesNoteWithoutAClick) {
    using namespace ORVEX_FILE_ID;
    BuildObjects objects;
    const BattleSounds sounds = MakeBattleSounds(objects);
    ASSERT_FALSE(sounds.All().empty());
    for (int track = 0; track < 6; ++track) {
        const AudioClip& clip = *sounds.musicTracks[track];
        if (clip.GetType() != AudioKit::kTypeWave) continue;
        EXPECT_LT(LargestStep(clip), 0.05f) << clip.GetName();
    }
}

// The shipped battle's busiest moment starts eight effects within two ticks (two hits, a death,
// three first spawns, a coin and a shot) over the music, and the mix peaked at 1.55: a device
// clips that. Even the eight loudest effects at their peaks together, on the pooled sources' 0.7,
// over the loudest track, each panned to the middle (0.707 a side), stay below full scale.
TEST(BattleSoundsData, TheEightLoudestEffectsOverTheLoudestTrackStayBelowFullScale) {
    using namespace ORVEX_FILE_ID;
    constexpr float kEffectSource = 0.7f, kMiddle = 0.70710678f;
    BuildObjects objects;
    const BattleSounds sounds = MakeBattleSounds(objects);
    ASSERT_FALSE(sounds.All().empty());
    std::vector<float> effects;
    float track = 0.0f;
    for (Object* object : sounds.All()) {
        const AudioClip& clip = *static_cast<AudioClip*>(object);
        if (clip.GetType() != AudioKit::kTypeWave) continue;
        if (std::string(clip.GetName()).rfind("MusicTrack", 0) == 0) track = std::max(track, Peak(clip));
        else effects.push_back(Peak(clip));
    }
    ASSERT_GE(effects.size(), 8u);
    std::sort(effects.begin(), effects.end(), std::greater<>());
    float sum = 0.0f;
    for (int i = 0; i < 8; ++i) sum += effects[size_t(i)] * kEffectSource * kMiddle;
    EXPECT_GT(track, 0.0f);
    EXPECT_LT(sum + track * kMiddle, 1.0f) << "effects " << sum << ", music " << track * kMiddle;
}
