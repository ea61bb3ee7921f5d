/*
 * Turns markup in UTF-16 text into tag records and replays them on a stack of formats.
 * ParseRichTextTags tries ReadTag at each position, steps one character on where no tag stands,
 * and drops the whole list when IsBalanced fails. The values go through small parsers that answer
 * bad input with a default instead of an error. ApplyRichTextTag then takes the records in order,
 * on a stack whose first entry the caller has pushed.
 */
#include "Runtime/Text/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "Runtime/Text/Font.h"

namespace { namespace ORVEX_FILE_ID {

// The first six values are also bit numbers, as ReadTag shifts 1 by them to form the flag, so they
// must keep step with RichTextTagFlags and kTagNames. Names 6 to 9 are the rectangle attributes of
// a quad.
enum TagKind { kKindBold, kKindItalic, kKindColor, kKindSize, kKindMaterial, kKindQuad, kKindCount = 10 };
constexpr const char* kTagNames[kKindCount] = {"b", "i", "color", "size", "material", "quad",
                                               "x", "y", "width", "height"};

struct NamedColor {
    const char* name;
    uint32_t rgba;  // r in the high byte as written
};
constexpr NamedColor kNamedColors[] = {
    {"red", 0xff0000ff},       {"cyan", 0x00ffffff},   {"blue", 0x0000ffff},  {"darkblue", 0x0000a0ff},
    {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff}, {"lime", 0x00ff00ff},
    {"fuchsia", 0xff00ffff},   {"white", 0xffffffff},  {"silver", 0xc0c0c0ff}, {"grey", 0x808080ff},
    {"black", 0x000000ff},     {"orange", 0xffa500ff}, {"brown", 0xa52a2aff},  {"maroon", 0x800000ff},
    {"green", 0x008000ff},     {"olive", 0x808000ff},  {"navy", 0x000080ff},   {"teal", 0x008080ff},
    {"aqua", 0x00ffffff},      {"magenta", 0xff00ffff},
};

// Red goes to the lowest byte, the reverse of kNamedColors: orange, 0xffa500ff there, packs to
// 0xFF00A5FF.
uint32_t PackColor(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

char LowerByte(uint16_t unit) {
    char c = static_cast<char>(unit & 0xFF);
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
}

// The name stands at `position`, and a character follows it inside the text.
bool NameAt(const uint16_t* text, int length, int position, const char* name) {
    const int count = static_cast<int>(std::strlen(name));
    // Asking for one more character lets callers read text[position + count] without a check of
    // their own.
    if (position + count >= length) return false;
    for (int i = 0; i < count; ++i)
        if (LowerByte(text[position + i]) != name[i]) return false;
    return true;
}

// From an optional "=" up to ">" or the end (or a blank), as bytes, without enclosing quotes.
std::string ReadValue(const uint16_t* text, int length, int& position, bool stopAtBlank) {
    if (position < length && text[position] == '=') ++position;
    std::string value;
    while (position < length && text[position] != '>' && !(stopAtBlank && text[position] == ' '))
        value += static_cast<char>(text[position++] & 0xFF);
    // Quotes are removed only as a matching pair around at least one character: "red" gives red,
    // while two quotes with nothing between them stay as they are.
    if (value.size() >= 3 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(c | 0x20);
    // A character that is no hex digit counts as 0, so a mistyped colour still yields a value.
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
}

uint32_t ParseColor(const std::string& value) {
    if (!value.empty() && value[0] == '#') {
        std::string digits = value;
        // The short forms double each digit: #f80 becomes #ff8800 and #f80c becomes #ff8800cc.
        if (digits.size() == 4 || digits.size() == 5) {
            digits = "#";
            for (size_t i = 1; i < value.size(); ++i) digits += std::string(2, value[i]);
        }
        const auto channel = [&](size_t i) { return uint32_t(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])); };
        // Sizes count the '#': seven characters mean no alpha, which is then 255. The '#' is at
        // index 0, so the channels start at 1, 3, 5 and 7.
        if (digits.size() == 7) return PackColor(channel(1), channel(3), channel(5), 255);
        if (digits.size() == 9) return PackColor(channel(1), channel(3), channel(5), channel(7));
        return 0xFFFFFFFFu;
    }
    for (const NamedColor& named : kNamedColors) {
        if (value.size() != std::strlen(named.name)) continue;
        bool equal = true;
        for (size_t i = 0; i < value.size() && equal; ++i) equal = LowerByte(uint8_t(value[i])) == named.name[i];
        if (equal)
            return PackColor(named.rgba >> 24, (named.rgba >> 16) & 0xFF, (named.rgba >> 8) & 0xFF, named.rgba & 0xFF);
    }
    // An unknown name gives opaque white, as a '#' value of the wrong length does.
    return 0xFFFFFFFFu;
}

// Decimal integer with leading blanks and a sign; saturates instead of overflowing.
int ParseInteger(const std::string& value) {
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    int64_t number = 0;
    // The cap of 2147483648 at each digit keeps the product far inside 64 bits and still lets
    // -2147483648 through. 99999999999 ends as 2147483647, 12px as 12 and a value without digits
    // as 0.
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = std::min<int64_t>(number * 10 + (value[i] - '0'), int64_t(std::numeric_limits<int>::max()) + 1);
    if (negative) number = -number;
    return static_cast<int>(
        std::clamp<int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Markup sizes are pixel sizes: kept between 0 (the font's own size) and the largest size.
int ClampMarkupSize(double size) {
    // Written as a negation so that NaN gives 0 as well; the minimum below comes before the cast
    // because converting a too large double to int is undefined.
    if (!(size > 0.0)) return 0;
    return static_cast<int>(std::min(size, double(kMaxFontPixelSize)));
}

// A finite "%f" number, else the default.
float ParseRectValue(const std::string& value, float fallback) {
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    // strtof also accepts inf and nan, which are turned away here; text after the number is
    // ignored.
    return end != value.c_str() && std::isfinite(number) ? number : fallback;
}

void ReadQuadAttributes(const uint16_t* text, int length, int& position, RichTextTag& tag) {
    while (position < length && text[position] != '>') {
        int kind = 0;
        for (; kind < kKindCount; ++kind) {
            const int count = static_cast<int>(std::strlen(kTagNames[kind]));
            // The '=' must follow at once, so a blank or a word that merely begins with b or x is
            // stepped over.
            if (NameAt(text, length, position, kTagNames[kind]) && text[position + count] == '=') break;
        }
        if (kind == kKindCount) {
            ++position;
            continue;
        }
        position += static_cast<int>(std::strlen(kTagNames[kind]));
        TextFormat& format = tag.format;
        switch (kind) {
            case kKindColor:
                tag.flags |= kTagColor;
                format.color = ParseColor(ReadValue(text, length, position, true));
                break;
            case kKindSize:
                tag.flags |= kTagSize;
                format.size = ClampMarkupSize(ParseInteger(ReadValue(text, length, position, true)));
                break;
            case kKindMaterial:
                tag.flags |= kTagMaterial;
                format.material = ParseInteger(ReadValue(text, length, position, true));
                break;
            case 6: format.x = ParseRectValue(ReadValue(text, length, position, true), 0.0f); break;
            case 7: format.y = ParseRectValue(ReadValue(text, length, position, true), 0.0f); break;
            case 8: format.width = ParseRectValue(ReadValue(text, length, position, true), 1.0f); break;
            case 9: format.height = ParseRectValue(ReadValue(text, length, position, true), 1.0f); break;
            default: break;  // b, i and quad are matched and passed over
        }
    }
}

// Reads the tag at p into `tags`; false when no tag starts there. `end` is left on its last
// character.
bool ReadTag(const uint16_t* text, int length, int p, float scale, std::vector<RichTextTag>& tags, int& end) {
    if (text[p] != '<' || p + 1 >= length) return false;
    const bool closing = text[p + 1] == '/';
    const int nameStart = closing ? p + 2 : p + 1;
    int kind = 0;
    int position = 0;
    for (; kind < kKindCount; ++kind) {
        if (!NameAt(text, length, nameStart, kTagNames[kind])) continue;
        position = nameStart + static_cast<int>(std::strlen(kTagNames[kind]));
        const uint16_t next = text[position];
        // A name counts only with a fitting character behind it: a tag called blue starts with b,
        // but the l makes the loop go on, and no other name fits.
        if (next == '>' || (next == '=' && !closing) || (next == ' ' && kind == kKindQuad)) break;
    }
    if (kind == kKindCount) return false;

    RichTextTag tag;
    tag.start = p;
    // x, y, width and height get no bit of their own and are marked closing, even when written as
    // an opening tag. No open tag can match that, so a single one of them makes IsBalanced reject
    // the markup.
    tag.flags = kind <= kKindQuad ? (1u << kind) | (closing ? kTagClosing : 0u) : kTagClosing;
    if (!closing) {
        switch (kind) {
            case kKindColor: tag.format.color = ParseColor(ReadValue(text, length, position, false)); break;
            case kKindSize: {
                const int value = ParseInteger(ReadValue(text, length, position, false));
                // Rounds half up in double: 13 at scale 1.5 is 19.5 and becomes 20.
                const double size = std::floor(double(scale) * value + 0.5);
                tag.format.size = ClampMarkupSize(size);
                break;
            }
            case kKindMaterial: tag.format.material = ParseInteger(ReadValue(text, length, position, false)); break;
            case kKindQuad: ReadQuadAttributes(text, length, position, tag); break;
            default: break;
        }
    }
    // A tag cut off by the end of the text ends with it.
    end = std::min(position, length - 1);
    tag.length = end - p + 1;
    tags.push_back(tag);
    // A quad has no end tag in the text, so a closing record follows at once. It copies the flags,
    // including those set by attributes, because IsBalanced compares them all.
    if (kind == kKindQuad && !closing) {
        RichTextTag close = tag;
        close.length = 0;
        close.flags |= kTagClosing;
        tags.push_back(close);
    }
    return true;
}

bool IsBalanced(const std::vector<RichTextTag>& tags) {
    std::vector<uint32_t> open;
    for (const RichTextTag& tag : tags) {
        if ((tag.flags & kTagClosing) == 0) {
            open.push_back(tag.flags);
            continue;
        }
        // Tags must close in reverse order: when bold opens, italic opens and bold closes first,
        // italic is on top and the check fails.
        if (open.empty() || open.back() != (tag.flags & ~uint32_t(kTagClosing))) return false;
        open.pop_back();
    }
    return open.empty();
}

}}  // namespace ::ORVEX_FILE_ID

void ParseRichTextTags(const uint16_t* text, int length, std::vector<RichTextTag>& tags, float scale) {
    using namespace ORVEX_FILE_ID;
    tags.clear();
    for (int p = 0; p < length;) {
        int end = p;
        p = ReadTag(text, length, p, scale, tags, end) ? end + 1 : p + 1;
    }
    if (!IsBalanced(tags)) tags.clear();
}

void ApplyRichTextTag(std::vector<TextFormat>& stack, const RichTextTag& tag) {
    if ((tag.flags & kTagClosing) != 0) {
        if (stack.size() > 1) stack.pop_back();
        return;
    }
    // Starting from a copy of the top lets nested tags inherit: bold inside red stays red, and its
    // closing record brings the old format back.
    TextFormat format = stack.back();
    if (tag.flags & kTagBold) format.style |= kStyleBold;
    if (tag.flags & kTagItalic) format.style |= kStyleItalic;
    if (tag.flags & kTagColor) format.color = tag.format.color;
    if (tag.flags & kTagSize) format.size = tag.format.size;
    if (tag.flags & kTagMaterial) format.material = tag.format.material;
    if (tag.flags & kTagQuad) {
        format.x = tag.format.x;
        format.y = tag.format.y;
        format.width = tag.format.width;
        format.height = tag.format.height;
    }
    stack.push_back(format);
}
