// The managed face of the engine's shaders: finding one by name, device support, levels of
// detail, global colours and the property identifiers the material API uses.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Vector4.h"

namespace OrvexEngine {

class Shader final : public Object {
    ORVEX_SCRIPT_CLASS(Shader);
public:
    // Former shader names find the shader of their current name; null when nothing is loaded.
    static ScriptRef<Shader> Find(const ScriptRef<ScriptString>& name);
    bool get_isSupported();
    void set_maximumLOD(int32_t value);
    static void set_globalMaximumLOD(int32_t value);
    static void SetGlobalColor(const ScriptRef<ScriptString>& propertyName, Color color);
    static void SetGlobalColor(int32_t nameID, Color color);
    static void SetGlobalVector(const ScriptRef<ScriptString>& propertyName, Vector4 vector);
    // -1 for null; the same name always gives the same identifier.
    static int32_t PropertyToID(const ScriptRef<ScriptString>& name);
};

}  // namespace OrvexEngine
