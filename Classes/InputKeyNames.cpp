/*
 * Gives keys their text names and finds a code again from a name. The first lookup builds one
 * table that stays unchanged afterwards: a vector indexed by code serves one direction, and a hash
 * map filled from that vector serves the other, so the two agree. Input that matches nothing gives
 * an empty name or code 0.
 */
#include "Classes/InputKeyNames.h"

#include <unordered_map>
#include <vector>

#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

struct KeyNameTables {
    std::vector<std::string> names;
    std::unordered_map<std::string, int> codes;
};

void NameRange(std::vector<std::string>& names, int first, std::initializer_list<const char*> list) {
    for (const char* name : list) names[first++] = name;
}

KeyNameTables BuildTables() {
    KeyNameTables t;
    std::vector<std::string>& n = t.names;
    n.resize(kKeyCodeCount);
    n[8] = "backspace"; n[9] = "tab"; n[12] = "clear"; n[13] = "return"; n[19] = "pause"; n[27] = "escape";
    n[32] = "space";
    for (int c = 33; c <= 122; ++c) {
        if (c == 37 || (c >= 65 && c <= 90)) continue;
        n[c] = std::string(1, static_cast<char>(c));
    }
    n[127] = "delete";
    for (int c = 160; c <= 255; ++c) n[c] = FormatString("world %i", c - 160);
    for (int c = 256; c <= 265; ++c) n[c] = FormatString("[%i]", c - 256);
    // These 16 names fill 266 to 281 and the next loop starts at 282, so an inserted name would
    // shift those behind it and lose the last one to "f1".
    NameRange(n, 266, {"[.]", "[/]", "[*]", "[-]", "[+]", "enter", "equals", "up", "down", "right", "left",
                       "insert", "home", "end", "page up", "page down"});
    for (int c = 282; c <= 296; ++c) n[c] = FormatString("f%i", c - 281);
    NameRange(n, 300, {"numlock", "caps lock", "scroll lock", "right shift", "left shift", "right ctrl", "left ctrl",
                       "right alt", "left alt", "right cmd", "left cmd", "left super", "right super", "alt gr",
                       "compose", "help", "print screen", "sys req", "break", "menu", "power", "euro", "undo"});
    for (int c = 323; c <= 329; ++c) n[c] = FormatString("mouse %i", c - 323);
    for (int j = 0; j < 12; ++j) {
        for (int b = 0; b < 20; ++b) {
            // A joystick owns 20 codes, and group 0 carries no joystick number in its names.
            // Joystick 2 button 3 is 330 + 40 + 3 = 373, and the last code is 330 + 220 + 19 =
            // 569.
            n[330 + 20 * j + b] = j == 0 ? FormatString("joystick button %i", b) : FormatString("joystick %i button %i", j, b);
        }
    }
    for (int c = 0; c < kKeyCodeCount; ++c) {
        if (!n[c].empty()) t.codes.emplace(n[c], c);
    }
    return t;
}

const KeyNameTables& Tables() {
    static const KeyNameTables tables = BuildTables();
    return tables;
}

}}  // namespace ::ORVEX_FILE_ID

const std::string& KeyToString(int code) {
    static const std::string empty;
    const ORVEX_FILE_ID::KeyNameTables& t = ORVEX_FILE_ID::Tables();
    return code >= 0 && code < kKeyCodeCount ? t.names[code] : empty;
}

int StringToKey(const std::string& name) {
    const ORVEX_FILE_ID::KeyNameTables& t = ORVEX_FILE_ID::Tables();
    auto it = t.codes.find(name);
    return it == t.codes.end() ? 0 : it->second;
}
