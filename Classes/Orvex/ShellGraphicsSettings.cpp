#include "Classes/Orvex/ShellGraphicsSettings.h"

namespace { namespace ORVEX_FILE_ID {

ShellGraphicsSettings s_Settings;

}}  // namespace ::ORVEX_FILE_ID

void SetShellGraphicsSettings(const ShellGraphicsSettings& settings) { ORVEX_FILE_ID::s_Settings = settings; }
const ShellGraphicsSettings& GetShellGraphicsSettings() { return ORVEX_FILE_ID::s_Settings; }

bool ShellUse32BitColor() { return ORVEX_FILE_ID::s_Settings.use32BitDisplayBuffer; }
bool ShellUse24BitDepth() { return ORVEX_FILE_ID::s_Settings.use24BitDepthBuffer; }
bool ShellUseAnimatedAutorotation() { return ORVEX_FILE_ID::s_Settings.animatedAutorotation; }

int ShellMSAASampleCount() {
    const int samples = ORVEX_FILE_ID::s_Settings.antiAliasing;
    return samples < 0 ? 0 : (samples > 4 ? 4 : samples);
}
