// The graphics device that the engine's start-up asks the shell for, and the shell's answers to
// the device's other questions (present, memory, device generation, system version).
#pragma once

class GfxDevice;

// Requests the rendering size, makes the main display's context and creates the device for its
// API level (the OpenGL ES 2.0 device serves levels 2 and 3). Null when there is no context.
GfxDevice* ShellCreateGfxDevice();
// Installs the shell's functions as the graphics device's shell services.
void InstallShellGfxDeviceServices();
