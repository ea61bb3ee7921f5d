// The native plugin entries that managed code calls by name, registered in their groups'
// order by RegisterStaticModules. Strings are UTF-8; a returned string is a copy made with
// the C allocator, which the caller frees.
#pragma once

// The maker SDK's entries ("_ShowNotice", "_OpenWebView", "_GetLaunchArguments",
// "_GetPushIdentifier", "_IsNetworkReachable", "_GetDeviceIdentifier"); the shell defines them.
void BrindlecapShowNotice(const char* title, const char* message);
void BrindlecapOpenWebView(const char* url);
char* BrindlecapGetLaunchArguments();
char* BrindlecapGetPushIdentifier();
bool BrindlecapIsNetworkReachable();
char* BrindlecapGetDeviceIdentifier();

void RegisterNativePluginEntries();
