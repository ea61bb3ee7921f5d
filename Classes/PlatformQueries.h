// Small platform functions the engine calls without knowing the platform: the time base,
// processor count, system-version test, device questions, the idle timer and MD5.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Monotonic seconds since the first call, read from the device layer's clock (the virtual
// clock in headless runs, so tests drive it by advancing refreshes).
double GetTimeSinceStartup();
// Forgets the start tick and the cached answers: the next call of GetTimeSinceStartup counts
// from 0 again (start-up and tests).
void ResetPlatformQueries();

int QueryProcessorCount();
int GetProcessorCount();
// Gives the engine's core the queries it needs from the device (the job scheduler's processor
// count); the shell runs it before the runtime starts.
void InstallPlatformQueries();
// The running architecture's description ("x86_64"), or "UNKNOWN".
std::string GetProcessorTypeString();
// "<system name> <system version>".
std::string GetOperatingSystemString();
// Physical memory in megabytes, computed once (a failed query answers 0 and is tried again on
// the next call). Without the page count, the memory statistics' total, kept to 16 bits.
int GetPhysicalMemoryMB();
// True when the system version compares numerically at or above `minVersion` and below
// `maxVersion` (runs of digits compare as numbers: 4.10 is above 4.9). A null bound is open.
bool IsSystemVersionInRange(const char* minVersion, const char* maxVersion);
// The numeric comparison used above: <0, 0 or >0.
int CompareVersionStrings(const std::string& a, const std::string& b);

// True when the hardware model string begins with "iPhone"; computed once.
bool IsIPhoneDevice();
std::string GetDeviceModelString();
std::string GetDeviceUniqueIdentifierString();
std::string GetSystemNameString();
std::string GetSystemVersionString();
int GetDeviceGenerationCode();

// True when the application's idle timer is not disabled.
bool GetScreenCanDarken();
void SetScreenCanDarken(bool canDarken);

// The MD5 digest (RFC 1321) of `length` bytes into `digest`; always true.
bool ComputeMD5(const void* data, size_t length, uint8_t digest[16]);
