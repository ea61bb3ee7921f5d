// Fills the member map of a type.
#pragma once
#include "Managed/Plugins/SafeDictionary.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace System { class Type; }

namespace Plugins {

class MemberMap;
using MemberMapTable = SafeDictionary<ScriptRef<ScriptString>, ScriptRef<MemberMap>>;

class MemberMapBuilder final : public System::TypedDelegate<void, ScriptRef<System::Type>, ScriptRef<MemberMapTable>> {
    ORVEX_SCRIPT_CLASS(MemberMapBuilder);
};

}  // namespace Plugins
