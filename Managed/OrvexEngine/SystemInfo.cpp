/*
 * Answers each question about the device by forwarding it to an engine internal call, named by the
 * full script name of the getter, and registers the getters so that scripts can reach them. No
 * field or cache is kept here, so each read goes to the engine again. Strings come back as raw
 * object pointers and pass through Adopt to become references, while integers and flags are
 * returned unchanged. The signature handed to ORVEX_ICALL decides how the arguments and the result
 * are passed, so it has to agree with the engine's function.
 */
#include "Managed/OrvexEngine/SystemInfo.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Wraps the raw string pointer of an internal call in a ScriptRef, so that no getter hands a bare
// pointer to its caller. The string getters below all go through it, and a new one should too. It
// sits in the file's own namespace and is not visible to other files.
ScriptRef<ScriptString> Adopt(ScriptString* text) { return ScriptRef<ScriptString>::FromObject(text); }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using ORVEX_FILE_ID::Adopt;

// ORVEX_ICALL yields a callable of the given signature and the second pair of parentheses makes
// the call. Without that pair Adopt would be given the function and not the string.
ScriptRef<ScriptString> SystemInfo::get_operatingSystem() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_operatingSystem", ScriptString*())());
}
ScriptRef<ScriptString> SystemInfo::get_processorType() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_processorType", ScriptString*())());
}
int32_t SystemInfo::get_processorCount() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_processorCount", int32_t())();
}
// The number is passed on exactly as the engine gives it. No unit is converted here, so a change
// of unit on the engine's side would reach scripts directly.
int32_t SystemInfo::get_systemMemorySize() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_systemMemorySize", int32_t())();
}
int32_t SystemInfo::get_graphicsMemorySize() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsMemorySize", int32_t())();
}
ScriptRef<ScriptString> SystemInfo::get_graphicsDeviceName() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsDeviceName", ScriptString*())());
}
ScriptRef<ScriptString> SystemInfo::get_graphicsDeviceVendor() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsDeviceVendor", ScriptString*())());
}
// The identifier crosses as a signed 32-bit integer, so a value with its top bit set reads as
// negative in scripts.
int32_t SystemInfo::get_graphicsDeviceID() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsDeviceID", int32_t())();
}
int32_t SystemInfo::get_graphicsDeviceVendorID() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsDeviceVendorID", int32_t())();
}
ScriptRef<ScriptString> SystemInfo::get_graphicsDeviceVersion() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsDeviceVersion", ScriptString*())());
}
// A plain integer level and not a flag, so scripts compare it with the level they need.
int32_t SystemInfo::get_graphicsShaderLevel() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsShaderLevel", int32_t())();
}
int32_t SystemInfo::get_graphicsPixelFillrate() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_graphicsPixelFillrate", int32_t())();
}
// The flag getters return the engine's bool as it is. None of them derives its answer from
// another, so a script that needs two features has to ask for both.
bool SystemInfo::get_supportsShadows() { return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsShadows", bool())(); }
bool SystemInfo::get_supportsRenderTextures() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsRenderTextures", bool())();
}
bool SystemInfo::get_supportsImageEffects() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsImageEffects", bool())();
}
bool SystemInfo::get_supports3DTextures() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supports3DTextures", bool())();
}
bool SystemInfo::get_supportsComputeShaders() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsComputeShaders", bool())();
}
bool SystemInfo::get_supportsInstancing() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsInstancing", bool())();
}
// A count and not a flag, unlike the supports getters around it.
int32_t SystemInfo::get_supportedRenderTargetCount() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportedRenderTargetCount", int32_t())();
}
// Takes the format as a bare integer and makes no range check of its own, so the ArgumentException
// promised in the header for a bad format has to come out of the internal call. It is the one
// query here with an argument, which is why the signature is bool(int32_t).
bool SystemInfo::SupportsRenderTextureFormat(int32_t format) {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::SupportsRenderTextureFormat", bool(int32_t))(format);
}
// Returned as an integer code, with no C++ enum in between; whoever reads it has to know the
// engine's numbering.
int32_t SystemInfo::get_npotSupport() { return ORVEX_ICALL("OrvexEngine.SystemInfo::get_npotSupport", int32_t())(); }
// The string is handed on unaltered: nothing here shortens it, hashes it or replaces it when it is
// empty.
ScriptRef<ScriptString> SystemInfo::get_deviceUniqueIdentifier() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_deviceUniqueIdentifier", ScriptString*())());
}
ScriptRef<ScriptString> SystemInfo::get_deviceModel() {
    return Adopt(ORVEX_ICALL("OrvexEngine.SystemInfo::get_deviceModel", ScriptString*())());
}
bool SystemInfo::get_supportsAccelerometer() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsAccelerometer", bool())();
}
bool SystemInfo::get_supportsGyroscope() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsGyroscope", bool())();
}
bool SystemInfo::get_supportsLocationService() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsLocationService", bool())();
}
bool SystemInfo::get_supportsVibration() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_supportsVibration", bool())();
}
// An integer code, like the one from get_npotSupport, and not checked against any list of known
// values.
int32_t SystemInfo::get_deviceType() { return ORVEX_ICALL("OrvexEngine.SystemInfo::get_deviceType", int32_t())(); }
int32_t SystemInfo::get_maxTextureSize() {
    return ORVEX_ICALL("OrvexEngine.SystemInfo::get_maxTextureSize", int32_t())();
}

}  // namespace OrvexEngine

// Each property pairs a static getter with kNoAccessor in the setter's place, which makes it
// read-only for scripts. SupportsRenderTextureFormat needs an argument and so is registered as a
// method with a named parameter. The property strings are what scripts see, so they must stay the
// same even if a C++ getter is renamed. A new getter stays out of scripts' reach until it has a
// line here.
ORVEX_REGISTER(OrvexEngine::SystemInfo, kEngineImage, "OrvexEngine", "SystemInfo") {
    c.property("operatingSystem", ORVEX_STATIC_METHOD(Public, get_operatingSystem), kNoAccessor)
     .property("processorType", ORVEX_STATIC_METHOD(Public, get_processorType), kNoAccessor)
     .property("processorCount", ORVEX_STATIC_METHOD(Public, get_processorCount), kNoAccessor)
     .property("systemMemorySize", ORVEX_STATIC_METHOD(Public, get_systemMemorySize), kNoAccessor)
     .property("graphicsMemorySize", ORVEX_STATIC_METHOD(Public, get_graphicsMemorySize), kNoAccessor)
     .property("graphicsDeviceName", ORVEX_STATIC_METHOD(Public, get_graphicsDeviceName), kNoAccessor)
     .property("graphicsDeviceVendor", ORVEX_STATIC_METHOD(Public, get_graphicsDeviceVendor), kNoAccessor)
     .property("graphicsDeviceID", ORVEX_STATIC_METHOD(Public, get_graphicsDeviceID), kNoAccessor)
     .property("graphicsDeviceVendorID", ORVEX_STATIC_METHOD(Public, get_graphicsDeviceVendorID), kNoAccessor)
     .property("graphicsDeviceVersion", ORVEX_STATIC_METHOD(Public, get_graphicsDeviceVersion), kNoAccessor)
     .property("graphicsShaderLevel", ORVEX_STATIC_METHOD(Public, get_graphicsShaderLevel), kNoAccessor)
     .property("graphicsPixelFillrate", ORVEX_STATIC_METHOD(Public, get_graphicsPixelFillrate), kNoAccessor)
     .property("supportsShadows", ORVEX_STATIC_METHOD(Public, get_supportsShadows), kNoAccessor)
     .property("supportsRenderTextures", ORVEX_STATIC_METHOD(Public, get_supportsRenderTextures), kNoAccessor)
     .property("supportsImageEffects", ORVEX_STATIC_METHOD(Public, get_supportsImageEffects), kNoAccessor)
     .property("supports3DTextures", ORVEX_STATIC_METHOD(Public, get_supports3DTextures), kNoAccessor)
     .property("supportsComputeShaders", ORVEX_STATIC_METHOD(Public, get_supportsComputeShaders), kNoAccessor)
     .property("supportsInstancing", ORVEX_STATIC_METHOD(Public, get_supportsInstancing), kNoAccessor)
     .property("supportedRenderTargetCount", ORVEX_STATIC_METHOD(Public, get_supportedRenderTargetCount), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Public, SupportsRenderTextureFormat), {"format"})
     .property("npotSupport", ORVEX_STATIC_METHOD(Public, get_npotSupport), kNoAccessor)
     .property("deviceUniqueIdentifier", ORVEX_STATIC_METHOD(Public, get_deviceUniqueIdentifier), kNoAccessor)
     .property("deviceModel", ORVEX_STATIC_METHOD(Public, get_deviceModel), kNoAccessor)
     .property("supportsAccelerometer", ORVEX_STATIC_METHOD(Public, get_supportsAccelerometer), kNoAccessor)
     .property("supportsGyroscope", ORVEX_STATIC_METHOD(Public, get_supportsGyroscope), kNoAccessor)
     .property("supportsLocationService", ORVEX_STATIC_METHOD(Public, get_supportsLocationService), kNoAccessor)
     .property("supportsVibration", ORVEX_STATIC_METHOD(Public, get_supportsVibration), kNoAccessor)
     .property("deviceType", ORVEX_STATIC_METHOD(Public, get_deviceType), kNoAccessor)
     .property("maxTextureSize", ORVEX_STATIC_METHOD(Public, get_maxTextureSize), kNoAccessor);
}
