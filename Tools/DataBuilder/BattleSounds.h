// The sound manager's clips, generated: a sound for each global kind (a few choices for the two
// random kinds), one for each enemy sound-set slot and the six music tracks, each of its own pitch,
// shape and length, so that no two sound alike. The failure track is Ogg Vorbis, the rest WAV.
#pragma once
#include <vector>

class AudioClip;
class BuildObjects;
class Object;

struct BattleSounds {
    static constexpr int kEnemySlots = 38;

    // Kinds 0, 1, 2, 3, 4, 5, 7 and 9.
    AudioClip* globalKinds[8] = {};
    std::vector<AudioClip*> kind6Choices;
    std::vector<AudioClip*> kind8Choices;
    // Kinds 23 to 27.
    AudioClip* laterKinds[5] = {};
    // In the manager's slot order: set 8, sets 0 and 1, sets 5 and 6 with their own slots, set 7,
    // set 2, sets 3 and 4.
    AudioClip* enemySlots[kEnemySlots] = {};
    // Kinds 28 and 29.
    AudioClip* menuKinds[2] = {};
    AudioClip* musicTracks[6] = {};

    // Every clip, in a fixed order; empty when one could not be made.
    std::vector<Object*> All() const;
};

BattleSounds MakeBattleSounds(BuildObjects& objects);
