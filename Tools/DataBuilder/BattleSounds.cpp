#include "Tools/DataBuilder/BattleSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "Runtime/Audio/AudioClip.h"
#include "Tools/DataBuilder/SampleAudio.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kTwoPi = 6.2831853f;
constexpr float kRate = float(kSampleAudioRate);
// The music track that plays once, on a failed level.
constexpr int kFailureTrack = 4;
// The peak levels of an effect and of a note, of full scale. A battle's busiest moment starts
// eight effects within two ticks over the music (hits, a death, first spawns, a coin and a shot,
// on sources at 0.7): at these levels even that sum stays below full scale, so no device clips it.
constexpr float kEffectLevel = 0.2f;
constexpr float kMusicLevel = 0.15f;

enum class Shape { Sine, Square, Rasp };

// An effect is a tone swept from its start pitch to its end pitch over its length, fading out.
struct Effect {
    float startHz;
    float endHz;
    float seconds;
    Shape shape;
};

// Deterministic noise for the rasping effects.
struct Noise {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

std::vector<float> Render(const Effect& effect, uint32_t seed) {
    const int frames = int(effect.seconds * kRate);
    std::vector<float> samples(static_cast<size_t>(frames));
    Noise noise{seed};
    float phase = 0.0f;
    for (int i = 0; i < frames; ++i) {
        const float t = float(i) / float(frames);
        phase += kTwoPi * (effect.startHz + (effect.endHz - effect.startHz) * t) / kRate;
        if (phase > kTwoPi) phase -= kTwoPi;
        float wave = std::sin(phase);
        if (effect.shape == Shape::Square) wave = wave >= 0.0f ? 0.6f : -0.6f;
        if (effect.shape == Shape::Rasp) wave = 0.6f * wave + 0.4f * noise.Next();
        // A short rise keeps the start from clicking.
        const float rise = std::fmin(1.0f, float(i) / 64.0f);
        samples[size_t(i)] = kEffectLevel * rise * (1.0f - t) * wave;
    }
    return samples;
}

// The index-th effect of the set: a semitone above the one before, so that every effect has its
// own pitch; the shape, length and sweep vary with it.
Effect EffectAt(int index, float sweep) {
    const float start = 140.0f * std::pow(2.0f, float(index) / 12.0f);
    return {start, start * sweep, 0.08f + 0.04f * float(index % 5), Shape(index % 3)};
}

// A melody of pentatonic steps above the track's root; each note has a second harmonic and fades.
std::vector<float> RenderTrack(int track) {
    static const int kSteps[] = {0, 2, 4, 7, 9, 12};
    static const float kRoots[] = {220.0f, 196.0f, 247.0f, 175.0f, 165.0f, 262.0f};
    const bool once = track == kFailureTrack;
    const int notes = once ? 6 : 16;
    const float noteSeconds = once ? 0.45f : 0.22f + 0.03f * float(track);
    const int noteFrames = int(noteSeconds * kRate);
    std::vector<float> samples(static_cast<size_t>(notes * noteFrames));
    for (int n = 0; n < notes; ++n) {
        // The failure track falls through the scale; the others wander it, each in its own order.
        const int step = once ? kSteps[5 - n] : kSteps[(n * (track + 2) + track) % 6];
        const float hz = kRoots[track] * std::pow(2.0f, float(step) / 12.0f);
        for (int i = 0; i < noteFrames; ++i) {
            const float t = float(i) / kRate;
            // A short rise and fall at the note's ends keep the change of note from clicking.
            const float edges = std::fmin(1.0f, float(std::min(i, noteFrames - i)) / 256.0f);
            const float envelope = edges * (1.0f - 0.7f * float(i) / float(noteFrames));
            const float wave = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(2.0f * kTwoPi * hz * t);
            samples[size_t(n * noteFrames + i)] = kMusicLevel * envelope * wave;
        }
    }
    return samples;
}

// The next effect of the set as a clip.
AudioClip* MakeEffect(BuildObjects& objects, const std::string& name, float sweep, int& next) {
    const int index = next++;
    return MakeWaveClip(objects, name.c_str(), Render(EffectAt(index, sweep), uint32_t(index) + 1u));
}

// A group's clips, named by the group and their slot.
bool MakeEffects(BuildObjects& objects, const std::string& group, int count, float sweep, int& next, AudioClip** out) {
    for (int i = 0; i < count; ++i)
        if ((out[i] = MakeEffect(objects, group + "-" + std::to_string(i), sweep, next)) == nullptr) return false;
    return true;
}

// The enemy sets' slot groups in the manager's order, with how many slots each has.
struct SlotGroup {
    const char* name;
    int slots;
};
constexpr SlotGroup kSlotGroups[] = {{"8", 7}, {"01", 3}, {"56", 4}, {"5", 1}, {"6", 1}, {"7", 7}, {"2", 8}, {"34", 7}};

constexpr int SlotCount() {
    int count = 0;
    for (const SlotGroup& group : kSlotGroups) count += group.slots;
    return count;
}
static_assert(SlotCount() == BattleSounds::kEnemySlots);

}}  // namespace ::ORVEX_FILE_ID

std::vector<Object*> BattleSounds::All() const {
    std::vector<Object*> all;
    auto add = [&all](AudioClip* const* clips, size_t count) { all.insert(all.end(), clips, clips + count); };
    add(globalKinds, std::size(globalKinds));
    add(kind6Choices.data(), kind6Choices.size());
    add(kind8Choices.data(), kind8Choices.size());
    add(laterKinds, std::size(laterKinds));
    add(enemySlots, std::size(enemySlots));
    add(menuKinds, std::size(menuKinds));
    add(musicTracks, std::size(musicTracks));
    for (Object* clip : all)
        if (clip == nullptr) return {};
    return all;
}

BattleSounds MakeBattleSounds(BuildObjects& objects) {
    using namespace ORVEX_FILE_ID;
    BattleSounds sounds;
    // The player's and the game's sounds rise; the enemies' fall.
    constexpr float kRise = 1.5f, kFall = 0.5f;
    auto kindName = [](int kind) { return "SoundKind" + std::to_string(kind); };
    int next = 0;
    static const int kGlobalKinds[] = {0, 1, 2, 3, 4, 5, 7, 9};
    for (int i = 0; i < 8; ++i)
        if ((sounds.globalKinds[i] = MakeEffect(objects, kindName(kGlobalKinds[i]), kRise, next)) == nullptr) return {};
    sounds.kind6Choices.assign(3, nullptr);
    sounds.kind8Choices.assign(2, nullptr);
    if (!MakeEffects(objects, kindName(6), 3, kRise, next, sounds.kind6Choices.data()) ||
        !MakeEffects(objects, kindName(8), 2, kRise, next, sounds.kind8Choices.data()))
        return {};
    for (int i = 0; i < 5; ++i)
        if ((sounds.laterKinds[i] = MakeEffect(objects, kindName(23 + i), kRise, next)) == nullptr) return {};
    int slot = 0;
    for (const SlotGroup& group : kSlotGroups) {
        if (!MakeEffects(objects, std::string("EnemySound") + group.name, group.slots, kFall, next, &sounds.enemySlots[slot]))
            return {};
        slot += group.slots;
    }
    for (int i = 0; i < 2; ++i)
        if ((sounds.menuKinds[i] = MakeEffect(objects, kindName(28 + i), kRise, next)) == nullptr) return {};
    for (int track = 0; track < 6; ++track) {
        const std::string name = "MusicTrack" + std::to_string(track);
        const std::vector<float> samples = RenderTrack(track);
        sounds.musicTracks[track] = track == kFailureTrack ? MakeOggClip(objects, name.c_str(), samples)
                                                           : MakeWaveClip(objects, name.c_str(), samples);
        if (sounds.musicTracks[track] == nullptr) return {};
    }
    return sounds;
}
