// What shows an object's colour, for the tint tweens and the colour follow: a GUI texture, else a
// GUI text, else a live renderer, else a live light, looked up afresh on every use.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace OrvexEngine { class Component; class GameObject; }
namespace System { class Hashtable; }

namespace Tween {

struct ColorHolder {
    enum class Kind { None, GuiTexture, GuiText, Renderer, Light };
    Kind kind = Kind::None;
    ScriptRef<OrvexEngine::Component> component;
};

ColorHolder FindColorHolder(const ScriptRef<OrvexEngine::GameObject>& gameObject);
// The holder's colour; a renderer gives its material's main colour. No holder, or a GUI text or
// renderer without a live material, reads (0, 0, 0, 0) and writes nothing.
OrvexEngine::Color ReadMainColor(const ColorHolder& holder);
void WriteMainColor(const ColorHolder& holder, OrvexEngine::Color color);
// The table's tint, else the colour with each channel level present in its place.
OrvexEngine::Color TintTarget(const ScriptRef<System::Hashtable>& table, OrvexEngine::Color color);

}  // namespace Tween
