// The block of a laid-out scroll view: its contents keep their natural size, and where that does
// not fit, the block asks for a scrollbar and hands its contents the room they need.
#pragma once
#include "Managed/OrvexEngine/GUILayoutBlock.h"

namespace OrvexEngine {

class GUILayoutScrollBlock final : public GUILayoutBlock {
    ORVEX_SCRIPT_CLASS(GUILayoutScrollBlock);
public:
    ScriptRef<GUIStyle> horizontalScrollbarStyle, verticalScrollbarStyle;
    float naturalMinWidth, naturalMaxWidth, naturalMinHeight, naturalMaxHeight;
    float clientWidth, clientHeight;
    bool allowHorizontalScroll, allowVerticalScroll;
    bool showsHorizontalScrollbar, showsVerticalScrollbar;

    void ctor();
    void PlaceVertically(float y, float height) override;
    void PlaceHorizontally(float x, float width) override;
    void MeasureHeight() override;
    void MeasureWidth() override;
};

}  // namespace OrvexEngine
