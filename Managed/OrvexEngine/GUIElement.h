// The base of the screen GUI elements. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class GUIElement : public Behaviour { ORVEX_SCRIPT_CLASS(GUIElement); };

}  // namespace OrvexEngine
