// The device's own fonts: the font files of the device's font folder, described by the
// system-font table or by FreeType, gathered into a map from (family, style) to (file, face).
// Also the built-in list of family names tried after a font's own names.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Text/SystemFontTable.h"

struct OSFontLocation {
    std::string path;
    int faceIndex = 0;
};
// (family name, FontStyle) to the face that offers it.
using OSFontMap = std::map<std::pair<std::string, int>, OSFontLocation>;

// The process-wide folder list, system-font table and fallback names.
void InitOSFontGlobals();
void CleanupOSFontGlobals();
SystemFontTable& GetSystemFontTable();

const std::vector<std::string>& GetDefaultFallbackFontNames();
// The ttf, ttc, otf and dfont files of the device's font folder, in ascending byte order.
void ListOSFontFiles(std::vector<std::string>& paths);
// Describes face `faceIndex` of a font file, from the system-font table when it knows the file,
// else through FreeType; `faceCount` is updated whenever the file could be described.
bool GetFontFileFaceInfo(const std::string& path, int faceIndex, std::string& family, std::string& style,
                         int& styleFlags, int& faceFlags, int& faceCount);
void BuildOSFontMap();
// The device face for (family, style), building the map on first use; null when there is none.
const OSFontLocation* FindOSFont(const std::string& family, int style);
void FreeOSFontMap();
