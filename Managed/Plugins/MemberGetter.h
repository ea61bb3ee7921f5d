// Reads one member of an object.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class MemberGetter final : public System::TypedDelegate<ScriptRef<ScriptObject>, ScriptRef<ScriptObject>> {
    ORVEX_SCRIPT_CLASS(MemberGetter);
};

}  // namespace Plugins
