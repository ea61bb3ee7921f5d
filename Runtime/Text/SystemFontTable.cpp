/*
 * Describes system font faces from constant lists. The installed version source picks the list,
 * FillSystemFontTable copies it into the caller's table, and LookupSystemFontTable answers from
 * that table. A filled table is kept, so a source installed afterwards changes nothing; an empty
 * one is tried again at each lookup.
 */
#include "Runtime/Text/SystemFontTable.h"

namespace { namespace ORVEX_FILE_ID {
SystemVersionSource s_SystemVersion = nullptr;
}}  // namespace ::ORVEX_FILE_ID

void SetSystemVersionSource(SystemVersionSource source) { ORVEX_FILE_ID::s_SystemVersion = source; }

SystemFontListID ChooseSystemFontList(const SystemVersionFlags& flags) {
    // A range needs its own flag set and the next one clear, because the flags of older versions
    // may be set too.
    if (flags.atLeast42 && !flags.atLeast50) return kSystemFontList42;
    if (flags.atLeast50 && !flags.atLeast60) return kSystemFontList50;
    if (flags.atLeast60 && !flags.atLeast70) return kSystemFontList60;
    if (flags.atLeast70 && !flags.atLeast80) return kSystemFontList70;
    if (flags.atLeast80) return kSystemFontList80;
    return kSystemFontListNone;
}

void FillSystemFontTableFromList(SystemFontTable& table, SystemFontListID list) {
    const SystemFontRecordList records = GetSystemFontList(list);
    for (size_t i = 0; i < records.count; ++i) {
        const SystemFontRecord& record = records.records[i];
        table[record.fileKey][record.faceIndex] = record.info;
    }
}

void FillSystemFontTable(SystemFontTable& table) {
    if (!table.empty()) return;
    const SystemVersionFlags flags = ORVEX_FILE_ID::s_SystemVersion ? ORVEX_FILE_ID::s_SystemVersion() : SystemVersionFlags{};
    FillSystemFontTableFromList(table, ChooseSystemFontList(flags));
}

bool LookupSystemFontTable(SystemFontTable& table, const std::string& fileKey, std::string& family,
                           std::string& style, int& styleFlags, int& faceFlags, int faceIndex, int& faceCount,
                           bool& found) {
    FillSystemFontTable(table);
    const auto file = table.find(fileKey);
    if (file == table.end() || file->second.empty()) return false;
    // The map is ordered by face index, so its last key is the highest: faces 0 and 2 give a count
    // of 3, and face 1 is then reported as not found.
    faceCount = file->second.rbegin()->first + 1;
    const auto face = file->second.find(faceIndex);
    found = face != file->second.end();
    if (!found) return true;
    family = face->second.familyName;
    style = face->second.styleName;
    styleFlags = face->second.styleFlags;
    faceFlags = face->second.faceFlags;
    return true;
}
