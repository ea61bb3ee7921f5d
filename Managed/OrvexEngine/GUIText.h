// The managed screen text element: its text, font, material, anchor and pixel offset.
#pragma once
#include "Managed/OrvexEngine/GUIElement.h"
#include "Managed/OrvexEngine/TextAnchor.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

class GUIText final : public GUIElement {
    ORVEX_SCRIPT_CLASS(GUIText);
public:
    ScriptRef<ScriptString> get_text();
    void set_text(const ScriptRef<ScriptString>& value);
    // The element's own instance of its material.
    ScriptRef<Material> get_material();
    void set_material(const ScriptRef<Material>& value);
    ScriptRef<Font> get_font();
    void set_font(const ScriptRef<Font>& value);
    void set_anchor(TextAnchor value);
    void set_pixelOffset(Vector2 value) { Internal_SetPixelOffset(value); }

private:
    void Internal_SetPixelOffset(Vector2 offset);
};

}  // namespace OrvexEngine
