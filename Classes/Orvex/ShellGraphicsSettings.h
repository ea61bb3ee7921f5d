// The player and quality settings that the shell's surfaces follow. The engine's start-up
// fills them from its settings managers; until then they keep the defaults below.
#pragma once

struct ShellGraphicsSettings {
    bool use32BitDisplayBuffer = true;
    bool use24BitDepthBuffer = true;
    bool animatedAutorotation = false;
    int antiAliasing = 0;  // the quality level's sample value
};

void SetShellGraphicsSettings(const ShellGraphicsSettings& settings);
const ShellGraphicsSettings& GetShellGraphicsSettings();

bool ShellUse32BitColor();
bool ShellUse24BitDepth();
bool ShellUseAnimatedAutorotation();
// The anti-aliasing value clamped to 0..4.
int ShellMSAASampleCount();
