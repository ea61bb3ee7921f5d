// The built-in descriptions of the device's system font faces, one constant list per range of
// system versions. Names point at constant strings of the program.
#pragma once
#include <cstddef>
#include <cstdint>

// One face as FreeType reports it: style flags bit 0 italic, bit 1 bold; face flags bit 0 scalable.
struct SystemFontInfo {
    const char* familyName = nullptr;
    const char* styleName = nullptr;
    int32_t styleFlags = 0;
    int32_t faceFlags = 0;
};

struct SystemFontRecord {
    const char* fileKey;  // the file name without folder and extension
    int32_t faceIndex;
    SystemFontInfo info;
};

// Named after the lowest system version each list serves.
enum SystemFontListID {
    kSystemFontList42,
    kSystemFontList50,
    kSystemFontList60,
    kSystemFontList70,
    kSystemFontList80,
    kSystemFontListNone,
};

struct SystemFontRecordList {
    const SystemFontRecord* records;
    size_t count;
};

// The records of one list; none for kSystemFontListNone.
SystemFontRecordList GetSystemFontList(SystemFontListID list);
