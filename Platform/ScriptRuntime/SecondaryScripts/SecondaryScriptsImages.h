// The images of the second script language's runtime: its compiler support (the generators) and
// its runtime services (the growable array, for-each, coercion and late binding).
#pragma once

namespace SecondaryScripts {
inline constexpr const char* kSupportImage = "SecondaryScriptsSupport";
inline constexpr const char* kSupportAssembly = "SecondaryScriptsSupport.dll";
inline constexpr const char* kRuntimeImage = "SecondaryScriptsRuntime";
inline constexpr const char* kRuntimeAssembly = "SecondaryScriptsRuntime.dll";
}  // namespace SecondaryScripts
