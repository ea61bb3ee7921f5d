// The graphics device that the engine's start-up asks the shell for, and the shell's answers to
// the device's other questions (present, memory, device generation, system version).
#pragma once

class GfxDevice;

// Requests the rendering size, makes the main display's context, gives the render manager's
// window rectangle the rendering size and creates the device for the context's API level: the
// OpenGL ES 3.0 device for level 3, the ES 2.0 device for level 2. Null when there is no context.
GfxDevice* ShellCreateGfxDevice();
// Installs the shell's functions as the graphics device's shell services, and the handler of
// the device's context losses.
void InstallShellGfxDeviceServices();
// A lost GL context, as a device can lose it: the main display's context is made again, its
// framebuffers are built anew and the graphics device reloads what it draws with.
void ShellRecoverLostContext();
