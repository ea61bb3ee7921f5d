// The argument block of an invocation: up to ten arguments, by value (boolean, int, float) or by
// reference (string, object, array). An eleventh argument is refused with an error.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

class ScriptArray;
class ScriptMethod;

class ScriptingArguments {
public:
    enum Kind : int32_t { kBoolean = 0, kInt = 1, kFloat = 2, kString = 3, kObject = 4, kArray = 6 };
    static constexpr int kMaxArguments = 10;

    ScriptingArguments() = default;
    ScriptingArguments(const ScriptingArguments&) = delete;
    ScriptingArguments& operator=(const ScriptingArguments&) = delete;

    // Each answers false (and logs) when the block is full.
    bool AddBoolean(bool value);
    bool AddInt(int32_t value);
    bool AddFloat(float value);
    // A new managed string; text the runtime refuses becomes "".
    bool AddString(const char* text);
    bool AddObject(ScriptObject* object);
    bool AddArray(ScriptArray* array);

    int GetCount() const { return m_Count; }
    Kind GetKind(int index) const { return static_cast<Kind>(m_Kinds[index]); }
    void** GetArgumentArray() { return m_Arguments; }
    // Lowers the count to `count` when it is larger.
    void LimitCount(int count) { if (m_Count > count) m_Count = count; }
    // The count equals the method's parameter count, and every object argument is of its
    // parameter's declared class or a class derived from it.
    bool Matches(const ScriptMethod& method) const;

private:
    bool AddValue(Kind kind, uint32_t bits);
    bool AddReference(Kind kind, ScriptObject* object);
    bool HasRoom();

    uint32_t m_Values[kMaxArguments] = {};
    void* m_Arguments[kMaxArguments] = {};
    int32_t m_Kinds[kMaxArguments] = {};
    int32_t m_Count = 0;
    // Keeps the reference arguments alive for the call (the collector may run inside it).
    ScriptRef<ScriptObject> m_Held[kMaxArguments];
};
