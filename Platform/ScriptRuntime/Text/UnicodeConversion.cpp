/*
 * Converts text between UTF-8 and UTF-16 in caller-supplied buffers, one code point per round.
 * Each round reads a whole sequence, checks it and the room left, and only then writes, so neither
 * cursor is left inside a character. On a stop the source cursor goes back to the start of the
 * code point that failed, which lets a caller supply more input or a fresh target and go on from
 * there. The functions keep no state between calls.
 */
#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"

namespace Orvex::Text {
namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr uint32_t kMaxBmp = 0xFFFF;
constexpr uint32_t kMaxUtf16 = 0x10FFFF;
constexpr uint32_t kSurrogateHighStart = 0xD800;
constexpr uint32_t kSurrogateHighEnd = 0xDBFF;
constexpr uint32_t kSurrogateLowStart = 0xDC00;
constexpr uint32_t kSurrogateLowEnd = 0xDFFF;

// Trailing bytes that follow a lead byte; leads 0xF8 and above are never well formed.
constexpr int TrailingBytes(uint8_t lead) {
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// What the multi-byte accumulation adds on top of the code point, by trailing-byte count.
constexpr uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u,
                                  0x03C82080u, 0xFA082080u, 0x82082080u};

// Walks backwards from the last byte and falls through the cases, so each length checks its own
// trailing bytes and then those of the shorter ones. Lengths 5 and 6, which TrailingBytes can lead
// to, end in the default. The caller must have made sure that `length` bytes are there.
bool IsLegalSequence(const uint8_t* s, int length) {
    const uint8_t* p = s + length;
    uint8_t a;
    switch (length) {
        default: return false;
        case 4: if ((a = *--p) < 0x80 || a > 0xBF) return false; [[fallthrough]];
        case 3: if ((a = *--p) < 0x80 || a > 0xBF) return false; [[fallthrough]];
        case 2:
            // The second byte is a trailing byte first; some leads narrow its range further.
            if ((a = *--p) < 0x80 || a > 0xBF) return false;
            // After 0xE0 and 0xF0 a low second byte would be an overlong form of a smaller code
            // point; after 0xED a high one would encode a surrogate; after 0xF4 a high one would
            // pass U+10FFFF.
            switch (*s) {
                case 0xE0: if (a < 0xA0) return false; break;
                case 0xED: if (a > 0x9F) return false; break;
                case 0xF0: if (a < 0x90) return false; break;
                case 0xF4: if (a > 0x8F) return false; break;
                default: break;
            }
            [[fallthrough]];
        case 1:
            // 0x80 to 0xBF are trailing bytes and cannot lead; 0xC0 and 0xC1 could only encode
            // ASCII in two bytes.
            if (*s >= 0x80 && *s < 0xC2) return false;
    }
    return *s <= 0xF4;
}

}}  // namespace ::ORVEX_FILE_ID

ConversionResult ConvertUtf8ToUtf16(const uint8_t*& source, const uint8_t* sourceEnd,
                                    uint16_t*& target, uint16_t* targetEnd, bool lenient) {
    using namespace ORVEX_FILE_ID;
    ConversionResult result = ConversionResult::Ok;
    const uint8_t* s = source;
    uint16_t* t = target;
    while (s < sourceEnd) {
        const int extra = TrailingBytes(*s);
        // A lead byte that can never start a sequence is illegal even when the text ends after it.
        if ((*s >= 0x80 && *s < 0xC2) || *s > 0xF4) { result = ConversionResult::SourceIllegal; break; }
        // `extra` does not count the lead byte, so equality already means that one byte is
        // missing. This has to come before IsLegalSequence, which reads the whole sequence.
        if (extra >= sourceEnd - s) { result = ConversionResult::SourceExhausted; break; }
        if (!IsLegalSequence(s, extra + 1)) { result = ConversionResult::SourceIllegal; break; }
        uint32_t c = 0;
        // Adds the bytes with their marker bits still in and removes them all in one subtraction.
        // For C3 A9: 0xC3 << 6 is 0x30C0, plus 0xA9 is 0x3169, minus 0x3080 gives U+00E9.
        for (int i = 0; i < extra; ++i) { c += *s++; c <<= 6; }
        c += *s++;
        c -= kOffsets[extra];
        // `s` is already past the sequence here, so it steps back by the lead and its trailing
        // bytes for the next call to read them again.
        if (t >= targetEnd) { s -= extra + 1; result = ConversionResult::TargetExhausted; break; }
        if (c <= kMaxBmp) {
            if (c >= kSurrogateHighStart && c <= kSurrogateLowEnd) {
                if (!lenient) { s -= extra + 1; result = ConversionResult::SourceIllegal; break; }
                *t++ = static_cast<uint16_t>(kReplacement);
            } else {
                *t++ = static_cast<uint16_t>(c);
            }
        } else if (c > kMaxUtf16) {
            if (!lenient) { s -= extra + 1; result = ConversionResult::SourceIllegal; break; }
            *t++ = static_cast<uint16_t>(kReplacement);
        } else {
            // A pair needs two free units; with only one left nothing is written, so the output
            // does not end in half a pair.
            if (t + 1 >= targetEnd) { s -= extra + 1; result = ConversionResult::TargetExhausted; break; }
            // U+1F600 becomes 0xF600: the upper bits 0x3D give 0xD83D, the lower ten bits 0x200
            // give 0xDE00.
            c -= 0x10000;
            *t++ = static_cast<uint16_t>((c >> 10) + kSurrogateHighStart);
            *t++ = static_cast<uint16_t>((c & 0x3FF) | kSurrogateLowStart);
        }
    }
    source = s;
    target = t;
    return result;
}

ConversionResult ConvertUtf16ToUtf8(const uint16_t*& source, const uint16_t* sourceEnd,
                                    uint8_t*& target, uint8_t* targetEnd, bool lenient) {
    using namespace ORVEX_FILE_ID;
    ConversionResult result = ConversionResult::Ok;
    const uint16_t* s = source;
    uint8_t* t = target;
    while (s < sourceEnd) {
        // Kept because a pair moves `s` by two units and every failure has to return to the first
        // of them.
        const uint16_t* start = s;
        uint32_t c = *s++;
        if (c >= kSurrogateHighStart && c <= kSurrogateHighEnd) {
            if (s < sourceEnd && *s >= kSurrogateLowStart && *s <= kSurrogateLowEnd) {
                // The reverse of the split above: D83D DE00 gives 0xF400 + 0x200 + 0x10000 =
                // U+1F600.
                c = ((c - kSurrogateHighStart) << 10) + (*s++ - kSurrogateLowStart) + 0x10000;
            } else if (s >= sourceEnd && !lenient) {
                // A high surrogate at the very end may have its low half in the next chunk, so
                // strict mode reports exhausted input rather than illegal input. Lenient mode does
                // not wait and replaces it.
                s = start; result = ConversionResult::SourceExhausted; break;
            } else if (!lenient) {
                s = start; result = ConversionResult::SourceIllegal; break;
            } else {
                // Only the high surrogate is consumed; the unit after it is read in the next round
                // as a character of its own.
                c = kReplacement;
            }
        } else if (c >= kSurrogateLowStart && c <= kSurrogateLowEnd) {
            if (!lenient) { s = start; result = ConversionResult::SourceIllegal; break; }
            c = kReplacement;
        }
        const int bytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // Checked before `t` moves, so a character that does not fit leaves no partial bytes
        // behind.
        if (targetEnd - t < bytes) { s = start; result = ConversionResult::TargetExhausted; break; }
        static constexpr uint8_t kFirstMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
        t += bytes;
        uint8_t* p = t;
        // Fills the character from its last byte to its first, taking six bits each time; what
        // remains goes into the lead byte with its length mark. U+20AC gives AC, then 82, then
        // 0xE0 | 2 = E2.
        for (int i = bytes; i > 1; --i) { *--p = static_cast<uint8_t>((c | 0x80) & 0xBF); c >>= 6; }
        *--p = static_cast<uint8_t>(c | kFirstMark[bytes]);
    }
    source = s;
    target = t;
    return result;
}

}  // namespace Orvex::Text
