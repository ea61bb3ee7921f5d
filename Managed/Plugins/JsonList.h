// A decoded JSON array: its values in document order.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Plugins {

class JsonList final : public System::List<ScriptRef<ScriptObject>> {
    ORVEX_SCRIPT_CLASS(JsonList);
};

}  // namespace Plugins
