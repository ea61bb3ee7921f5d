/*
 * Starts the whole player inside the calling process and then advances it one device tick per
 * call. Start-up runs in a fixed order: the inputs are parsed, the headless device is started,
 * folders and settings are put in place, the runtime is initialised, modules are registered, and
 * only then is the application launched. The steps change process-wide state and are not undone on
 * failure, so a false result leaves the earlier ones in effect.
 */
#include "Tests/Support/InProcessPlayer.h"

#include <utility>
#include <vector>

#include "Classes/DeviceIdentity.h"
#include "Classes/OrvexAppController.h"
#include "Classes/DeviceInputBridge.h"
#include "Classes/Orvex/DisplayManager.h"
#include "Classes/PlayerMain.h"
#include "Classes/ShellEngine.h"
#include "Libraries/RegisterStaticModules.h"
#include "Managed/ManagedLibrary.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/DeviceFolders.h"
#include "Platform/Device/DeviceProfile.h"
#include "Platform/Device/EventScript.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/UserDefaults.h"
#include "Runtime/Animator/AnimatorModule.h"
#include "Runtime/Audio/AudioModule.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/EngineLibrary.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

// The default device's system offers ES 2.0 only; one system version up also offers ES 3.0.
DeviceProfile PlayerDevice(int gles) {
    DeviceProfile profile;
    // Any value other than 3 keeps the default profile, and so ES 2.0.
    if (gles == 3) profile.osVersion = "7.0";
    return profile;
}

// The device's home; unlike what the engine holds to the end, it goes at exit.
const std::string& PlayerHome() {
    static const OrvexTest::TemporaryFolder home;
    return home.Path();
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

bool StartPlayerInProcess(OrvexAppController& controller, const std::string& dataFolder, const std::string& fontsFolder, int gles,
                          const std::string& events) {
    using namespace ORVEX_FILE_ID;
    // Keeps both libraries linked, with every class and call they register.
    if (OrvexEngineAnchor() == 0 || OrvexManagedAnchor() == 0) return false;
    AudioOutputSettings audio;
    std::vector<DeviceEvent> input;
    // Both texts are parsed before the device is touched, so malformed events fail the start
    // without side effects on it.
    if (!ParseAudioOutputSettings("none", audio) || !ParseEventScript(events, input)) return false;
    SetAudioOutputSettings(audio);
    HeadlessDevice& device = GetDevice();
    device.Start(PlayerDevice(gles), true, 0, 0);
    SetSubstanceLockstep(true);
    InstallDeviceGUIDGenerator();
    // The shell's limit has to agree with the system version chosen in PlayerDevice, as both
    // decide which ES level is used.
    SetShellMaxGLESLevel(gles);
    const std::string& home = PlayerHome();
    if (!CreateDeviceFolder(home) || !CreateDeviceFolder(PathJoin(home, "Documents"))) return false;
    SetDeviceHomeFolder(home);
    // The bundle is the data folder's parent: for "/build/Game/Data" it is "/build/Game".
    SetDeviceBundleFolder(DeleteLastPathNameComponent(dataFolder), dataFolder);
    ResetDeviceIdentity(DeviceLibraryFolder());
    OpenStandardUserDefaults();
    SetPlayerSystemFontsFolder(fontsFolder.c_str());
    InitializeShellEnvironment();
    // The runtime keeps the command line for the whole run.
    static const char* argv[] = {"InProcessPlayer", nullptr};
    if (ShellInitRuntime(1, argv) != 1) return false;
    RegisterStaticModules();
    RegisterPhysicsModule();
    RegisterAudioModule();
    RegisterAnimatorModule();
    // Delegate, scripted events and input handler are all in place before Launch, so nothing from
    // the first frame on is missed.
    device.SetDelegate(&controller);
    device.SetEvents(EventScript(std::move(input)));
    device.SetInputHandler(&HandleDeviceInputEvent);
    device.Launch();
    return true;
}

void PlayPlayerFrame() {
    // Looked up again on each frame because the main view can still be null early on; input is
    // pointed at it before the tick runs.
    if (DeviceView* view = OrvexGetMainView()) SetDeviceInputView(view);
    GetDevice().Tick();
}

}  // namespace OrvexTest
