// Start and end of the script runtime: the one root domain "Orvex Root Domain".
#pragma once
#include <string>
#include <vector>

// Prints the paths, creates the root domain (which resolves the internal calls and attaches the
// calling thread as the main one) and installs the engine's services. False when the domain
// cannot be created.
bool InitializeMonoFromMain(const std::vector<std::string>& monoPaths, const std::string& configPath);
void CleanupMono();
// The device's preferred language, which gives the runtime its current culture. The shell sets
// it before the domain is created; "en" until then.
void SetManagedRuntimeLanguage(const std::string& language);
// Installs in the runtime the answer to whether an assembly file is a platform assembly: its
// directory is one of the paths given at start-up. Each answer prints a line.
void InstallPlatformAssemblyQuery();
// The directory test itself, with backslashes taken as slashes.
bool IsPlatformAssemblyPath(const std::string& path);
