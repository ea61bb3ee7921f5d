// Switches pooled instances on and off: every pool goes through here so the rule stays one.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class GameObject; }

namespace Plugins {

class ActiveState final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ActiveState);
public:
    static void Set(const ScriptRef<OrvexEngine::GameObject>& gameObject, bool active);
    static bool Get(const ScriptRef<OrvexEngine::GameObject>& gameObject);
};

}  // namespace Plugins
