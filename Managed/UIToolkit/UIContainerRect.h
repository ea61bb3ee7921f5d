// The reference rectangles that anchors and stretch components take from a container, in the
// container's parent space; they grow upward.
#pragma once
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Vector4.h"

namespace UIToolkit {

class UIWidget;

// The widget's box: its local position moved by the pivot, its size its relative size times scale.
OrvexEngine::Rect WidgetContainerRect(UIWidget& widget);
// A panel's clip range: centre x, centre y, width, height.
OrvexEngine::Rect ClipRangeRect(OrvexEngine::Vector4 clipRange);

}  // namespace UIToolkit
