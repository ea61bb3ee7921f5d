// Reads the UTF-8 bytes of a text asset as lines, and a language's "key = value" lines as a dictionary.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

class ScriptString;
template <class E> class ScriptArrayOf;
namespace OrvexEngine { class TextAsset; }
namespace System { template <class K, class V> class Dictionary; }

namespace UIToolkit {

class ByteReader final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ByteReader);
public:
    using Bytes = ScriptArrayOf<uint8_t>;
    using StringMap = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>;

    // The array is kept, not copied.
    void ctor(const ScriptRef<Bytes>& bytes);
    void ctor(const ScriptRef<OrvexEngine::TextAsset>& asset);

    bool get_canRead();
    static ScriptRef<ScriptString> ReadLine(const ScriptRef<Bytes>& buffer, int32_t start, int32_t count);
    // Null at the end.
    ScriptRef<ScriptString> ReadLine();
    ScriptRef<StringMap> ReadDictionary();

private:
    ScriptRef<Bytes> mBuffer;
    int32_t mOffset;
};

}  // namespace UIToolkit
