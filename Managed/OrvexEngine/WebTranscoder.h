// URL and Q-encoding of bytes, for download URLs and form bodies.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text { class Encoding; }

namespace OrvexEngine {

class WebTranscoder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WebTranscoder);
public:
    using Bytes = ScriptArrayOf<uint8_t>;

    // The two hex digits of b, high nibble first, from the digit table.
    static ScriptRef<Bytes> Byte2Hex(uint8_t b, const ScriptRef<Bytes>& hexChars);
    static ScriptRef<Bytes> URLEncode(const ScriptRef<Bytes>& toEncode);
    static ScriptRef<ScriptString> URLEncode(const ScriptRef<ScriptString>& toEncode,
                                             const ScriptRef<System::Text::Encoding>& e);
    static ScriptRef<ScriptString> QPEncode(const ScriptRef<ScriptString>& toEncode,
                                            const ScriptRef<System::Text::Encoding>& e);
    // A blank becomes `space`; control bytes, bytes above 0x7E and forbidden bytes `escape` and
    // two hex digits.
    static ScriptRef<Bytes> Encode(const ScriptRef<Bytes>& input, uint8_t escapeChar, uint8_t space,
                                   const ScriptRef<Bytes>& forbidden, bool uppercase);
    static bool ByteArrayContains(const ScriptRef<Bytes>& array, uint8_t b);
    // Every byte from 0x20 to 0x7E.
    static bool SevenBitClean(const ScriptRef<ScriptString>& s, const ScriptRef<System::Text::Encoding>& e);
    static bool SevenBitClean(const ScriptRef<Bytes>& input);
};

}  // namespace OrvexEngine
