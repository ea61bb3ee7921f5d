// The value type of an argument that is a path: vectors, transforms or the name of a registered
// path; the stored value's type tag says which. Never made: its statics name the three choices.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Tween {

class PathSource final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PathSource);
public:
    static inline ScriptRef<System::List<ScriptRef<ScriptString>>> choices;
    static inline int32_t vector3Choice;
    static inline int32_t transformChoice;
    static inline int32_t nameChoice;

    // The static constructor, run once before the first read.
    static void EnsureStaticFields();
};

}  // namespace Tween
