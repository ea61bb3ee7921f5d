// The system-font table: for each font file key of the device's font folder, the faces FreeType
// would report, so that the device font search need not open those files.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "Runtime/Text/SystemFontLists.h"

// File key (compared as bytes) to face index to face description.
using SystemFontTable = std::map<std::string, std::map<int32_t, SystemFontInfo>>;

// Which of the system version flags "4.2", "5.0", "6.0", "7.0" and "8.0" are set.
struct SystemVersionFlags {
    bool atLeast42 = false;
    bool atLeast50 = false;
    bool atLeast60 = false;
    bool atLeast70 = false;
    bool atLeast80 = false;
};

// The list that serves the running version; none below 4.2.
SystemFontListID ChooseSystemFontList(const SystemVersionFlags& flags);
// Loads one list into the table, writing every record of it.
void FillSystemFontTableFromList(SystemFontTable& table, SystemFontListID list);
// Fills an empty table from the list of the shell's system version; a filled table is kept.
void FillSystemFontTable(SystemFontTable& table);
// The shell's system version, which the shell installs when its library loads; without it no
// flag is set.
using SystemVersionSource = SystemVersionFlags (*)();
void SetSystemVersionSource(SystemVersionSource source);

// After filling the table: false, writing nothing, when the key is unknown or has no faces.
// Otherwise true with the face count (largest index + 1); `found` tells whether the face
// index is listed, and only then are the names and flags written.
bool LookupSystemFontTable(SystemFontTable& table, const std::string& fileKey, std::string& family,
                           std::string& style, int& styleFlags, int& faceFlags, int faceIndex, int& faceCount,
                           bool& found);
