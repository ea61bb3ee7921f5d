// The scene's render settings as scripts see them: the ambient light colour.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine {

class RenderSettings final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RenderSettings);
public:
    static Color get_ambientLight();
    static void set_ambientLight(Color value);
};

}  // namespace OrvexEngine
