/*
 * Walks a byte buffer with one forward cursor, mOffset, and decodes it line by line. ReadLine
 * finds the bounds of the next line, hands them to the static overload for UTF-8 decoding and
 * moves the cursor on. ReadDictionary calls it until the buffer runs out, so it collects pairs
 * from the current position and leaves nothing for a later read.
 */
#include "Managed/UIToolkit/ByteReader.h"

#include "Managed/OrvexEngine/TextAsset.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kCarriageReturn = 13;

// The test is on the very first characters: a line with spaces before the slashes is not a
// comment.
bool IsComment(const Str& line) { return System::String::StartsWith(line, "//"_s, System::StringComparison::Ordinal); }

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using Str = ScriptRef<ScriptString>;

void ByteReader::ctor(const ScriptRef<Bytes>& bytes) { mBuffer = bytes; }

// The asset is used without a test, so it must not be null; a null byte array is tolerated by the
// readers.
void ByteReader::ctor(const ScriptRef<OrvexEngine::TextAsset>& asset) { mBuffer = asset->get_bytes(); }

// True means bytes remain, not that a line does: the rest may be control bytes that ReadLine
// skips.
bool ByteReader::get_canRead() { return mBuffer && mOffset < mBuffer->GetLength(); }

Str ByteReader::ReadLine(const ScriptRef<Bytes>& buffer, int32_t start, int32_t count) {
    return System::Text::Encoding::get_UTF8()->GetString(ScriptRef<ScriptArray>::FromObject(buffer.Object()), start, count);
}

Str ByteReader::ReadLine() {
    using namespace ORVEX_FILE_ID;
    if (!mBuffer) return nullptr;
    const int32_t length = mBuffer->GetLength();
    // Bytes below 32 are skipped before a line starts, so blank lines are never returned and
    // leading tabs vanish; a space is 32 and stays.
    Bytes& bytes = *mBuffer;
    while (mOffset < length && bytes[mOffset] < 32) ++mOffset;
    if (mOffset >= length) {
        mOffset = length;
        return nullptr;
    }
    // UTF-8 never uses the bytes 10 or 13 inside a multibyte character, so scanning raw bytes
    // cannot split one.
    int32_t end = mOffset;
    while (end < length && bytes[end] != kLineFeed && bytes[end] != kCarriageReturn) ++end;
    Str line = ReadLine(mBuffer, mOffset, end - mOffset);
    // One terminator is stepped over. In "a=b\r\n" the line ends at 3 and the cursor goes to 4;
    // the line feed there falls to the skipping loop of the next call. Without a final terminator
    // the cursor lands one past the length, which get_canRead also treats as the end.
    mOffset = end + 1;
    return line;
}

ScriptRef<ByteReader::StringMap> ByteReader::ReadDictionary() {
    using namespace ORVEX_FILE_ID;
    auto dict = New<StringMap>();
    while (get_canRead()) {
        Str line = ReadLine();
        // Reached when only control bytes were left after get_canRead said yes.
        if (!line) break;
        if (IsComment(line)) continue;
        // Split at the first '=' only; an empty key or value makes the line no pair.
        const int32_t equals = System::String::IndexOf(line, u'=');
        // A line without '=' gives -1 and is dropped here too. The test comes before trimming, so
        // a key or value made of spaces passes and ends up empty.
        if (equals <= 0 || equals + 1 >= line->GetLength()) continue;
        Str key = System::String::Trim(System::String::Substring(line, 0, equals));
        Str value = System::String::Trim(System::String::Substring(line, equals + 1));
        // A repeated key overwrites the earlier value. A backslash followed by n in the text
        // becomes a real line break.
        dict->set_Item(key, System::String::Replace(value, "\\n"_s, "\n"_s));
    }
    return dict;
}

}  // namespace UIToolkit

// The overloads are picked by the signatures written here, which must change along with the
// declarations.
ORVEX_REGISTER(UIToolkit::ByteReader, UIToolkit::kUIToolkitImage, "", "ByteReader") {
    using Self = UIToolkit::ByteReader;
    c.field(ORVEX_FIELD(Private, mBuffer)).field(ORVEX_FIELD(Private, mOffset))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<Self::Bytes>&)), {"bytes"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::TextAsset>&)), {"asset"})
     .method(ORVEX_METHOD(Public, get_canRead))
     .method(ORVEX_STATIC_OVERLOAD(Public, ReadLine, ScriptRef<ScriptString>(const ScriptRef<Self::Bytes>&, int32_t, int32_t)), {"buffer", "start", "count"})
     .method(ORVEX_OVERLOAD(Public, ReadLine, ScriptRef<ScriptString>()))
     .method(ORVEX_METHOD(Public, ReadDictionary));
}
