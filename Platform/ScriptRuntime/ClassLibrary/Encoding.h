// System.Text.Encoding: UTF8 (invalid bytes read as U+FFFD), ASCII ('?' for what it lacks) and
// UTF-16 little-endian, as objects with their names and preambles.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text {
class Encoding : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Encoding);
public:
    enum class Kind { Utf8, Ascii, Utf16 };
    static ScriptRef<ScriptArray> GetBytes(Kind kind, const ScriptRef<ScriptString>& text);
    static ScriptRef<ScriptString> GetString(Kind kind, const ScriptRef<ScriptArray>& bytes);

    // UTF8 writes a byte-order mark; ASCII is code page 20127; Unicode is UTF-16 with a mark.
    static ScriptRef<Encoding> get_UTF8();
    static ScriptRef<Encoding> get_ASCII();
    static ScriptRef<Encoding> get_Unicode();

    // ArgumentNullException for null; ArgumentOutOfRangeException for a range outside the bytes.
    ScriptRef<ScriptArray> GetBytes(const ScriptRef<ScriptString>& s);
    ScriptRef<ScriptString> GetString(const ScriptRef<ScriptArray>& bytes);
    ScriptRef<ScriptString> GetString(const ScriptRef<ScriptArray>& bytes, int32_t index, int32_t count);
    int32_t GetByteCount(const ScriptRef<ScriptString>& s);
    // The byte-order mark this encoding writes first; empty when it writes none.
    ScriptRef<ScriptArray> GetPreamble();
    int32_t get_CodePage() const;
    ScriptRef<ScriptString> get_WebName() const;
    ScriptRef<ScriptString> get_EncodingName() const;

protected:
    Kind m_Kind;
    bool m_EmitsPreamble;
};

class UTF8Encoding final : public Encoding {
    ORVEX_SCRIPT_CLASS(UTF8Encoding);
public:
    void ctor() { ctor(false); }
    void ctor(bool encoderShouldEmitUTF8Identifier);
};

class ASCIIEncoding final : public Encoding {
    ORVEX_SCRIPT_CLASS(ASCIIEncoding);
public:
    void ctor();
};

class UnicodeEncoding final : public Encoding {
    ORVEX_SCRIPT_CLASS(UnicodeEncoding);
public:
    void ctor();
};
}  // namespace System::Text
