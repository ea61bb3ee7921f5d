// The edge accessors and the rectangle arithmetic of the managed RectOffset. A handle without a
// record raises NullReferenceException "GetRef".
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Rect.h"
#include "Runtime/IMGUI/GUIWrapperRef.h"
#include "Runtime/Mono/RectOffset.h"

namespace { namespace ORVEX_FILE_ID {
RectOffset& GetRef(ScriptObject* self) { return GetWrappedRef<RectOffset>(self); }
}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_left", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).left; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_left", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).left = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_right", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).right; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_right", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).right = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_top", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).top; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_top", void, (ScriptObject* self, int32_t value)) { ORVEX_FILE_ID::GetRef(self).top = value; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_bottom", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::GetRef(self).bottom; }
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::set_bottom", void, (ScriptObject* self, int32_t value)) {
    ORVEX_FILE_ID::GetRef(self).bottom = value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_horizontal", int32_t, (ScriptObject* self)) {
    const RectOffset& o = ORVEX_FILE_ID::GetRef(self);
    return o.left + o.right;
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::get_vertical", int32_t, (ScriptObject* self)) {
    const RectOffset& o = ORVEX_FILE_ID::GetRef(self);
    return o.top + o.bottom;
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::INTERNAL_CALL_Add", Rectf, (ScriptObject* self, Rectf* rect)) {
    const RectOffset& o = ORVEX_FILE_ID::GetRef(self);
    return Rectf(rect->x - float(o.left), rect->y - float(o.top), rect->width + float(o.left + o.right),
                 rect->height + float(o.top + o.bottom));
}
ORVEX_INTERNAL_CALL("OrvexEngine.RectOffset::INTERNAL_CALL_Remove", Rectf, (ScriptObject* self, Rectf* rect)) {
    const RectOffset& o = ORVEX_FILE_ID::GetRef(self);
    return Rectf(rect->x + float(o.left), rect->y + float(o.top), rect->width - float(o.left + o.right),
                 rect->height - float(o.top + o.bottom));
}
