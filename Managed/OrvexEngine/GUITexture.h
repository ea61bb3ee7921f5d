// The managed screen texture element: its tint, texture and pixel inset.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUIElement.h"
#include "Managed/OrvexEngine/Rect.h"

namespace OrvexEngine {

class GUITexture final : public GUIElement {
    ORVEX_SCRIPT_CLASS(GUITexture);
public:
    Color get_color();
    void set_color(Color value);
    ScriptRef<Texture> get_texture();
    void set_texture(const ScriptRef<Texture>& value);
    Rect get_pixelInset();
    void set_pixelInset(Rect value);

private:
    void INTERNAL_get_color(Color& value);
    void INTERNAL_set_color(Color& value);
    void INTERNAL_get_pixelInset(Rect& value);
    void INTERNAL_set_pixelInset(Rect& value);
};

}  // namespace OrvexEngine
