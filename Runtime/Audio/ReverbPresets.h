// The 27 environment reverb presets shared by reverb zones and the reverb filter.
#pragma once
#include "Platform/AudioKit/AudioKitTypes.h"

constexpr int kReverbPresetCount = 27;

// Row `preset` of the table; null outside 0-26 (a negative preset is no row either).
const AudioKit::ReverbSettings* GetReverbPreset(int preset);
