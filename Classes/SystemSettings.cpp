#include "Classes/SystemSettings.h"

#include "Classes/DeviceIdentity.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/OrvexAppController.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Settings/PlayerSettings.h"

namespace { namespace ORVEX_FILE_ID {

struct SettingsCache {
    float dpi = -1.0f;
    bool bundleKnown = false;
    std::string bundlePath;
};

SettingsCache s_Cache;

// The main display's size in pixels; the device's main screen before the display exists.
void MainDisplaySize(float& width, float& height) {
    OrvexAppController* controller = OrvexGetAppController();
    if (controller != nullptr && controller->MainDisplay() != nullptr) {
        width = controller->MainDisplay()->screenSize[0];
        height = controller->MainDisplay()->screenSize[1];
        return;
    }
    const DeviceScreen* screen = GetDevice().Model().MainScreen();
    width = screen != nullptr ? screen->bounds.width * screen->scale : 0.0f;
    height = screen != nullptr ? screen->bounds.height * screen->scale : 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

void ResetSystemSettings() { ORVEX_FILE_ID::s_Cache = ORVEX_FILE_ID::SettingsCache(); }

float ScreenDpiFor(const std::string& model, int32_t generation, float screenScale) {
    float dpi = 160.0f;
    if (model.rfind("iPad", 0) == 0) dpi = generation == 15 ? 167.0f : 130.0f;
    return dpi * screenScale;
}

float ScreenDpi() {
    using namespace ORVEX_FILE_ID;
    if (s_Cache.dpi < 0.0f) {
        const DeviceScreen* screen = GetDevice().Model().MainScreen();
        s_Cache.dpi = ScreenDpiFor(DeviceModelString(), DeviceGeneration(), screen != nullptr ? screen->scale : 1.0f);
    }
    return s_Cache.dpi;
}

void TargetRenderingSizeFor(int setting, int32_t generation, float screenWidth, float screenHeight, int& width,
                            int& height) {
    float factor = 1.0f;
    switch (setting) {
        case 3: factor = generation == 8 ? 0.6f : generation == 7 ? 0.5f : 0.75f; break;
        case 4: factor = generation == 8 ? 0.8f : generation == 7 ? 0.75f : 1.0f; break;
        case 5: width = 320; height = 480; return;
        case 6: width = 640; height = 960; return;
        case 7: width = 768; height = 1024; return;
        default: break;
    }
    width = static_cast<int>(screenWidth * factor);
    height = static_cast<int>(screenHeight * factor);
}

void TargetRenderingSize(int& width, int& height) {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    float screenWidth = 0, screenHeight = 0;
    ORVEX_FILE_ID::MainDisplaySize(screenWidth, screenHeight);
    TargetRenderingSizeFor(settings != nullptr ? settings->targetResolution : 0, DeviceGeneration(), screenWidth,
                           screenHeight, width, height);
}

std::string DocumentsFolder() { return DeviceDocumentsFolder(); }
std::string LibraryFolder() { return DeviceLibraryFolder(); }
std::string CachesFolder() { return DeviceCachesFolder(); }

std::string BundlePath() {
    using namespace ORVEX_FILE_ID;
    if (!s_Cache.bundleKnown) {
        s_Cache.bundleKnown = true;
        s_Cache.bundlePath = DeviceBundleFolder();
    }
    return s_Cache.bundlePath;
}
