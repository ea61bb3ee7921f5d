// The state objects of managed controls (a text editor, a slider state), one per control ID, kept
// for the process.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace System { class Type; template <class K, class V> class Dictionary; }

namespace OrvexEngine {

class ControlStateTable final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ControlStateTable);
public:
    static inline ScriptRef<System::Dictionary<int32_t, ScriptRef<ScriptObject>>> s_StateCache;
    // The object of exactly that type under the ID, else a new one made with the type's
    // parameterless constructor (replacing any other object there).
    static ScriptRef<ScriptObject> GetOrCreateState(const ScriptRef<System::Type>& type, int32_t controlID);
    // The object under the ID when it is of that type or derived, else null; KeyNotFoundException
    // for an ID that has none.
    static ScriptRef<ScriptObject> FindState(const ScriptRef<System::Type>& type, int32_t controlID);

private:
    static System::Dictionary<int32_t, ScriptRef<ScriptObject>>& Cache();
};

}  // namespace OrvexEngine
