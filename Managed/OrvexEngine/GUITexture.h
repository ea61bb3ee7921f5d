// A texture drawn on the screen. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/GUIElement.h"

namespace OrvexEngine {

class GUITexture final : public GUIElement { ORVEX_SCRIPT_CLASS(GUITexture); };

}  // namespace OrvexEngine
