// Internal calls of the managed SystemInfo class: the device, its system and its graphics
// capabilities.
#include "Classes/MotionSensors.h"
#include "Classes/PlatformQueries.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kLastRenderTextureFormat = 20;
constexpr int32_t kHandheldDeviceType = 1;

// A returned object stays valid until the managed caller, which adopts it, returns.
ScriptString* Text(const std::string& text) { return CreateScriptingStringFromStdString(text).Get(); }

}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::Text;

ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_operatingSystem", ScriptString*, ()) { return Text(GetOperatingSystemString()); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_processorType", ScriptString*, ()) { return Text(GetProcessorTypeString()); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_processorCount", int32_t, ()) { return GetProcessorCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_systemMemorySize", int32_t, ()) { return GetPhysicalMemoryMB(); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsMemorySize", int32_t, ()) {
    return static_cast<int32_t>(gGraphicsCaps.estimatedVideoMemoryMB);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsDeviceName", ScriptString*, ()) { return Text(gGraphicsCaps.glRenderer); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsDeviceVendor", ScriptString*, ()) { return Text(gGraphicsCaps.glVendor); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsDeviceID", int32_t, ()) {
    return static_cast<int32_t>(gGraphicsCaps.deviceId);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsDeviceVendorID", int32_t, ()) {
    return static_cast<int32_t>(gGraphicsCaps.vendorId);
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsDeviceVersion", ScriptString*, ()) { return Text(gGraphicsCaps.glVersion); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsShaderLevel", int32_t, ()) { return gGraphicsCaps.shaderLevel; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_graphicsPixelFillrate", int32_t, ()) { return -1; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsShadows", bool, ()) {
    return RenderTexture::IsEnabled() && gGraphicsCaps.renderableFormats[kRTFormatDepth] && gGraphicsCaps.shadowSamplers;
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsRenderTextures", bool, ()) { return RenderTexture::IsEnabled(); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsImageEffects", bool, ()) {
    return RenderTexture::IsEnabled() && gGraphicsCaps.shaderLevel > 0;
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supports3DTextures", bool, ()) { return gGraphicsCaps.has3DTextures; }
// The GLES devices run neither compute shaders nor instanced draws.
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsComputeShaders", bool, ()) { return false; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsInstancing", bool, ()) { return false; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportedRenderTargetCount", int32_t, ()) {
    return RenderTexture::IsEnabled() ? gGraphicsCaps.renderTargetLimit : 0;
}
// A negative format reads as a very large one.
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::SupportsRenderTextureFormat", bool, (int32_t format)) {
    const uint32_t index = static_cast<uint32_t>(format);
    if (index > ORVEX_FILE_ID::kLastRenderTextureFormat)
        RaiseArgumentException("Failed SupportsRenderTextureFormat; format is not a valid RenderTextureFormat");
    return RenderTexture::IsEnabled() && gGraphicsCaps.renderableFormats[index];
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_npotSupport", int32_t, ()) { return gGraphicsCaps.npotTextures; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_deviceUniqueIdentifier", ScriptString*, ()) {
    return Text(GetDeviceUniqueIdentifierString());
}
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_deviceModel", ScriptString*, ()) { return Text(GetDeviceModelString()); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsAccelerometer", bool, ()) { return true; }
// Until the motion sensors report a gyroscope, none is available.
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsGyroscope", bool, ()) { return IsGyroAvailable(); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsLocationService", bool, ()) { return true; }
// Of the devices, only the phones vibrate.
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_supportsVibration", bool, ()) { return IsIPhoneDevice(); }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_deviceType", int32_t, ()) { return ORVEX_FILE_ID::kHandheldDeviceType; }
ORVEX_INTERNAL_CALL("OrvexEngine.SystemInfo::get_maxTextureSize", int32_t, ()) { return gGraphicsCaps.textureSizeLimit; }
