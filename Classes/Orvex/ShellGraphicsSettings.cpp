/*
 * Reads the settings through pointers that may still be null, so that surfaces can be built before
 * the settings exist.
 */
#include "Classes/Orvex/ShellGraphicsSettings.h"

#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"

bool ShellUse32BitColor() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings ? settings->use32BitDisplayBuffer : true;
}

bool ShellUse24BitDepth() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings ? settings->use24BitDepthBuffer : true;
}

bool ShellUseAnimatedAutorotation() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings && settings->useOSAutorotation;
}

int ShellMSAASampleCount() {
    const QualitySettings* quality = GetQualitySettingsPtr();
    const int samples = quality ? quality->GetCurrent().antiAliasing : 0;
    // Values outside the range move to its nearer end: 8 gives 4, -1 gives 0, and 3 stays 3.
    return samples < 0 ? 0 : (samples > 4 ? 4 : samples);
}
