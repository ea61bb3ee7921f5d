// A row or column of the automatic layout: an item holding child items, which it measures
// bottom-up and places top-down (widths before heights, so that wrapped text measures its height
// at its placed width), and which the replay hands out again in order.
#pragma once
#include "Managed/OrvexEngine/GUILayoutItem.h"

namespace System { template <class T> class List; }

namespace OrvexEngine {

class GUILayoutBlock : public GUILayoutItem {
    ORVEX_SCRIPT_CLASS(GUILayoutBlock);
public:
    ScriptRef<System::List<ScriptRef<GUILayoutItem>>> items;
    ScriptRef<RectOffset> blockMargin;
    bool isVertical;
    bool resetsOrigin;
    float spacing;
    bool isWindow;
    int32_t windowID;
    int32_t nextIndex;
    int32_t stretchSumX, stretchSumY;
    bool sizedByHeightParam, sizedByWidthParam;
    float contentMinWidth, contentMaxWidth, contentMinHeight, contentMaxHeight;

    void ctor();

    void Add(const ScriptRef<GUILayoutItem>& item);
    void Rewind() { nextIndex = 0; }
    // The next recorded child; ArgumentException when the replay asks for more than were recorded.
    ScriptRef<GUILayoutItem> Next();

    void ApplyParams(const Params& parameters) override;
    void ApplyStyle(const ScriptRef<GUIStyle>& value) override;
    void PlaceVertically(float y, float height) override;
    void PlaceHorizontally(float x, float width) override;
    void MeasureHeight() override;
    void MeasureWidth() override;
    ScriptRef<RectOffset> get_margin() override { return blockMargin; }
    ScriptRef<ScriptString> ToString() override;

    // Whether the item is a space (in the shared space style).
    static bool IsSpace(GUILayoutItem& item);

    // One direction of the passes.
    struct Axis;

private:
    void Measure(const Axis& axis);
    void Place(const Axis& axis, float position, float size);
};

}  // namespace OrvexEngine
