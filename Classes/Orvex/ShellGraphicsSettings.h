// The player and quality settings that the shell's surfaces follow, with the defaults that hold
// before the global managers are loaded (32-bit colour, 24-bit depth, no anti-aliasing).
#pragma once

bool ShellUse32BitColor();
bool ShellUse24BitDepth();
bool ShellUseAnimatedAutorotation();
// The current quality level's anti-aliasing value clamped to 0..4 (0 without quality settings).
int ShellMSAASampleCount();
