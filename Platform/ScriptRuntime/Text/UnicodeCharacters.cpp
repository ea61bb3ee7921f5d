/*
 * Looks up the general category and the simple upper or lower case of one UTF-16 unit by binary
 * search in the sorted tables. ASCII case changes are worked out directly and skip the search.
 */
#include "Platform/ScriptRuntime/Text/UnicodeTables.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {

// The table must be in ascending order of `from`; a unit the search does not hit exactly comes
// back unchanged.
char16_t Mapped(const Orvex::Text::UnicodeCaseMapping* table, int count, char16_t unit) {
    const auto* end = table + count;
    const auto* found = std::lower_bound(table, end, unit, [](const Orvex::Text::UnicodeCaseMapping& m, char16_t u) { return m.from < u; });
    return found != end && found->from == unit ? char16_t(found->to) : unit;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Text {

UnicodeCategory GetUnicodeCategory(char16_t unit) {
    const auto* end = kUnicodeCategoryRanges + kUnicodeCategoryRangeCount;
    const auto* after = std::upper_bound(kUnicodeCategoryRanges, end, unit,
                                         [](char16_t u, const UnicodeCategoryRange& r) { return u < r.start; });
    // The search gives the first range starting after the unit, so the one before holds it: with
    // starts 0, 32 and 48, unit 40 lands on 48 and steps back to 32. The first range has to start
    // at 0, or a unit below it would read before the table.
    return static_cast<UnicodeCategory>((after - 1)->category);
}

char16_t ToUpperUnit(char16_t unit) {
    if (unit < 0x80) return unit >= u'a' && unit <= u'z' ? char16_t(unit - 32) : unit;
    return ORVEX_FILE_ID::Mapped(kUnicodeUpperMappings, kUnicodeUpperMappingCount, unit);
}

char16_t ToLowerUnit(char16_t unit) {
    if (unit < 0x80) return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    return ORVEX_FILE_ID::Mapped(kUnicodeLowerMappings, kUnicodeLowerMappingCount, unit);
}

}  // namespace Orvex::Text
