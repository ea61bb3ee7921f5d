/*
 * Holds the limits, stretch weights and final rectangle of one control in the automatic layout.
 * Construction stores the limits, derives the weights from the style and then lets any layout
 * parameters override both. Measuring does nothing here, since a leaf's limits are already known;
 * a type that computes its size, such as GUILayoutBlock, overrides it. Placing only records
 * position and size, one direction at a time.
 */
#include "Managed/OrvexEngine/GUILayoutItem.h"

#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <algorithm>
#include <string>

namespace OrvexEngine {

void GUILayoutItem::ctor(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style) {
    rect = Rect(0, 0, 0, 0);
    this->minWidth = minWidth;
    this->maxWidth = maxWidth;
    this->minHeight = minHeight;
    this->maxHeight = maxHeight;
    // This ctor is an ordinary method, so the virtual ApplyStyle inside set_style reaches a
    // derived class's override. Whatever that override uses must be set up before this call.
    set_style(style ? style : GUIStyle::get_none());
}

void GUILayoutItem::ctor(float minWidth, float maxWidth, float minHeight, float maxHeight, const ScriptRef<GUIStyle>& style,
                         const Params& parameters) {
    rect = Rect(0, 0, 0, 0);
    this->minWidth = minWidth;
    this->maxWidth = maxWidth;
    this->minHeight = minHeight;
    this->maxHeight = maxHeight;
    // The style goes first because it resets both stretch weights; applied after the parameters,
    // it would wipe out a weight they had set.
    set_style(style);
    ApplyParams(parameters);
}

void GUILayoutItem::set_style(const ScriptRef<GUIStyle>& value) {
    style = value;
    ApplyStyle(value);
}

void GUILayoutItem::ApplyStyle(const ScriptRef<GUIStyle>& value) {
    // A style with a fixed size gets weight 0 even when it asks to stretch. The style yields only
    // 0 or 1; larger weights come from parameters.
    stretchWidth = value->get_fixedWidth() == 0.0f && value->get_stretchWidth() ? 1 : 0;
    stretchHeight = value->get_fixedHeight() == 0.0f && value->get_stretchHeight() ? 1 : 0;
    style = value;
}

// Parameters apply in array order and a later one wins a conflict. A minimum of 80 followed by a
// maximum of 50 ends as 50 to 50, while the reverse order ends as 80 to 80.
void GUILayoutItem::ApplyParams(const Params& parameters) {
    if (!parameters) return;
    for (int32_t i = 0; i < parameters->GetLength(); ++i) {
        const ScriptRef<GUILayoutParam> parameter = parameters->Get(i);
        switch (parameter->kind) {
        case GUILayoutParamKind::fixedWidth:
            minWidth = maxWidth = parameter->FloatValue();
            // A fixed size must not grow, so the weight from the style is dropped. A stretch
            // parameter later in the array can set it again.
            stretchWidth = 0;
            break;
        case GUILayoutParamKind::fixedHeight:
            minHeight = maxHeight = parameter->FloatValue();
            stretchHeight = 0;
            break;
        case GUILayoutParamKind::minWidth:
            minWidth = parameter->FloatValue();
            // An unset maximum of 0 is raised here too, so a minimum of 80 alone gives 80 to 80.
            if (maxWidth < minWidth) maxWidth = minWidth;
            break;
        case GUILayoutParamKind::maxWidth:
            maxWidth = parameter->FloatValue();
            if (minWidth > maxWidth) minWidth = maxWidth;
            // Setting a maximum also stops stretching, because a weight would let the layout go
            // past that limit.
            stretchWidth = 0;
            break;
        case GUILayoutParamKind::minHeight:
            minHeight = parameter->FloatValue();
            if (maxHeight < minHeight) maxHeight = minHeight;
            break;
        case GUILayoutParamKind::maxHeight:
            maxHeight = parameter->FloatValue();
            if (minHeight > maxHeight) minHeight = maxHeight;
            stretchHeight = 0;
            break;
        case GUILayoutParamKind::stretchWidth: stretchWidth = parameter->IntValue(); break;
        case GUILayoutParamKind::stretchHeight: stretchHeight = parameter->IntValue(); break;
        default: break;
        }
    }
    // Catches limits that came in crossed from the constructor: 30 to 20 becomes 30 to 30. A
    // maximum of 0 is left alone, as GUILayoutBlock reads it as no limit set.
    if (maxWidth != 0.0f && maxWidth < minWidth) maxWidth = minWidth;
    if (maxHeight != 0.0f && maxHeight < minHeight) maxHeight = minHeight;
}

void GUILayoutItem::PlaceVertically(float y, float height) {
    rect.y = y;
    rect.height = height;
}
void GUILayoutItem::PlaceHorizontally(float x, float width) {
    rect.x = x;
    rect.width = width;
}
void GUILayoutItem::MeasureHeight() {}
void GUILayoutItem::MeasureWidth() {}
// Virtual because GUILayoutBlock answers with a margin of its own, which can differ from that of
// its style.
ScriptRef<RectOffset> GUILayoutItem::get_margin() { return style->get_margin(); }

ScriptRef<ScriptString> GUILayoutItem::ToString() {
    std::string text(size_t(std::max(debugIndent, 0)), ' ');
    text += (style ? ToUtf8(style->get_name()) : std::string("NULL")) + " " + GetClass()->name;
    // Prints the rectangle as start and end edges, not as position and size. A plus sign after a
    // pair of limits marks a nonzero stretch weight in that direction.
    text += ToUtf8(FormatComponents(" ({0} - {1}, {2} - {3}) - W: {4}-{5}"_s,
                                    {rect.x, rect.x + rect.width, rect.y, rect.y + rect.height, minWidth, maxWidth}));
    text += std::string(stretchWidth != 0 ? "+" : "") + ToUtf8(FormatComponents(", H: {0}-{1}"_s, {minHeight, maxHeight}));
    text += stretchHeight != 0 ? "+" : "";
    return ScriptString::FromUtf8(text);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUILayoutItem, kEngineImage, "OrvexEngine", "GUILayoutItem") {
    using namespace OrvexEngine;
    using St = const ScriptRef<GUIStyle>&;
    // The constructor is overloaded, so each registration spells out the full signature to select
    // one.
    c.field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, minWidth)).field(ORVEX_FIELD(Public, maxWidth))
     .field(ORVEX_FIELD(Public, minHeight)).field(ORVEX_FIELD(Public, maxHeight)).field(ORVEX_FIELD(Public, rect))
     .field(ORVEX_FIELD(Public, stretchWidth)).field(ORVEX_FIELD(Public, stretchHeight)).field(ORVEX_FIELD(Public, debugIndent))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(float, float, float, float, St)), {"_minWidth", "_maxWidth", "_minHeight", "_maxHeight", "_style"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(float, float, float, float, St, const GUILayoutItem::Params&)),
           {"_minWidth", "_maxWidth", "_minHeight", "_maxHeight", "_style", "options"})
     .property("style", ORVEX_METHOD(Public, get_style), ORVEX_METHOD(Public, set_style))
     .method(ORVEX_METHOD(Public, ApplyParams), {"parameters"}).method(ORVEX_METHOD(Protected, ApplyStyle), {"style"})
     .method(ORVEX_METHOD(Public, PlaceVertically), {"y", "height"}).method(ORVEX_METHOD(Public, PlaceHorizontally), {"x", "width"})
     .method(ORVEX_METHOD(Public, MeasureHeight)).method(ORVEX_METHOD(Public, MeasureWidth))
     .property("margin", ORVEX_METHOD(Public, get_margin), Orvex::Script::kNoAccessor)
     .method(ORVEX_METHOD(Public, ToString));
}
