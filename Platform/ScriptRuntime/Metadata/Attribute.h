// System.Attribute: the base of every custom attribute class.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace System {
class Attribute : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Attribute);
};
}  // namespace System
