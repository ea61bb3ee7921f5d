/*
 * Builds a constant table of reverb settings at compile time and hands out pointers into it by
 * index. Row fills in the values that are the same in each preset, so a table line gives only
 * those that vary. GetReverbPreset checks the index and returns the address of the row itself, so
 * callers share one read-only copy that needs no set-up and no release.
 */
#include "Runtime/Audio/ReverbPresets.h"

namespace { namespace ORVEX_FILE_ID {

// Every row has instance 0, room LF 0, decay LF ratio 1, HF reference 5000 and LF reference 250.
constexpr AudioKit::ReverbSettings Row(int environment, float environmentDiffusion, int room, int roomHF, float decay,
                                       float decayHF, int reflections, float reflectionsDelay, int reverb,
                                       float reverbDelay, float modulationTime, float modulationDepth, float diffusion,
                                       float density, uint32_t flags) {
    // The values are matched to the members of ReverbSettings by position alone. Two neighbours of
    // compatible types could be swapped without a compile error, so check this list against the
    // struct whenever either one changes.
    return AudioKit::ReverbSettings{0,     environment,     environmentDiffusion, room,          roomHF,
                                    0,     decay,           decayHF,              1.0f,          reflections,
                                    reflectionsDelay, reverb, reverbDelay,        modulationTime, modulationDepth,
                                    5000.0f, 250.0f,        diffusion,            density,       flags};
}

// The index is the preset number, and the environment in a row is one less: preset 0 holds -1 and
// preset 26 holds 25. Keep the rows in this order, since nothing looks a row up by its
// environment. A missing row would still compile and leave a zeroed entry at the end.
constexpr AudioKit::ReverbSettings kPresets[kReverbPresetCount] = {
    Row(-1, 1, -10000, -10000, 1, 1, -2602, 0.007f, 200, 0.011f, 0.25f, 0, 0, 0, 0x33f),
    Row(0, 1, -1000, -100, 1.49f, 0.83f, -2602, 0.007f, 200, 0.011f, 0.25f, 0, 100, 100, 0x3f),
    Row(1, 1, -1000, -6000, 0.17f, 0.1f, -1204, 0.001f, 207, 0.002f, 0.25f, 0, 100, 100, 0x3f),
    Row(2, 1, -1000, -454, 0.4f, 0.83f, -1646, 0.002f, 53, 0.003f, 0.25f, 0, 100, 100, 0x3f),
    Row(3, 1, -1000, -1200, 1.49f, 0.54f, -370, 0.007f, 1030, 0.011f, 0.25f, 0, 100, 60, 0x3f),
    Row(4, 1, -1000, -6000, 0.5f, 0.1f, -1376, 0.003f, -1104, 0.004f, 0.25f, 0, 100, 100, 0x3f),
    Row(5, 1, -1000, -300, 2.31f, 0.64f, -711, 0.012f, 83, 0.017f, 0.25f, 0, 100, 100, 0x3f),
    Row(6, 1, -1000, -476, 4.32f, 0.59f, -789, 0.02f, -289, 0.03f, 0.25f, 0, 100, 100, 0x3f),
    Row(7, 1, -1000, -500, 3.92f, 0.7f, -1230, 0.02f, -2, 0.029f, 0.25f, 0, 100, 100, 0x3f),
    Row(8, 1, -1000, 0, 2.91f, 1.3f, -602, 0.015f, -302, 0.022f, 0.25f, 0, 100, 100, 0x1f),
    Row(9, 1, -1000, -698, 7.24f, 0.33f, -1166, 0.02f, 16, 0.03f, 0.25f, 0, 100, 100, 0x3f),
    Row(10, 1, -1000, -1000, 10.05f, 0.23f, -602, 0.02f, 198, 0.03f, 0.25f, 0, 100, 100, 0x3f),
    Row(11, 1, -1000, -4000, 0.3f, 0.1f, -1831, 0.002f, -1630, 0.03f, 0.25f, 0, 100, 100, 0x3f),
    Row(12, 1, -1000, -300, 1.49f, 0.59f, -1219, 0.007f, 441, 0.011f, 0.25f, 0, 100, 100, 0x3f),
    Row(13, 1, -1000, -237, 2.7f, 0.79f, -1214, 0.013f, 395, 0.02f, 0.25f, 0, 100, 100, 0x3f),
    Row(14, 0.3f, -1000, -270, 1.49f, 0.86f, -1204, 0.007f, -4, 0.011f, 0.25f, 0, 100, 100, 0x3f),
    Row(15, 0.3f, -1000, -3300, 1.49f, 0.54f, -2560, 0.162f, -229, 0.088f, 0.25f, 0, 79, 100, 0x3f),
    Row(16, 0.5f, -1000, -800, 1.49f, 0.67f, -2273, 0.007f, -1691, 0.011f, 0.25f, 0, 50, 100, 0x3f),
    Row(17, 0.27f, -1000, -2500, 1.49f, 0.21f, -2780, 0.3f, -1434, 0.1f, 0.25f, 0, 27, 100, 0x1f),
    Row(18, 1, -1000, -1000, 1.49f, 0.83f, -10000, 0.061f, 500, 0.025f, 0.25f, 0, 100, 100, 0x3f),
    Row(19, 0.21f, -1000, -2000, 1.49f, 0.5f, -2466, 0.179f, -1926, 0.1f, 0.25f, 0, 21, 100, 0x3f),
    Row(20, 1, -1000, 0, 1.65f, 1.5f, -1363, 0.008f, -1153, 0.012f, 0.25f, 0, 100, 100, 0x1f),
    Row(21, 0.8f, -1000, -1000, 2.81f, 0.14f, 429, 0.014f, 1023, 0.021f, 0.25f, 0, 80, 60, 0x3f),
    Row(22, 1, -1000, -4000, 1.49f, 0.1f, -449, 0.007f, 1700, 0.011f, 1.18f, 0.348f, 100, 100, 0x3f),
    Row(23, 0.5f, -1000, 0, 8.39f, 1.39f, -115, 0.002f, 985, 0.03f, 0.25f, 0, 100, 100, 0x1f),
    Row(24, 0.6f, -1000, -400, 17.23f, 0.56f, -1713, 0.02f, -613, 0.03f, 0.25f, 0.31f, 100, 100, 0x1f),
    Row(25, 0.5f, -1000, -151, 7.56f, 0.91f, -626, 0.02f, 774, 0.03f, 0.25f, 0, 100, 100, 0x1f),
};

}}  // namespace ::ORVEX_FILE_ID

const AudioKit::ReverbSettings* GetReverbPreset(int preset) {
    // Preset 26 gives the last row, while 27 and -1 give null. The table has static storage, so
    // the pointer stays valid for the whole run and must not be freed.
    return preset >= 0 && preset < kReverbPresetCount ? &ORVEX_FILE_ID::kPresets[preset] : nullptr;
}
