// The general category of every UTF-16 unit and the simple case mappings of the basic plane.
#pragma once
#include <cstdint>

namespace Orvex::Text {

// In the runtime's numbering of categories.
enum class UnicodeCategory : uint8_t {
    UppercaseLetter, LowercaseLetter, TitlecaseLetter, ModifierLetter, OtherLetter,
    NonSpacingMark, SpacingCombiningMark, EnclosingMark, DecimalDigitNumber, LetterNumber,
    OtherNumber, SpaceSeparator, LineSeparator, ParagraphSeparator, Control, Format, Surrogate,
    PrivateUse, ConnectorPunctuation, DashPunctuation, OpenPunctuation, ClosePunctuation,
    InitialQuotePunctuation, FinalQuotePunctuation, OtherPunctuation, MathSymbol, CurrencySymbol,
    ModifierSymbol, OtherSymbol, OtherNotAssigned
};

UnicodeCategory GetUnicodeCategory(char16_t unit);
// The simple mapping; a unit without one maps to itself.
char16_t ToUpperUnit(char16_t unit);
char16_t ToLowerUnit(char16_t unit);

// A range runs from its start to the next range's start.
struct UnicodeCategoryRange { uint16_t start; uint8_t category; };
struct UnicodeCaseMapping { uint16_t from; uint16_t to; };
extern const UnicodeCategoryRange kUnicodeCategoryRanges[];
extern const int kUnicodeCategoryRangeCount;
extern const UnicodeCaseMapping kUnicodeUpperMappings[];
extern const int kUnicodeUpperMappingCount;
extern const UnicodeCaseMapping kUnicodeLowerMappings[];
extern const int kUnicodeLowerMappingCount;

}  // namespace Orvex::Text
