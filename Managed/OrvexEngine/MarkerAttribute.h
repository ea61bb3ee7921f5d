// A marker attribute with one object argument; nothing in the player reads it.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/Metadata/Attribute.h"

namespace OrvexEngine {

class MarkerAttribute final : public System::Attribute {
    ORVEX_SCRIPT_CLASS(MarkerAttribute);
public:
    ScriptRef<ScriptObject> reference;
    int32_t number;

    void ctor(const ScriptRef<ScriptObject>& value);
};

}  // namespace OrvexEngine
