// What the graphics device asks of the application shell. The shell sits above the device, so it
// installs these at start-up; until then device creation fails and the queries answer "unknown".
#pragma once

class GfxDevice;

struct GfxDeviceShellServices {
    GfxDevice* (*createGraphicsDevice)() = nullptr;  // makes the context and the device
    void (*presentGLSurface)() = nullptr;
    int (*getPhysicalMemoryMB)() = nullptr;          // 0 when unknown
    int (*deviceGeneration)() = nullptr;
    bool (*isSystemVersionInRange)(const char* low, const char* high) = nullptr;
};

void SetGfxDeviceShellServices(const GfxDeviceShellServices& services);
const GfxDeviceShellServices& GetGfxDeviceShellServices();

// The installed services, or their neutral answers.
int ShellPhysicalMemoryMB();
int ShellDeviceGeneration();
bool ShellIsSystemVersionInRange(const char* low, const char* high);
void ShellPresentGLSurface();
