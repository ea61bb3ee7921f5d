// The JSON writer's hook for values that are no JSON primitives: true with a replacement value
// that the writer can write, or false when the value cannot be written.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class IJsonStrategy {
public:
    virtual ~IJsonStrategy() {}
    virtual bool ConvertValue(const ScriptRef<ScriptObject>& value, ScriptRef<ScriptObject>& result) = 0;
};

}  // namespace Plugins
