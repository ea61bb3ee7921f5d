/*
 * Finds the component that shows an object's colour and reads or writes the colour through it.
 * FindColorHolder returns the component with a kind tag, and the read and write functions switch
 * on that tag to choose the cast, so kind and component must always belong together. TintTarget
 * works apart from the holder: it computes the colour to aim for from a tween's arguments.
 */
#include "Managed/Tween/ColorHolder.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Tween {

using OrvexEngine::Color;
using OrvexEngine::Object;

ColorHolder FindColorHolder(const ScriptRef<OrvexEngine::GameObject>& gameObject) {
    using Kind = ColorHolder::Kind;
    // The order decides when an object has several of these: a GUI texture wins over a light, for
    // example. op_Implicit tests for a live object, so a destroyed component is passed over and
    // the next kind gets its turn.
    if (auto texture = gameObject->GetComponent<OrvexEngine::GUITexture>(); Object::op_Implicit(texture)) return {Kind::GuiTexture, texture};
    if (auto text = gameObject->GetComponent<OrvexEngine::GUIText>(); Object::op_Implicit(text)) return {Kind::GuiText, text};
    if (auto renderer = gameObject->get_renderer(); Object::op_Implicit(renderer)) return {Kind::Renderer, renderer};
    if (auto light = gameObject->get_light(); Object::op_Implicit(light)) return {Kind::Light, light};
    // Kind None with a null component, which the functions below accept.
    return {};
}

namespace { namespace ORVEX_FILE_ID {

// The material whose main colour a GUI text or a renderer shows; none when it has none, or when
// it was destroyed.
ScriptRef<OrvexEngine::Material> HolderMaterial(const ColorHolder& holder) {
    // Stays null for the kinds that show their colour without a material.
    ScriptRef<OrvexEngine::Material> material;
    if (holder.kind == ColorHolder::Kind::GuiText) material = script_cast<OrvexEngine::GUIText>(holder.component)->get_material();
    else if (holder.kind == ColorHolder::Kind::Renderer) material = script_cast<OrvexEngine::Renderer>(holder.component)->get_material();
    // A destroyed material can still be a non-null reference. Turning it into null here lets the
    // callers get by with a plain null test.
    return Object::op_Implicit(material) ? material : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

Color ReadMainColor(const ColorHolder& holder) {
    switch (holder.kind) {
    case ColorHolder::Kind::GuiTexture: return script_cast<OrvexEngine::GUITexture>(holder.component)->get_color();
    case ColorHolder::Kind::GuiText:
    case ColorHolder::Kind::Renderer:
        if (const ScriptRef<OrvexEngine::Material> material = ORVEX_FILE_ID::HolderMaterial(holder)) return material->get_color();
        // Without a live material, control leaves the switch for the transparent black below, the
        // same answer as for no holder.
        break;
    case ColorHolder::Kind::Light: return script_cast<OrvexEngine::Light>(holder.component)->get_color();
    case ColorHolder::Kind::None: break;
    }
    return Color(0, 0, 0, 0);
}

// Mirrors ReadMainColor case by case; a new kind needs a branch in both, or a colour read from one
// place would be written to another.
void WriteMainColor(const ColorHolder& holder, Color color) {
    switch (holder.kind) {
    case ColorHolder::Kind::GuiTexture: script_cast<OrvexEngine::GUITexture>(holder.component)->set_color(color); break;
    case ColorHolder::Kind::GuiText:
    case ColorHolder::Kind::Renderer:
        if (const ScriptRef<OrvexEngine::Material> material = ORVEX_FILE_ID::HolderMaterial(holder)) material->set_color(color);
        break;
    case ColorHolder::Kind::Light: script_cast<OrvexEngine::Light>(holder.component)->set_color(color); break;
    case ColorHolder::Kind::None: break;
    }
}

Color TintTarget(const ScriptRef<System::Hashtable>& table, Color color) {
    // A whole tint takes precedence, and any channel levels in the table are then ignored.
    if (HasArg(table, Arg::tint())) return ArgValue<Color>(table, Arg::tint());
    // Each level replaces its own channel only. From (0.2, 0.4, 0.6, 1), a red level of 1 and an
    // alpha level of 0.5 give (1, 0.4, 0.6, 0.5). The colour came in by value, so the caller's own
    // is unchanged.
    if (HasArg(table, Arg::redLevel())) color.r = ArgFloat(table, Arg::redLevel());
    if (HasArg(table, Arg::greenLevel())) color.g = ArgFloat(table, Arg::greenLevel());
    if (HasArg(table, Arg::blueLevel())) color.b = ArgFloat(table, Arg::blueLevel());
    if (HasArg(table, Arg::alphaLevel())) color.a = ArgFloat(table, Arg::alphaLevel());
    return color;
}

}  // namespace Tween
