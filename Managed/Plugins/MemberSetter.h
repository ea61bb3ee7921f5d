// Writes one member of an object.
#pragma once
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class MemberSetter final : public System::TypedDelegate<void, ScriptRef<ScriptObject>, ScriptRef<ScriptObject>> {
    ORVEX_SCRIPT_CLASS(MemberSetter);
};

}  // namespace Plugins
