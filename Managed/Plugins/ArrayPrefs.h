// Values the player preferences cannot hold by themselves (booleans, vectors, rotations, colours
// and arrays of numbers, booleans, strings and those types), each in one preference entry under
// the caller's key. Arrays are packed into a buffer that starts with a kind code and stored as
// base-64 text; every word is little-endian on every host. Not reentrant: main thread only.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/ArrayKind.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <vector>

namespace Plugins {

class ArrayPrefs final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ArrayPrefs);
public:
    using Key = ScriptRef<ScriptString>;
    template <class T> using Array = ScriptRef<ScriptArrayOf<T>>;
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Quaternion = OrvexEngine::Quaternion;
    using Color = OrvexEngine::Color;
    using Text = ScriptRef<ScriptString>;

    void Main() {}

    // Setters answer true when the entry was written; a rejected input leaves it as it was.
    static bool SetBool(const Key& key, bool value);
    static bool GetBool(const Key& key);
    static bool GetBool(const Key& key, bool defaultValue);
    static bool SetVector2(const Key& key, Vector2 value);
    static bool SetVector3(const Key& key, Vector3 value);
    static bool SetQuaternion(const Key& key, Quaternion value);
    static bool SetColor(const Key& key, Color value);
    static Vector2 GetVector2(const Key& key);
    static Vector3 GetVector3(const Key& key);
    static Quaternion GetQuaternion(const Key& key);
    static Color GetColor(const Key& key);
    static Vector2 GetVector2(const Key& key, Vector2 defaultValue);
    static Vector3 GetVector3(const Key& key, Vector3 defaultValue);
    static Quaternion GetQuaternion(const Key& key, Quaternion defaultValue);
    static Color GetColor(const Key& key, Color defaultValue);

    static bool SetIntArray(const Key& key, const Array<int32_t>& values);
    static bool SetFloatArray(const Key& key, const Array<float>& values);
    static bool SetVector2Array(const Key& key, const Array<Vector2>& values);
    static bool SetVector3Array(const Key& key, const Array<Vector3>& values);
    static bool SetQuaternionArray(const Key& key, const Array<Quaternion>& values);
    static bool SetColorArray(const Key& key, const Array<Color>& values);
    static bool SetBoolArray(const Key& key, const Array<bool>& values);
    static bool SetStringArray(const Key& key, const Array<Text>& values);

    // Empty when the key is absent or the stored value is rejected (with a message).
    static Array<int32_t> GetIntArray(const Key& key);
    static Array<float> GetFloatArray(const Key& key);
    static Array<Vector2> GetVector2Array(const Key& key);
    static Array<Vector3> GetVector3Array(const Key& key);
    static Array<Quaternion> GetQuaternionArray(const Key& key);
    static Array<Color> GetColorArray(const Key& key);
    static Array<bool> GetBoolArray(const Key& key);
    static Array<Text> GetStringArray(const Key& key);
    // For an absent key, defaultSize copies of the default; otherwise as the one-argument form.
    static Array<int32_t> GetIntArray(const Key& key, int32_t defaultValue, int32_t defaultSize);
    static Array<float> GetFloatArray(const Key& key, float defaultValue, int32_t defaultSize);
    static Array<Vector2> GetVector2Array(const Key& key, Vector2 defaultValue, int32_t defaultSize);
    static Array<Vector3> GetVector3Array(const Key& key, Vector3 defaultValue, int32_t defaultSize);
    static Array<Quaternion> GetQuaternionArray(const Key& key, Quaternion defaultValue, int32_t defaultSize);
    static Array<Color> GetColorArray(const Key& key, Color defaultValue, int32_t defaultSize);
    static Array<bool> GetBoolArray(const Key& key, bool defaultValue, int32_t defaultSize);
    static Array<Text> GetStringArray(const Key& key, const Text& defaultValue, int32_t defaultSize);

    static void LogStoredKind(const Key& key);

    // The separator between a string array's header and its text.
    static constexpr char16_t kSeparator = u'|';

private:
    using Buffer = ScriptRef<ScriptArrayOf<uint8_t>>;
    template <class T> using ElementWriter = void (*)(const Array<T>& elements, const Buffer& buffer, int32_t index);
    template <class T> using ElementReader = void (*)(std::vector<T>& results, const Buffer& buffer);

    template <class T> static bool SetTypedArray(const Key& key, const Array<T>& elements, ArrayKind kind, int32_t componentCount,
                                                 ElementWriter<T> writer);
    template <class T> static void GetTypedArray(const Key& key, std::vector<T>& results, ArrayKind kind, int32_t componentCount,
                                                 ElementReader<T> reader);
    template <class T> static void WriteFloats(const Array<T>& elements, const Buffer& buffer, int32_t index);
    template <class T> static void ReadFloats(std::vector<T>& results, const Buffer& buffer);
    static void WriteInt32Element(const Array<int32_t>& elements, const Buffer& buffer, int32_t index);
    static void ReadInt32Element(std::vector<int32_t>& results, const Buffer& buffer);
    // The key's entry as a buffer; false (corrupt data logged) when it is no base-64 text.
    static bool DecodeEntry(const Key& key, std::u16string_view text, Buffer& buffer);
    static bool StoreBytes(const Key& key, const Buffer& buffer);
    static bool StoreString(const Key& key, const Text& value);

    static void ResetCursor();
    static void WriteFloat(float value, const Buffer& buffer);
    static float ReadFloat(const Buffer& buffer);
    static void WriteInt32(int32_t value, const Buffer& buffer);
    static int32_t ReadInt32(const Buffer& buffer);
    static void WriteWord(const Buffer& buffer);
    static void ReadWord(const Buffer& buffer);

    static int32_t cursor;
    static Buffer scratchWord;
    static int32_t outerSwap;
    static int32_t innerSwap;
};

}  // namespace Plugins
