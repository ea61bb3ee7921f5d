// The menu screens in their least form: the class-level event through which they report the
// entries they show, by name. The screens' issue gives them their panels.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class MenuScreen : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MenuScreen);
public:
    ORVEX_STATIC_EVENT(EntryReported, System::Action<ScriptRef<ScriptString>>);

    static void ReportEntry(const ScriptRef<ScriptString>& name);
};

}  // namespace Game
