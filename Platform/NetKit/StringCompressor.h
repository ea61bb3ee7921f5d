// Text on the wire: a 16-bit character count, then each byte's code from a Huffman tree built once
// from a fixed frequency table (language 0, the only one). Decoding is bounded by the caller's
// buffer, terminator included, and by the bits that arrived; it fails cleanly on either.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace NetKit {

class BitStream;

constexpr int kStringLanguage = 0;

// Writes at most `maxCharacters - 1` characters (the receiver's terminator takes the last place);
// false, writing nothing, for an unknown language or a maximum below 1.
bool EncodeString(std::string_view text, int maxCharacters, BitStream& output, int language = kStringLanguage);
// False, with `text` emptied, when the count does not fit `maxCharacters` with its terminator, the
// bits run out, or the language is unknown.
bool DecodeString(std::string& text, int maxCharacters, BitStream& input, int language = kStringLanguage);

}  // namespace NetKit
