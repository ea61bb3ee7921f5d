/*
 * Picks one font face of the device for each pair of family and style. BuildOSFontMap lists the
 * files, has GetFontFileFaceInfo describe face after face, from the system-font table or else
 * through FreeType, and keeps the winners in s_Map. The map is built at the first FindOSFont and
 * then reused, so files added later show up once FreeOSFontMap or BuildOSFontMap has run. The
 * globals are likewise created at first need.
 */
#include "Runtime/Text/OSFontSearch.h"

#include <memory>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Platform/Device/DeviceFolders.h"
#include "Runtime/Core/Platform/Directory.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Text/Font.h"
#include "Runtime/Text/FontEngine.h"

namespace { namespace ORVEX_FILE_ID {

struct OSFontGlobals {
    std::vector<std::string> folders;
    SystemFontTable systemFonts;
    std::vector<std::string> fallbackNames;
};

std::unique_ptr<OSFontGlobals> s_Globals;
std::unique_ptr<OSFontMap> s_Map;

OSFontGlobals& Globals() {
    if (s_Globals == nullptr) InitOSFontGlobals();
    return *s_Globals;
}

// The text after the last '.' when it follows the last '/'.
std::string Extension(const std::string& path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return path.substr(dot + 1);
}

std::string WithoutExtension(const std::string& name) {
    // Expects a bare file name, since a dot in a folder name would count too; "A.b.ttf" gives
    // "A.b".
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

const char* CanonicalStyleName(int style) {
    static const char* const kNames[4] = {"Regular", "Bold", "Italic", "Bold Italic"};
    // The names are ordered for bold in bit 0 and italic in bit 1; the mask keeps the index within
    // 0 to 3.
    return kNames[style & 3];
}

}}  // namespace ::ORVEX_FILE_ID

// A second call replaces the globals, so references handed out before it no longer hold.
void InitOSFontGlobals() { ORVEX_FILE_ID::s_Globals = std::make_unique<ORVEX_FILE_ID::OSFontGlobals>(); }
void CleanupOSFontGlobals() { ORVEX_FILE_ID::s_Globals.reset(); }
SystemFontTable& GetSystemFontTable() { return ORVEX_FILE_ID::Globals().systemFonts; }

const std::vector<std::string>& GetDefaultFallbackFontNames() {
    std::vector<std::string>& names = ORVEX_FILE_ID::Globals().fallbackNames;
    // "DejaVu Sans" last: the face this machine's device folder offers.
    if (names.empty())
        names = {"Arial",     "Arial Unicode MS", "Microsoft Sans Serif",      "Microsoft YaHei",
                 "Gulim",     "MS Gothic",        "Hiragino Kaku Gothic ProN", "Heiti TC",
                 "AppleGothic", ".LastResort",    "LastResort",                "DejaVu Sans"};
    return names;
}

void ListOSFontFiles(std::vector<std::string>& paths) {
    using namespace ORVEX_FILE_ID;
    paths.clear();
    OSFontGlobals& globals = Globals();
    globals.folders.assign(1, DeviceSystemFontsFolder());
    for (const std::string& folder : globals.folders) {
        std::set<std::string> entries;
        if (folder.empty() || !ListDirectory(folder, entries)) continue;
        for (const std::string& path : entries) {
            const std::string extension = ToLower(Extension(path));
            if (extension == "ttf" || extension == "ttc" || extension == "otf" || extension == "dfont")
                paths.push_back(path);
        }
    }
}

bool GetFontFileFaceInfo(const std::string& path, int faceIndex, std::string& family, std::string& style,
                         int& styleFlags, int& faceFlags, int& faceCount) {
    using namespace ORVEX_FILE_ID;
    const std::string key = WithoutExtension(PathLastComponent(path));
    bool found = false;
    // A key the table knows settles the answer without FreeType. With an unlisted face index the
    // result is false, yet faceCount is set, so a loop over the faces can pass the gap.
    if (LookupSystemFontTable(Globals().systemFonts, key, family, style, styleFlags, faceFlags, faceIndex, faceCount,
                              found))
        return found;
    FT_Library library = GetFontLibrary();
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, path.c_str(), faceIndex, &face) != 0) return false;
    faceCount = int(face->num_faces);
    const bool named = face->family_name != nullptr;
    if (named) {
        // The names belong to the face, so they are copied before FT_Done_Face.
        family = face->family_name;
        style = face->style_name != nullptr ? face->style_name : "";
        // FreeType keeps the number of named instances in the upper 16 bits, so they are masked
        // off.
        styleFlags = int(face->style_flags & 0xFFFF);
        faceFlags = int(face->face_flags);
    }
    FT_Done_Face(face);
    return named;
}

void BuildOSFontMap() {
    using namespace ORVEX_FILE_ID;
    s_Map = std::make_unique<OSFontMap>();
    std::vector<std::string> paths;
    ListOSFontFiles(paths);
    for (const std::string& path : paths) {
        // One face is assumed until the first description gives the real count; a file that cannot
        // be read leaves it at 1 and ends the loop.
        int faceCount = 1;
        for (int face = 0; face < faceCount; ++face) {
            std::string family, styleName;
            int styleFlags = 0, faceFlags = 0;
            if (!GetFontFileFaceInfo(path, face, family, styleName, styleFlags, faceFlags, faceCount)) continue;
            if ((faceFlags & 1) == 0) continue;
            const int style = ((styleFlags & 2) ? kStyleBold : 0) | ((styleFlags & 1) ? kStyleItalic : 0);
            const auto inserted = s_Map->emplace(std::make_pair(family, style), OSFontLocation{path, face});
            OSFontLocation& present = inserted.first->second;
            if (inserted.second || (present.path == path && present.faceIndex == face)) continue;
            // The first face holds the slot until one with the plain style name comes. A "Light"
            // face without flags enters as style 0, and a later "Regular" face replaces it.
            if (styleName == CanonicalStyleName(style)) present = OSFontLocation{path, face};
        }
    }
}

const OSFontLocation* FindOSFont(const std::string& family, int style) {
    using namespace ORVEX_FILE_ID;
    if (s_Map == nullptr) BuildOSFontMap();
    const auto found = s_Map->find(std::make_pair(family, style));
    // Points into the map, so it is valid until the map is freed or rebuilt.
    return found == s_Map->end() || found->second.path.empty() ? nullptr : &found->second;
}

void FreeOSFontMap() { ORVEX_FILE_ID::s_Map.reset(); }
