/*
 * Answers identity questions from the device profile and keeps the computed answers in one
 * file-wide cache. The vendor identifier comes from that cache, else from a file in the library
 * folder, else from a newly generated UUID that is then stored. ResetDeviceIdentity has to name
 * the folder first; without one the identifier lives only in memory.
 */
#include "Classes/DeviceIdentity.h"

#include "Classes/DeviceGeneration.h"
#include "Classes/SystemLanguage.h"
#include "Platform/Device/DeviceClock.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"

const char* const kDeviceIdentifierFileName = "DeviceIdentifier";

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kUUIDLength = 36;

struct IdentityCache {
    std::string libraryFolder;
    std::string vendorIdentifier;
    // Zero doubles as "not computed", so an unknown model is looked up again on each call.
    int32_t generation = 0;   // only non-zero codes are kept
    int32_t language = -1;
};

IdentityCache s_Cache;

bool IsDash(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

bool IsUUIDString(const std::string& text) {
    if (text.size() != kUUIDLength) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Lower-case digits are refused, matching the upper-case form NewUUIDString writes.
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (IsDash(i) ? c != '-' : !hex) return false;
    }
    return true;
}

std::string NewUUIDString() {
    uint8_t bytes[16];
    GetDeviceClock().NextGUIDBytes(bytes);
    // The high four bits become 4 and the low four stay random: 0xFF turns into 0x4F.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string text;
    for (size_t i = 0; i < 16; ++i) {
        text += FormatString("%02X", (unsigned)bytes[i]);
        // Dashes after bytes 3, 5, 7 and 9 give groups of 8, 4, 4, 4 and 12 digits: 32 digits and
        // 4 dashes make the 36 characters IsUUIDString expects.
        if (i == 3 || i == 5 || i == 7 || i == 9) text += '-';
    }
    return text;
}

std::string IdentifierPath() { return s_Cache.libraryFolder + "/" + kDeviceIdentifierFileName; }

// False when there is no stored identifier or it is damaged (reported); `identifier` is empty then.
bool ReadStoredIdentifier(std::string& identifier) {
    identifier.clear();
    const std::string path = IdentifierPath();
    // A missing file is the normal first run, so nothing is reported.
    if (s_Cache.libraryFolder.empty() || !IsFileCreated(path)) return false;
    if (ReadStringFromFile(identifier, path) && IsUUIDString(identifier)) return true;
    // The caller passes the cache entry itself, so damaged text left here would be returned as the
    // identifier by the next call.
    identifier.clear();
    ErrorString(FormatString("The device identifier file '%s' is damaged; a new identifier replaces it", path.c_str()));
    return false;
}

void StoreIdentifier(const std::string& identifier) {
    const std::string path = IdentifierPath();
    // The empty folder is tested first, as the path would otherwise point at the file system's
    // root.
    if (!s_Cache.libraryFolder.empty() && CreateDirectory(s_Cache.libraryFolder) &&
        ReplaceFileWithBytes(identifier.data(), identifier.size(), path))
        return;
    ErrorString(FormatString("Could not store the device identifier in '%s'; it lasts only for this run", path.c_str()));
}

}}  // namespace ::ORVEX_FILE_ID

void ResetDeviceIdentity(const std::string& libraryFolder) {
    using namespace ORVEX_FILE_ID;
    s_Cache = IdentityCache();
    s_Cache.libraryFolder = libraryFolder;
}

std::string DeviceModelString() { return GetDevice().Profile().model; }

int32_t DeviceGeneration() {
    using namespace ORVEX_FILE_ID;
    if (s_Cache.generation != 0) return s_Cache.generation;
    const int32_t given = GetDevice().Profile().generation;
    s_Cache.generation = given != 0 ? given : DeviceGenerationFromModel(DeviceModelString());
    return s_Cache.generation;
}

std::string DeviceSystemName() { return "iPhone OS"; }

std::string DeviceSystemVersion() { return GetDevice().Profile().osVersion; }

int32_t SystemLanguage() {
    using namespace ORVEX_FILE_ID;
    if (s_Cache.language < 0) s_Cache.language = SystemLanguageFromCode(GetDevice().Profile().language);
    return s_Cache.language;
}

std::string DeviceVendorIdentifier() {
    using namespace ORVEX_FILE_ID;
    std::string& identifier = s_Cache.vendorIdentifier;
    // A successful read fills the cache through the reference, so later calls skip the file.
    if (!identifier.empty() || ReadStoredIdentifier(identifier)) return identifier;
    identifier = NewUUIDString();
    // A failed store is only reported; the cached value still serves this run.
    StoreIdentifier(identifier);
    return identifier;
}

std::string DeviceUniqueIdentifier() {
    const std::string& given = GetDevice().Profile().identifier;
    return given.empty() ? DeviceVendorIdentifier() : given;
}
