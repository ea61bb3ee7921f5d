// Program kinds: which program texts the running device can use. Only GLSL ES texts ("!!GLES"
// for the 2.0 device, "!!GLES3" for the 3.0 device) are built; every other known kind is refused.
#pragma once

// By the running device's renderer kind.
bool CheckGpuProgramUsable(const char* text);
// For a given renderer kind (4 accepts every text).
bool CheckGpuProgramUsable(const char* text, int renderer);
