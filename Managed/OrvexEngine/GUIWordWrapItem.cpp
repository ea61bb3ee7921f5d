/*
 * Measures a wrapped text item in two steps: widths first, then the height at the width the layout
 * has put into rect. In both, 0 means not given, and only a missing limit is filled from the
 * style.
 */
#include "Managed/OrvexEngine/GUIWordWrapItem.h"

#include "Managed/OrvexEngine/GUIContent.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace OrvexEngine {

void GUIWordWrapItem::ctor(const ScriptRef<GUIStyle>& style, const ScriptRef<GUIContent>& content, const Params& parameters) {
    GUILayoutItem::ctor(0, 0, 0, 0, style);
    this->content = New<GUIContent>(content);
    ApplyParams(parameters);
    // Kept apart because MeasureHeight overwrites minHeight and maxHeight; read from there, a
    // second measuring would take the first result for a given height.
    forcedMinHeight = minHeight;
    forcedMaxHeight = maxHeight;
}

void GUIWordWrapItem::MeasureWidth() {
    if (minWidth != 0.0f && maxWidth != 0.0f) return;
    float smallest = 0, largest = 0;
    style->CalcMinMaxWidth(content, smallest, largest);
    if (minWidth == 0.0f) minWidth = smallest;
    if (maxWidth == 0.0f) maxWidth = largest;
}

void GUIWordWrapItem::MeasureHeight() {
    if (forcedMinHeight != 0.0f && forcedMaxHeight != 0.0f) return;
    const float height = style->CalcHeight(content, rect.width);
    // With a given minimum of 30 and a text 48 high, the item gets 30 and 48.
    minHeight = forcedMinHeight != 0.0f ? forcedMinHeight : height;
    maxHeight = forcedMaxHeight != 0.0f ? forcedMaxHeight : height;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::GUIWordWrapItem, kEngineImage, "OrvexEngine", "GUIWordWrapItem") {
    c.field(ORVEX_FIELD(Public, content)).field(ORVEX_FIELD(Public, forcedMinHeight)).field(ORVEX_FIELD(Public, forcedMaxHeight))
     .ctor(ORVEX_METHOD(Public, ctor), {"_style", "_content", "options"})
     .method(ORVEX_METHOD(Public, MeasureWidth)).method(ORVEX_METHOD(Public, MeasureHeight));
}
