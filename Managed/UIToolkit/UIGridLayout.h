// Places the children of its transform on a grid of fixed-size cells, row by row or column by
// column, then refreshes the scroll bars of a draggable panel above it.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class UIGridLayout final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIGridLayout);
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1 };

    Arrangement arrangement;
    int32_t maxPerLine;
    float cellWidth;
    float cellHeight;
    bool repositionNow;
    bool sorted;
    bool hideInactive;

    void ctor();
    void Start();
    void Update();
    void Reposition();

    // The order of sorted layouts: the objects' names under the current culture.
    static int32_t SortByName(const ScriptRef<OrvexEngine::Transform>& a, const ScriptRef<OrvexEngine::Transform>& b);

private:
    bool started;
};

}  // namespace UIToolkit
