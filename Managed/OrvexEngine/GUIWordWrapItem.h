// The layout item of a control whose height follows its width (word-wrapped text): it measures
// its widths from the content and its height at the width it was placed with.
#pragma once
#include "Managed/OrvexEngine/GUILayoutItem.h"

namespace OrvexEngine {

class GUIContent;

class GUIWordWrapItem final : public GUILayoutItem {
    ORVEX_SCRIPT_CLASS(GUIWordWrapItem);
public:
    ScriptRef<GUIContent> content;
    // The heights the parameters gave; 0 where none did.
    float forcedMinHeight, forcedMaxHeight;

    void ctor(const ScriptRef<GUIStyle>& style, const ScriptRef<GUIContent>& content, const Params& parameters);
    void MeasureWidth() override;
    void MeasureHeight() override;
};

}  // namespace OrvexEngine
