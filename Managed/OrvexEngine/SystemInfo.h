// What scripts can ask about the device, its system and its graphics.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {

// Static members only and no fields: an instance would hold nothing, and each getter asks the
// engine through an internal call.
class SystemInfo final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SystemInfo);
public:
    // String getters return a ScriptRef, which the source file builds from the raw pointer the
    // engine gives back.
    static ScriptRef<ScriptString> get_operatingSystem();
    static ScriptRef<ScriptString> get_processorType();
    static int32_t get_processorCount();
    static int32_t get_systemMemorySize();
    static int32_t get_graphicsMemorySize();
    static ScriptRef<ScriptString> get_graphicsDeviceName();
    static ScriptRef<ScriptString> get_graphicsDeviceVendor();
    // The two identifiers are numbers; the matching names come from get_graphicsDeviceName and
    // get_graphicsDeviceVendor.
    static int32_t get_graphicsDeviceID();
    static int32_t get_graphicsDeviceVendorID();
    static ScriptRef<ScriptString> get_graphicsDeviceVersion();
    static int32_t get_graphicsShaderLevel();
    static int32_t get_graphicsPixelFillrate();
    static bool get_supportsShadows();
    static bool get_supportsRenderTextures();
    static bool get_supportsImageEffects();
    static bool get_supports3DTextures();
    static bool get_supportsComputeShaders();
    static bool get_supportsInstancing();
    static int32_t get_supportedRenderTargetCount();
    // A format above 20, or a negative one, raises ArgumentException.
    static bool SupportsRenderTextureFormat(int32_t format);
    // An integer code and not a yes or no, so testing it as a flag loses information.
    static int32_t get_npotSupport();
    static ScriptRef<ScriptString> get_deviceUniqueIdentifier();
    static ScriptRef<ScriptString> get_deviceModel();
    static bool get_supportsAccelerometer();
    static bool get_supportsGyroscope();
    static bool get_supportsLocationService();
    static bool get_supportsVibration();
    // Also a bare integer code, passed on without a check.
    static int32_t get_deviceType();
    static int32_t get_maxTextureSize();
};

}  // namespace OrvexEngine
