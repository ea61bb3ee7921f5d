/*
 * Stores booleans, vectors, colors and arrays as player preferences, which hold only simple
 * values. Numeric arrays become a byte buffer, a kind code followed by four-byte words, kept as
 * Base64 text; boolean arrays pack their flags into bits, and string arrays put a Base64 header of
 * lengths before the joined text. A typed setter passes through SetTypedArray and StoreBytes, and
 * its getter through GetTypedArray and DecodeEntry, which check the entry before reading it. The
 * word functions share a static cursor and scratch word, so ResetCursor must run before the first
 * word of a buffer, and two operations must not interleave.
 */
#include "Managed/Plugins/ArrayPrefs.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/PreferencesStoreException.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

namespace { namespace ORVEX_FILE_ID {

using Plugins::ArrayKind;
using Text = ScriptRef<ScriptString>;

// Indexed by kind code, so the order must follow the values of ArrayKind.
constexpr const char* kKindNames[] = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};

// A stored byte may be no known kind; it is then shown as its number, so 9 gives "9" while 4 gives
// "Vector2".
std::string KindName(uint8_t code) { return code < std::size(kKindNames) ? kKindNames[code] : std::to_string(code); }
std::string KindName(ArrayKind kind) { return KindName(uint8_t(kind)); }

void LogError(const std::string& message) { OrvexEngine::Debug::LogError(ScriptRef<ScriptObject>(ScriptString::FromUtf8(message))); }
void LogCorrupt(const Text& key) { LogError("The stored array preference is corrupt: " + ToUtf8(key)); }

// Runs a preference write; the store's refusal is false.
template <class Write> bool Stored(Write&& write) {
    // Only the store's own exception turns into false. Any other script exception is rethrown
    // unchanged to the setter's caller.
    try {
        write();
        return true;
    } catch (const ScriptException& e) {
        if (!as_cast<OrvexEngine::PreferencesStoreException>(e.GetException())) throw;
        return false;
    }
}

// Copies the values into a new script array. An empty vector gives an array of length zero, not
// null, which is how the array getters report a missing or unreadable entry.
template <class T> ScriptRef<ScriptArrayOf<T>> ToArray(const std::vector<T>& values) {
    auto array = ScriptArrayOf<T>::Create(int32_t(values.size()));
    for (size_t i = 0; i < values.size(); ++i) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) array->Set(int32_t(i), values[i]);
        else (*array)[int32_t(i)] = values[i];
    }
    return array;
}

// Builds the default array of a getter. A negative size counts as zero, and for strings each
// element refers to the same default string.
template <class T> ScriptRef<ScriptArrayOf<T>> Filled(const T& value, int32_t size) {
    return ToArray(std::vector<T>(size_t(size > 0 ? size : 0), value));
}

// A null array is the caller's error and throws, whereas an empty one is logged and refused with
// false by the setters.
template <class T> void RequireArray(const ScriptRef<ScriptArrayOf<T>>& values) {
    if (!values) Orvex::Script::ThrowNullReference();
}

// The first components of the floats read back, or the fallback when there are fewer.
template <class T> T FromFloats(const ScriptRef<ScriptArrayOf<float>>& floats, T fallback) {
    // The number of floats that make up T, for example 3 for Vector3. Extra stored floats are
    // ignored, so reading a stored Vector3 as a Vector2 gives its first two components.
    constexpr int32_t kCount = int32_t(sizeof(T) / sizeof(float));
    if (floats->GetLength() < kCount) return fallback;
    float parts[kCount];
    for (int32_t i = 0; i < kCount; ++i) parts[i] = (*floats)[i];
    T value;
    std::memcpy(&value, parts, sizeof(T));
    return value;
}

// Copies the components in their memory order, which FromFloats relies on to put them back. T must
// consist of floats alone.
template <class T> ScriptRef<ScriptArrayOf<float>> ToFloats(const T& value) {
    constexpr int32_t kCount = int32_t(sizeof(T) / sizeof(float));
    auto floats = ScriptArrayOf<float>::Create(kCount);
    std::memcpy(&(*floats)[0], &value, sizeof(T));
    return floats;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using namespace ORVEX_FILE_ID;
using OrvexEngine::PlayerPrefs;

// These four are shared by all reads and writes. ResetCursor sets them up, and until its first
// call scratchWord is null.
int32_t ArrayPrefs::cursor;
ArrayPrefs::Buffer ArrayPrefs::scratchWord;
int32_t ArrayPrefs::outerSwap;
int32_t ArrayPrefs::innerSwap;

// Single values.

bool ArrayPrefs::SetBool(const Key& key, bool value) { return Stored([&] { PlayerPrefs::SetInt(key, value ? 1 : 0); }); }
// Only a stored 1 is true; any other number reads as false. The value is a plain integer
// preference, not an entry that GetBoolArray can read.
bool ArrayPrefs::GetBool(const Key& key) { return PlayerPrefs::GetInt(key) == 1; }
bool ArrayPrefs::GetBool(const Key& key, bool defaultValue) { return PlayerPrefs::HasKey(key) ? GetBool(key) : defaultValue; }

// Single vectors, quaternions and colors are stored as float arrays, so their kind code is Float.
// An entry written by SetVector2 is therefore refused by GetVector2Array, which expects the
// Vector2 code, and the reverse holds too.
bool ArrayPrefs::SetVector2(const Key& key, Vector2 value) { return SetFloatArray(key, ToFloats(value)); }
bool ArrayPrefs::SetVector3(const Key& key, Vector3 value) { return SetFloatArray(key, ToFloats(value)); }
bool ArrayPrefs::SetQuaternion(const Key& key, Quaternion value) { return SetFloatArray(key, ToFloats(value)); }
bool ArrayPrefs::SetColor(const Key& key, Color value) { return SetFloatArray(key, ToFloats(value)); }

// GetFloatArray returns an empty array when the key is missing or the entry unreadable, and
// FromFloats then gives the fallback named here.
ArrayPrefs::Vector2 ArrayPrefs::GetVector2(const Key& key) { return FromFloats(GetFloatArray(key), Vector2(0, 0)); }
ArrayPrefs::Vector3 ArrayPrefs::GetVector3(const Key& key) { return FromFloats(GetFloatArray(key), Vector3::get_zero()); }
ArrayPrefs::Quaternion ArrayPrefs::GetQuaternion(const Key& key) { return FromFloats(GetFloatArray(key), Quaternion::get_identity()); }
ArrayPrefs::Color ArrayPrefs::GetColor(const Key& key) { return FromFloats(GetFloatArray(key), Color(0, 0, 0, 0)); }
// In these overloads the caller's default covers only a missing key. An entry that exists but
// cannot be read gives the fixed fallback of the one-argument getter instead.
ArrayPrefs::Vector2 ArrayPrefs::GetVector2(const Key& key, Vector2 defaultValue) { return PlayerPrefs::HasKey(key) ? GetVector2(key) : defaultValue; }
ArrayPrefs::Vector3 ArrayPrefs::GetVector3(const Key& key, Vector3 defaultValue) { return PlayerPrefs::HasKey(key) ? GetVector3(key) : defaultValue; }
ArrayPrefs::Quaternion ArrayPrefs::GetQuaternion(const Key& key, Quaternion defaultValue) {
    return PlayerPrefs::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
ArrayPrefs::Color ArrayPrefs::GetColor(const Key& key, Color defaultValue) { return PlayerPrefs::HasKey(key) ? GetColor(key) : defaultValue; }

// Typed arrays.

bool ArrayPrefs::SetIntArray(const Key& key, const Array<int32_t>& values) {
    // The number before the writer is the count of four-byte words per element. It must match what
    // the writer emits and what the getter passes, since it sizes the buffer and divides it again
    // on reading.
    return SetTypedArray<int32_t>(key, values, ArrayKind::Int32, 1, &WriteInt32Element);
}
bool ArrayPrefs::SetFloatArray(const Key& key, const Array<float>& values) { return SetTypedArray<float>(key, values, ArrayKind::Float, 1, &WriteFloats<float>); }
bool ArrayPrefs::SetVector2Array(const Key& key, const Array<Vector2>& values) {
    return SetTypedArray<Vector2>(key, values, ArrayKind::Vector2, 2, &WriteFloats<Vector2>);
}
bool ArrayPrefs::SetVector3Array(const Key& key, const Array<Vector3>& values) {
    return SetTypedArray<Vector3>(key, values, ArrayKind::Vector3, 3, &WriteFloats<Vector3>);
}
bool ArrayPrefs::SetQuaternionArray(const Key& key, const Array<Quaternion>& values) {
    return SetTypedArray<Quaternion>(key, values, ArrayKind::Quaternion, 4, &WriteFloats<Quaternion>);
}
bool ArrayPrefs::SetColorArray(const Key& key, const Array<Color>& values) {
    return SetTypedArray<Color>(key, values, ArrayKind::Color, 4, &WriteFloats<Color>);
}

// GetTypedArray leaves the vector empty on any failure, so the caller receives an empty array and
// the log holds the reason.
ArrayPrefs::Array<int32_t> ArrayPrefs::GetIntArray(const Key& key) {
    std::vector<int32_t> results;
    GetTypedArray<int32_t>(key, results, ArrayKind::Int32, 1, &ReadInt32Element);
    return ToArray(results);
}
ArrayPrefs::Array<float> ArrayPrefs::GetFloatArray(const Key& key) {
    std::vector<float> results;
    GetTypedArray<float>(key, results, ArrayKind::Float, 1, &ReadFloats<float>);
    return ToArray(results);
}
ArrayPrefs::Array<ArrayPrefs::Vector2> ArrayPrefs::GetVector2Array(const Key& key) {
    std::vector<Vector2> results;
    GetTypedArray<Vector2>(key, results, ArrayKind::Vector2, 2, &ReadFloats<Vector2>);
    return ToArray(results);
}
ArrayPrefs::Array<ArrayPrefs::Vector3> ArrayPrefs::GetVector3Array(const Key& key) {
    std::vector<Vector3> results;
    GetTypedArray<Vector3>(key, results, ArrayKind::Vector3, 3, &ReadFloats<Vector3>);
    return ToArray(results);
}
ArrayPrefs::Array<ArrayPrefs::Quaternion> ArrayPrefs::GetQuaternionArray(const Key& key) {
    std::vector<Quaternion> results;
    GetTypedArray<Quaternion>(key, results, ArrayKind::Quaternion, 4, &ReadFloats<Quaternion>);
    return ToArray(results);
}
ArrayPrefs::Array<ArrayPrefs::Color> ArrayPrefs::GetColorArray(const Key& key) {
    std::vector<Color> results;
    GetTypedArray<Color>(key, results, ArrayKind::Color, 4, &ReadFloats<Color>);
    return ToArray(results);
}

// As with single values, the default array stands in only for a missing key; a corrupt entry or
// one of another kind still gives an empty array.
ArrayPrefs::Array<int32_t> ArrayPrefs::GetIntArray(const Key& key, int32_t defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetIntArray(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<float> ArrayPrefs::GetFloatArray(const Key& key, float defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetFloatArray(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<ArrayPrefs::Vector2> ArrayPrefs::GetVector2Array(const Key& key, Vector2 defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetVector2Array(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<ArrayPrefs::Vector3> ArrayPrefs::GetVector3Array(const Key& key, Vector3 defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetVector3Array(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<ArrayPrefs::Quaternion> ArrayPrefs::GetQuaternionArray(const Key& key, Quaternion defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetQuaternionArray(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<ArrayPrefs::Color> ArrayPrefs::GetColorArray(const Key& key, Color defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetColorArray(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<bool> ArrayPrefs::GetBoolArray(const Key& key, bool defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetBoolArray(key) : Filled(defaultValue, defaultSize);
}
ArrayPrefs::Array<ArrayPrefs::Text> ArrayPrefs::GetStringArray(const Key& key, const Text& defaultValue, int32_t defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetStringArray(key) : Filled(defaultValue, defaultSize);
}

// Serves every numeric setter. The writer is called once per element in index order and appends at
// the shared cursor, so elements lie in the buffer without gaps. A refused array leaves the entry
// already under the key as it was.
template <class T>
bool ArrayPrefs::SetTypedArray(const Key& key, const Array<T>& elements, ArrayKind kind, int32_t componentCount, ElementWriter<T> writer) {
    RequireArray(elements);
    const int32_t count = elements->GetLength();
    if (count == 0) {
        LogError("Cannot store an empty " + KindName(kind) + " array under " + ToUtf8(key));
        return false;
    }
    // One kind byte plus four bytes per component: two Vector3 values take 4 * 3 * 2 + 1 = 25
    // bytes.
    Buffer buffer = ScriptArrayOf<uint8_t>::Create(4 * componentCount * count + 1);
    (*buffer)[0] = uint8_t(kind);
    // Puts the cursor at 1, just past the kind byte.
    ResetCursor();
    for (int32_t i = 0; i < count; ++i) writer(elements, buffer, i);
    return StoreBytes(key, buffer);
}

// Reverses SetTypedArray after checking the size and the kind. Results are appended only once both
// checks have passed, so the caller never sees part of an array.
template <class T>
void ArrayPrefs::GetTypedArray(const Key& key, std::vector<T>& results, ArrayKind kind, int32_t componentCount, ElementReader<T> reader) {
    if (!PlayerPrefs::HasKey(key)) return;
    Text entry = PlayerPrefs::GetString(key);
    Buffer buffer;
    if (!DecodeEntry(key, std::u16string_view(entry->GetChars(), size_t(entry->GetLength())), buffer)) return;
    const int32_t length = buffer->GetLength();
    // The bytes after the kind code must divide evenly into elements. For Vector3, 25 bytes pass
    // because 24 % 12 is 0, while 21 bytes fail with a remainder of 8. The test for zero length
    // also guards the read of byte 0 below.
    if (length == 0 || (length - 1) % (4 * componentCount) != 0) {
        LogCorrupt(key);
        return;
    }
    // Float and Int32 entries have the same layout, and so do Quaternion and Color, so only the
    // kind code tells them apart.
    if ((*buffer)[0] != uint8_t(kind)) {
        LogError(ToUtf8(key) + " does not hold a " + KindName(kind) + " array");
        return;
    }
    ResetCursor();
    // Matches the size chosen by the setter: 25 bytes of Vector3 data give 24 / 12 = 2 elements.
    const int32_t count = (length - 1) / (4 * componentCount);
    for (int32_t i = 0; i < count; ++i) reader(results, buffer);
}

// Splits an element into its floats and appends each as a word. The assertion keeps out types
// whose size is not a whole number of floats, which the copy could not divide evenly.
template <class T> void ArrayPrefs::WriteFloats(const Array<T>& elements, const Buffer& buffer, int32_t index) {
    static_assert(std::is_standard_layout_v<T> && sizeof(T) % sizeof(float) == 0);
    float parts[sizeof(T) / sizeof(float)];
    std::memcpy(parts, &(*elements)[index], sizeof(T));
    for (float part : parts) WriteFloat(part, buffer);
}

// Takes the words in the order WriteFloats wrote them and moves the cursor past one element, so
// each call continues where the last one stopped.
template <class T> void ArrayPrefs::ReadFloats(std::vector<T>& results, const Buffer& buffer) {
    float parts[sizeof(T) / sizeof(float)];
    for (float& part : parts) part = ReadFloat(buffer);
    T value;
    std::memcpy(&value, parts, sizeof(T));
    results.push_back(value);
}

void ArrayPrefs::WriteInt32Element(const Array<int32_t>& elements, const Buffer& buffer, int32_t index) { WriteInt32((*elements)[index], buffer); }
void ArrayPrefs::ReadInt32Element(std::vector<int32_t>& results, const Buffer& buffer) { results.push_back(ReadInt32(buffer)); }

// Booleans.

bool ArrayPrefs::SetBoolArray(const Key& key, const Array<bool>& values) {
    RequireArray(values);
    const int32_t count = values->GetLength();
    if (count == 0) {
        LogError("Cannot store an empty boolean array under " + ToUtf8(key));
        return false;
    }
    // The flags are rounded up to whole bytes: 10 flags take (10 + 7) / 8 = 2 bytes, 7 in all with
    // the first five.
    Buffer buffer = ScriptArrayOf<uint8_t>::Create((count + 7) / 8 + 5);
    (*buffer)[0] = uint8_t(ArrayKind::Bool);
    // The lowest bit comes first, so flag 9 is bit 1 of byte 6. Only true flags are written, which
    // relies on the new buffer being filled with zeros.
    for (int32_t i = 0; i < count; ++i)
        if ((*values)[i]) (*buffer)[5 + i / 8] = uint8_t((*buffer)[5 + i / 8] | (1 << (i % 8)));
    // The flags above are placed by index; only the count goes through the cursor, which lands it
    // in bytes 1 to 4.
    ResetCursor();
    WriteInt32(count, buffer);
    return StoreBytes(key, buffer);
}

// Checks the size, the kind and then the count before it reads a bit. Each failure returns an
// empty array, as nothing has been added to the vector by then.
ArrayPrefs::Array<bool> ArrayPrefs::GetBoolArray(const Key& key) {
    std::vector<bool> bits;
    if (!PlayerPrefs::HasKey(key)) return ToArray(std::vector<bool>());
    Text entry = PlayerPrefs::GetString(key);
    Buffer buffer;
    if (!DecodeEntry(key, std::u16string_view(entry->GetChars(), size_t(entry->GetLength())), buffer)) return ToArray(bits);
    const int32_t length = buffer->GetLength();
    // The setter refuses empty arrays, so the shortest entry has the kind, four count bytes and
    // one byte of flags.
    if (length < 6) {
        LogCorrupt(key);
        return ToArray(bits);
    }
    if ((*buffer)[0] != uint8_t(ArrayKind::Bool)) {
        LogError(ToUtf8(key) + " does not hold a boolean array");
        return ToArray(bits);
    }
    ResetCursor();
    const int32_t count = ReadInt32(buffer);
    // No setter writes a count outside the bits the entry holds.
    if (count < 0 || int64_t(count) > 8 * int64_t(length - 5)) {
        LogCorrupt(key);
        return ToArray(bits);
    }
    for (int32_t i = 0; i < count; ++i) bits.push_back(((*buffer)[5 + i / 8] >> (i % 8)) & 1);
    return ToArray(bits);
}

// Strings.

bool ArrayPrefs::SetStringArray(const Key& key, const Array<Text>& values) {
    RequireArray(values);
    const int32_t count = values->GetLength();
    if (count == 0) {
        LogError("Cannot store an empty string array under " + ToUtf8(key));
        return false;
    }
    Buffer header = ScriptArrayOf<uint8_t>::Create(count + 1);
    (*header)[0] = uint8_t(ArrayKind::String);
    // Only the cursor's start at 1 matters here, since the lengths are single bytes and not words.
    ResetCursor();
    std::u16string joined;
    for (int32_t i = 0; i < count; ++i) {
        Text element = values->Get(i);
        // A length byte cannot express null, since 0 already means an empty string. Returning
        // here, before anything is stored, keeps the previous entry.
        if (!element) {
            LogError("Cannot store a string array with a null element under " + ToUtf8(key));
            return false;
        }
        // A length must fit in one byte. It counts UTF-16 units, so a character outside the basic
        // plane uses two of the 255.
        if (element->GetLength() > 255) {
            LogError("Cannot store a string longer than 255 characters in the array under " + ToUtf8(key));
            return false;
        }
        (*header)[cursor++] = uint8_t(element->GetLength());
        joined.append(element->GetChars(), size_t(element->GetLength()));
    }
    Text encoded = System::Convert::ToBase64String(ScriptRef<ScriptArray>::FromObject(header.Object()));
    std::u16string entry(encoded->GetChars(), size_t(encoded->GetLength()));
    entry += kSeparator;
    entry += joined;
    return StoreString(key, ScriptString::FromUtf16(entry.data(), int32_t(entry.size())));
}

// Cuts the joined text up by the header's lengths. Failures are logged and give an empty array.
ArrayPrefs::Array<ArrayPrefs::Text> ArrayPrefs::GetStringArray(const Key& key) {
    std::vector<Text> elements;
    if (!PlayerPrefs::HasKey(key)) return ToArray(elements);
    Text entry = PlayerPrefs::GetString(key);
    const std::u16string_view text(entry->GetChars(), size_t(entry->GetLength()));
    // The first separator ends the header. Later ones belong to the strings, which may contain
    // that character because they are cut by length and not by searching.
    const size_t separator = text.find(kSeparator);
    // Base64 text comes in groups of four characters, so no header can be shorter than that.
    if (separator == std::u16string_view::npos || separator < 4) {
        LogCorrupt(key);
        return ToArray(elements);
    }
    Buffer header;
    // Only the part before the separator is Base64; the strings after it must not reach the
    // decoder.
    if (!DecodeEntry(key, text.substr(0, separator), header)) return ToArray(elements);
    if (header->GetLength() == 0) {
        LogCorrupt(key);
        return ToArray(elements);
    }
    if ((*header)[0] != uint8_t(ArrayKind::String)) {
        LogError(ToUtf8(key) + " does not hold a string array");
        return ToArray(elements);
    }
    ResetCursor();
    size_t position = separator + 1;
    // The header has one byte more than there are strings, so a header of 4 bytes yields 3
    // elements.
    for (int32_t i = 0; i + 1 < header->GetLength(); ++i) {
        const size_t length = (*header)[cursor++];
        // The lengths may ask for more text than the entry has. The strings cut so far are then
        // dropped, so a damaged entry never gives a shortened array.
        if (position + length > text.size()) {
            LogCorrupt(key);
            return ToArray(std::vector<Text>());
        }
        elements.push_back(ScriptString::FromUtf16(text.data() + position, int32_t(length)));
        position += length;
    }
    return ToArray(elements);
}

// A diagnostic that names the kind found in the first byte. A code outside the known kinds is
// printed as a number, and a failed decode has already been logged by DecodeEntry.
void ArrayPrefs::LogStoredKind(const Key& key) {
    Text entry = PlayerPrefs::GetString(key);
    Buffer buffer;
    if (!DecodeEntry(key, std::u16string_view(entry->GetChars(), size_t(entry->GetLength())), buffer) || buffer->GetLength() == 0) return;
    OrvexEngine::Debug::Log(ScriptRef<ScriptObject>(ScriptString::FromUtf8(ToUtf8(key) + " holds a " + KindName((*buffer)[0]) + " array")));
}

// Entries.

bool ArrayPrefs::DecodeEntry(const Key& key, std::u16string_view text, Buffer& buffer) {
    std::vector<uint8_t> bytes;
    if (!Orvex::Script::DecodeBase64(text, bytes)) {
        LogCorrupt(key);
        return false;
    }
    buffer = ToArray(bytes);
    return true;
}

bool ArrayPrefs::StoreBytes(const Key& key, const Buffer& buffer) {
    return StoreString(key, System::Convert::ToBase64String(ScriptRef<ScriptArray>::FromObject(buffer.Object())));
}

// Every array entry, whatever its kind, is written here, so a refusal by the store reaches each
// array setter as false.
bool ArrayPrefs::StoreString(const Key& key, const Text& value) { return Stored([&] { PlayerPrefs::SetString(key, value); }); }

// Words: little-endian in the buffer on every host.

void ArrayPrefs::ResetCursor() {
    const bool bigEndian = std::endian::native == std::endian::big;
    outerSwap = bigEndian ? 3 : 0;
    innerSwap = bigEndian ? 1 : 0;
    // Created once and reused by later calls; WriteWord and ReadWord need it.
    if (!scratchWord) scratchWord = ScriptArrayOf<uint8_t>::Create(4);
    cursor = 1;
}

// Copies the bit pattern and not a decimal form, so the value reads back exactly. 1.0f is stored
// as the bytes 00 00 80 3F.
void ArrayPrefs::WriteFloat(float value, const Buffer& buffer) {
    std::memcpy(&(*scratchWord)[0], &value, 4);
    WriteWord(buffer);
}

float ArrayPrefs::ReadFloat(const Buffer& buffer) {
    ReadWord(buffer);
    float value;
    std::memcpy(&value, &(*scratchWord)[0], 4);
    return value;
}

void ArrayPrefs::WriteInt32(int32_t value, const Buffer& buffer) {
    std::memcpy(&(*scratchWord)[0], &value, 4);
    WriteWord(buffer);
}

// ReadWord leaves the bytes in the host's order, so a plain copy gives the number.
int32_t ArrayPrefs::ReadInt32(const Buffer& buffer) {
    ReadWord(buffer);
    int32_t value;
    std::memcpy(&value, &(*scratchWord)[0], 4);
    return value;
}

// Moves the scratch word to the cursor, lowest byte first. On a big-endian host the sources are
// s[3], s[2], s[1] and s[0], so the integer 1 becomes 01 00 00 00 on either kind of host. The
// caller must have left four bytes of room.
void ArrayPrefs::WriteWord(const Buffer& buffer) {
    ScriptArrayOf<uint8_t>& s = *scratchWord;
    (*buffer)[cursor] = s[outerSwap];
    (*buffer)[cursor + 1] = s[1 + innerSwap];
    (*buffer)[cursor + 2] = s[2 - innerSwap];
    (*buffer)[cursor + 3] = s[3 - outerSwap];
    cursor += 4;
}

// The exact mirror of WriteWord, with the swaps now choosing the destination. A change to one
// needs the same change in the other, or stored entries would read back scrambled.
void ArrayPrefs::ReadWord(const Buffer& buffer) {
    ScriptArrayOf<uint8_t>& s = *scratchWord;
    s[outerSwap] = (*buffer)[cursor];
    s[1 + innerSwap] = (*buffer)[cursor + 1];
    s[2 - innerSwap] = (*buffer)[cursor + 2];
    s[3 - outerSwap] = (*buffer)[cursor + 3];
    cursor += 4;
}

}  // namespace Plugins

// These values repeat the enum by hand and must stay equal to it. The codes are also saved in
// preferences, so renumbering them would make existing entries read as another kind.
ORVEX_REGISTER(Plugins::ArrayKind, Plugins::kPluginsImage, "", "ArrayKind") {
    c.constant("Float", 0).constant("Int32", 1).constant("Bool", 2).constant("String", 3).constant("Vector2", 4).constant("Vector3", 5)
     .constant("Quaternion", 6).constant("Color", 7);
}

ORVEX_REGISTER(Plugins::ArrayPrefs, Plugins::kPluginsImage, "", "ArrayPrefs") {
    using P = Plugins::ArrayPrefs;
    using Key = const P::Key&;
    using OrvexEngine::Color;
    using OrvexEngine::Quaternion;
    using OrvexEngine::Vector2;
    using OrvexEngine::Vector3;
    // Getters with and without a default share a name, so each is registered with its full
    // signature to select the overload.
    c.field(ORVEX_FIELD(Private, cursor)).field(ORVEX_FIELD(Private, scratchWord)).field(ORVEX_FIELD(Private, outerSwap))
     .field(ORVEX_FIELD(Private, innerSwap)).method(ORVEX_METHOD(Public, Main))
     .method(ORVEX_STATIC_METHOD(Public, SetBool), {"name", "value"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBool, bool(Key)), {"name"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBool, bool(Key, bool)), {"name", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetVector2), {"key", "vector"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector2, Vector2(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector2, Vector2(Key, Vector2)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetVector3), {"key", "vector"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector3, Vector3(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector3, Vector3(Key, Vector3)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetQuaternion), {"key", "vector"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetQuaternion, Quaternion(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetQuaternion, Quaternion(Key, Quaternion)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetColor), {"key", "vector"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetColor, Color(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetColor, Color(Key, Color)), {"key", "defaultValue"})
     .method(ORVEX_STATIC_METHOD(Public, SetIntArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetIntArray, P::Array<int32_t>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetIntArray, P::Array<int32_t>(Key, int32_t, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetFloatArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetFloatArray, P::Array<float>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetFloatArray, P::Array<float>(Key, float, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetVector2Array), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector2Array, P::Array<Vector2>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector2Array, P::Array<Vector2>(Key, Vector2, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetVector3Array), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector3Array, P::Array<Vector3>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetVector3Array, P::Array<Vector3>(Key, Vector3, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetQuaternionArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetQuaternionArray, P::Array<Quaternion>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetQuaternionArray, P::Array<Quaternion>(Key, Quaternion, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetColorArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetColorArray, P::Array<Color>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetColorArray, P::Array<Color>(Key, Color, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetBoolArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBoolArray, P::Array<bool>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetBoolArray, P::Array<bool>(Key, bool, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, SetStringArray), {"key", "array"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetStringArray, P::Array<P::Text>(Key)), {"key"})
     .method(ORVEX_STATIC_OVERLOAD(Public, GetStringArray, P::Array<P::Text>(Key, const P::Text&, int32_t)), {"key", "defaultValue", "defaultSize"})
     .method(ORVEX_STATIC_METHOD(Public, LogStoredKind), {"key"});
}
