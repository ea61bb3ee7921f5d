// The base of every managed handle of an engine component.
#pragma once
#include "Managed/OrvexEngine/Object.h"

namespace OrvexEngine {

class Component : public Object { ORVEX_SCRIPT_CLASS(Component); };

}  // namespace OrvexEngine
