// The global manager of the player's build-time options: product identity, screen and
// orientation defaults, rendering path and colour space, display-buffer depths and per-platform
// switches. Read once from the global managers; only "runInBackground" changes at run time. Many
// fields serve other platforms but stay in the fixed serialized layout.
#pragma once
#include <cstdint>
#include <string>

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/PPtr.h"

// Names the default cursor's class in its reference ("PPtr<Texture2D>") while the texture class
// lives in a layer above the core.
struct DefaultCursorClass {
    static const char* GetClassStringStatic() { return "Texture2D"; }
};

// The aspect ratios a standalone player offers.
struct AspectRatios {
    bool ratio4x3 = true;
    bool ratio5x4 = true;
    bool ratio16x10 = true;
    bool ratio16x9 = true;
    bool others = true;

    static const char* GetTypeString() { return "AspectRatios"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(ratio4x3, "4:3");
        transfer.Transfer(ratio5x4, "5:4");
        transfer.Transfer(ratio16x10, "16:10");
        transfer.Transfer(ratio16x9, "16:9");
        transfer.Transfer(others, "Others");
        transfer.Align();
    }
};

// The cursor hotspot, serialized as a "Vector2f".
struct CursorHotspot {
    float x = 0.0f;
    float y = 0.0f;

    static const char* GetTypeString() { return "Vector2f"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

class PlayerSettings : public GlobalGameManager {
public:
    explicit PlayerSettings(MemoryLabel label) : GlobalGameManager(label) {}

    // Installs the default cursor once the graphics device exists (modes 1 and 2).
    void FinishLoad(int awakeMode) override;
    // "m_RenderingPath" to 0..2, "m_ActiveColorSpace" to 0..1.
    void CheckConsistency() override;
    int GetClassID() const override { return kClassPlayerSettings; }

    // Orientation 0 portrait, 1 upside down, 2 landscape right, 3 landscape left; anything else is
    // reported and answers false.
    bool GetAutoRotationAllowed(int orientation) const;
    // "m_ActiveColorSpace" where the device supports sRGB formats, else 0.
    int GetValidatedColorSpace() const;
    int GetMobileRenderingPath() const { return m_MobileRenderingPath; }
    // The default cursor texture, with the hotspot, as the default and current cursor; a null
    // reference leaves the cursor as it is.
    void ApplyDefaultCursor();

    int defaultScreenOrientation = 4;
    int targetDevice = 2;
    int targetGlesGraphics = 1;
    int targetResolution = 0;
    int accelerometerFrequency = 60;
    std::string companyName;
    std::string productName;
    PPtr<DefaultCursorClass> defaultCursor;
    CursorHotspot cursorHotspot;
    int defaultScreenWidth = 1024;
    int defaultScreenHeight = 768;
    int defaultScreenWidthWeb = 960;
    int defaultScreenHeightWeb = 600;
    bool allowedAutorotateToPortrait = true;
    bool allowedAutorotateToPortraitUpsideDown = true;
    bool allowedAutorotateToLandscapeRight = true;
    bool allowedAutorotateToLandscapeLeft = true;
    bool useOSAutorotation = true;
    bool use32BitDisplayBuffer = true;
    bool use24BitDepthBuffer = true;
    bool runInBackground = false;
    bool overrideIPodMusic = false;
    bool prepareIOSForRecording = false;
    bool enableHWStatistics = true;
    bool gpuSkinning = false;
    std::string iPhoneBundleIdentifier = "com.Company.ProductName";
    // Never loaded: the page the player was started from, and its source value.
    std::string absoluteURL;
    std::string srcValue;

    int GetRenderingPath() const { return m_RenderingPath; }
    int GetActiveColorSpaceSetting() const { return m_ActiveColorSpace; }
    void SetRenderingPath(int path) { m_RenderingPath = path; }
    void SetActiveColorSpaceSetting(int colorSpace) { m_ActiveColorSpace = colorSpace; }

    static void RegisterClass();
    // Older data named the web screen size fields differently.
    static void InitializeClass();
    // Graphics start-up: the loaded settings' default cursor.
    static void PostInitializeClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(PlayerSettings)

private:
    // The fields only other platforms read: kept for the layout.
    bool m_AndroidProfiler = false;
    int m_RenderingPath = 1;
    int m_MobileRenderingPath = 1;
    int m_ActiveColorSpace = 0;
    bool m_MTRendering = true;
    bool m_MobileMTRendering = false;
    bool m_UseDX11 = true;
    bool m_Stereoscopic3D = false;
    int m_IosShowActivityIndicatorOnLoading = -1;
    int m_AndroidShowActivityIndicatorOnLoading = -1;
    int m_DisplayResolutionDialog = 1;
    bool m_DefaultIsFullScreen = true;
    bool m_DefaultIsNativeResolution = true;
    bool m_CaptureSingleScreen = false;
    bool m_UsePlayerLog = true;
    bool m_StripPhysics = false;
    bool m_ForceSingleInstance = false;
    bool m_ResizableWindow = false;
    bool m_Reserved = false;
    bool m_XboxPIXTextureCapture = false;
    bool m_XboxEnableAvatar = false;
    bool m_XboxEnableKinect = false;
    bool m_XboxEnableKinectAutoTracking = false;
    bool m_XboxEnableFitness = false;
    bool m_VisibleInBackground = false;
    int m_MacFullscreenMode = 2;
    int m_D3d9FullscreenMode = 1;
    bool m_D3d11ForceExclusiveMode = false;
    uint32_t m_XboxSpeechDB = 0;
    bool m_XboxEnableHeadOrientation = false;
    bool m_XboxEnableGuest = false;
    int m_VideoMemoryForVertexBuffers = 0;
    AspectRatios m_SupportedAspectRatios;
    bool m_MetroEnableIndependentInputSource = false;
    bool m_MetroEnableLowLatencyPresentationAPI = false;
};

// Manager 0 of the context, null until the global managers are loaded.
PlayerSettings* GetPlayerSettingsPtr();
PlayerSettings& GetPlayerSettings();
// The colour space the renderers use: -1 without player settings, else the validated one.
int GetActiveColorSpace();

// What the settings ask of the graphics device: whether one exists and whether it has sRGB
// textures. The device layer installs the answers when its library loads; without them there is
// no device.
struct PlayerSettingsGraphicsQueries {
    bool (*hasDevice)() = nullptr;
    bool (*srgbTextures)() = nullptr;
};
void SetPlayerSettingsGraphicsQueries(const PlayerSettingsGraphicsQueries& queries);
