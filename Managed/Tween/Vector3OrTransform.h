// The value type of an argument that is a vector or a transform; the stored value's type tag says
// which. Never made: its statics name the two choices.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Tween {

class Vector3OrTransform final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Vector3OrTransform);
public:
    static inline ScriptRef<System::List<ScriptRef<ScriptString>>> choices;
    static inline int32_t vector3Choice;
    static inline int32_t transformChoice;

    // The static constructor, run once before the first read.
    static void EnsureStaticFields();
};

}  // namespace Tween
