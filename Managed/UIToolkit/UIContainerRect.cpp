/*
 * Builds rectangles from a lower-left corner and a size.
 */
#include "Managed/UIToolkit/UIContainerRect.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIWidget.h"

namespace UIToolkit {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// The pivot offset is a fraction of the size, measured to the top edge; taking 1 from y gives the
// bottom. An offset of (-0.5, 0.5) on a 100 by 40 widget at the origin gives the corner (-50,
// -20).
OrvexEngine::Rect WidgetContainerRect(UIWidget& widget) {
    ScriptRef<OrvexEngine::Transform> t = widget.get_cachedTransform();
    const Vector3 ls = t->get_localScale();
    const Vector3 lp = t->get_localPosition();
    const Vector2 size = widget.get_relativeSize();
    Vector2 offset = widget.get_pivotOffset();
    offset.y -= 1.0f;
    return OrvexEngine::Rect(lp.x + offset.x * size.x * ls.x, lp.y + offset.y * size.y * ls.y, size.x * ls.x, size.y * ls.y);
}

OrvexEngine::Rect ClipRangeRect(OrvexEngine::Vector4 clipRange) {
    return OrvexEngine::Rect(clipRange.x - clipRange.z * 0.5f, clipRange.y - clipRange.w * 0.5f, clipRange.z, clipRange.w);
}

}  // namespace UIToolkit
