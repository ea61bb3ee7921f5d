#include "Runtime/Core/Settings/PlayerSettings.h"

#include <algorithm>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/CursorState.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Serialize/TransferNameRegistry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kHotspotMetaFlags = 0x200000;

// Legacy resolution codes, converted on every transfer.
int ConvertTargetResolution(int value) {
    if (value == 2) return 0;
    if (value == 1) return 6;
    return value;
}

PlayerSettingsGraphicsQueries s_Graphics;
bool HasGfxDevice() { return s_Graphics.hasDevice != nullptr && s_Graphics.hasDevice(); }

}}  // namespace ::ORVEX_FILE_ID

void PlayerSettings::CheckConsistency() {
    m_RenderingPath = std::clamp(m_RenderingPath, 0, 2);
    m_ActiveColorSpace = std::clamp(m_ActiveColorSpace, 0, 1);
}

bool PlayerSettings::GetAutoRotationAllowed(int orientation) const {
    switch (orientation) {
        case 0: return allowedAutorotateToPortrait;
        case 1: return allowedAutorotateToPortraitUpsideDown;
        case 2: return allowedAutorotateToLandscapeRight;
        case 3: return allowedAutorotateToLandscapeLeft;
        default: ErrorString("orientation out of range"); return false;
    }
}

void SetPlayerSettingsGraphicsQueries(const PlayerSettingsGraphicsQueries& queries) { ORVEX_FILE_ID::s_Graphics = queries; }

int PlayerSettings::GetValidatedColorSpace() const {
    const PlayerSettingsGraphicsQueries& graphics = ORVEX_FILE_ID::s_Graphics;
    return graphics.srgbTextures != nullptr && graphics.srgbTextures() ? m_ActiveColorSpace : 0;
}

void PlayerSettings::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    if ((awakeMode == kAwakeFromRead || awakeMode == kAwakeFromReadThreaded) && ORVEX_FILE_ID::HasGfxDevice()) ApplyDefaultCursor();
}

void PlayerSettings::ApplyDefaultCursor() {
    Object* texture = ResolveInstanceID(defaultCursor.GetInstanceID());
    if (texture == nullptr || !texture->IsDerivedFrom(kClassTexture2D)) return;
    SetDefaultCursor(texture, cursorHotspot.x, cursorHotspot.y);
}

void PlayerSettings::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassPlayerSettings, kClassGlobalGameManager, "PlayerSettings", sizeof(PlayerSettings),
                          &ProduceObject<PlayerSettings>, false);
}

void PlayerSettings::InitializeClass() {
    CreateTransferNameRegistry();  // kept if start-up already made it
    RegisterRenamedField("PlayerSettings", "defaultWebScreenWidth", "defaultScreenWidthWeb");
    RegisterRenamedField("PlayerSettings", "defaultWebScreenHeight", "defaultScreenHeightWeb");
}

void PlayerSettings::PostInitializeClass() {
    if (PlayerSettings* settings = GetPlayerSettingsPtr()) settings->ApplyDefaultCursor();
}

ORVEX_REGISTER_CLASS_CALLBACKS(PlayerSettings, kClassPlayerSettings, &PlayerSettings::RegisterClass,
                               &PlayerSettings::InitializeClass, &PlayerSettings::PostInitializeClass, nullptr)

template <class TransferFunction>
void PlayerSettings::Transfer(TransferFunction& transfer) {
    using namespace ORVEX_FILE_ID;
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_AndroidProfiler, "AndroidProfiler");
    transfer.Align();
    transfer.Transfer(defaultScreenOrientation, "defaultScreenOrientation");
    transfer.Transfer(targetDevice, "targetDevice");
    transfer.Transfer(targetGlesGraphics, "targetGlesGraphics");
    transfer.Transfer(targetResolution, "targetResolution");
    targetResolution = ConvertTargetResolution(targetResolution);
    transfer.Transfer(accelerometerFrequency, "accelerometerFrequency");
    transfer.Align();
    transfer.Transfer(companyName, "companyName");
    transfer.Transfer(productName, "productName");
    transfer.Transfer(defaultCursor, "defaultCursor");
    transfer.Transfer(cursorHotspot, "cursorHotspot", kHotspotMetaFlags);
    transfer.Transfer(defaultScreenWidth, "defaultScreenWidth");
    transfer.Transfer(defaultScreenHeight, "defaultScreenHeight");
    transfer.Transfer(defaultScreenWidthWeb, "defaultScreenWidthWeb");
    transfer.Transfer(defaultScreenHeightWeb, "defaultScreenHeightWeb");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_MobileRenderingPath, "m_MobileRenderingPath");
    transfer.Transfer(m_ActiveColorSpace, "m_ActiveColorSpace");
    transfer.Transfer(m_MTRendering, "m_MTRendering");
    transfer.Transfer(m_MobileMTRendering, "m_MobileMTRendering");
    transfer.Transfer(m_UseDX11, "m_UseDX11");
    transfer.Transfer(m_Stereoscopic3D, "m_Stereoscopic3D");
    transfer.Align();
    transfer.Transfer(m_IosShowActivityIndicatorOnLoading, "iosShowActivityIndicatorOnLoading");
    transfer.Transfer(m_AndroidShowActivityIndicatorOnLoading, "androidShowActivityIndicatorOnLoading");
    transfer.Transfer(m_DisplayResolutionDialog, "displayResolutionDialog");
    transfer.Transfer(allowedAutorotateToPortrait, "allowedAutorotateToPortrait");
    transfer.Transfer(allowedAutorotateToPortraitUpsideDown, "allowedAutorotateToPortraitUpsideDown");
    transfer.Transfer(allowedAutorotateToLandscapeRight, "allowedAutorotateToLandscapeRight");
    transfer.Transfer(allowedAutorotateToLandscapeLeft, "allowedAutorotateToLandscapeLeft");
    transfer.Transfer(useOSAutorotation, "useOSAutorotation");
    transfer.Transfer(use32BitDisplayBuffer, "use32BitDisplayBuffer");
    transfer.Transfer(use24BitDepthBuffer, "use24BitDepthBuffer");
    transfer.Align();
    transfer.Transfer(m_DefaultIsFullScreen, "defaultIsFullScreen");
    transfer.Transfer(m_DefaultIsNativeResolution, "defaultIsNativeResolution");
    transfer.Transfer(runInBackground, "runInBackground");
    transfer.Transfer(m_CaptureSingleScreen, "captureSingleScreen");
    transfer.Transfer(overrideIPodMusic, "Override IPod Music");
    transfer.Transfer(prepareIOSForRecording, "Prepare IOS For Recording");
    transfer.Transfer(enableHWStatistics, "enableHWStatistics");
    transfer.Transfer(m_UsePlayerLog, "usePlayerLog");
    transfer.Transfer(m_StripPhysics, "stripPhysics");
    transfer.Transfer(m_ForceSingleInstance, "forceSingleInstance");
    transfer.Transfer(m_ResizableWindow, "resizableWindow");
    transfer.Transfer(m_Reserved, "m_Reserved");
    transfer.Transfer(gpuSkinning, "gpuSkinning");
    transfer.Transfer(m_XboxPIXTextureCapture, "xboxPIXTextureCapture");
    transfer.Transfer(m_XboxEnableAvatar, "xboxEnableAvatar");
    transfer.Transfer(m_XboxEnableKinect, "xboxEnableKinect");
    transfer.Transfer(m_XboxEnableKinectAutoTracking, "xboxEnableKinectAutoTracking");
    transfer.Transfer(m_XboxEnableFitness, "xboxEnableFitness");
    transfer.Transfer(m_VisibleInBackground, "visibleInBackground");
    transfer.Align();
    transfer.Transfer(m_MacFullscreenMode, "macFullscreenMode");
    transfer.Transfer(m_D3d9FullscreenMode, "d3d9FullscreenMode");
    transfer.Transfer(m_D3d11ForceExclusiveMode, "d3d11ForceExclusiveMode");
    transfer.Align();
    transfer.Transfer(m_XboxSpeechDB, "xboxSpeechDB");
    transfer.Transfer(m_XboxEnableHeadOrientation, "xboxEnableHeadOrientation");
    transfer.Transfer(m_XboxEnableGuest, "xboxEnableGuest");
    transfer.Align();
    transfer.Transfer(m_VideoMemoryForVertexBuffers, "videoMemoryForVertexBuffers");
    transfer.Transfer(m_SupportedAspectRatios, "m_SupportedAspectRatios");
    transfer.Transfer(iPhoneBundleIdentifier, "iPhoneBundleIdentifier");
    transfer.Transfer(m_MetroEnableIndependentInputSource, "metroEnableIndependentInputSource");
    transfer.Transfer(m_MetroEnableLowLatencyPresentationAPI, "metroEnableLowLatencyPresentationAPI");
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(PlayerSettings)

PlayerSettings* GetPlayerSettingsPtr() {
    return static_cast<PlayerSettings*>(GetManagerPtrFromContext(kPlayerSettingsIndex));
}
PlayerSettings& GetPlayerSettings() { return *GetPlayerSettingsPtr(); }

int GetActiveColorSpace() {
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->GetValidatedColorSpace() : -1;
}
