/*
 * Implements the rectangle's comparisons, edge setters, hit test and text, and registers the type
 * with the script runtime. Only the minimum corner and the size are stored; maximum edges are
 * worked out on demand, so moving a minimum edge has to adjust the size as well. Scripts compare
 * through Equals and GetHashCode, which must cover the same fields.
 */
#include "Managed/OrvexEngine/Rect.h"

#include "Managed/OrvexEngine/ValueEquality.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace OrvexEngine {

// There is no tolerance: a difference in the last bit makes two rectangles unequal, while 0 and -0
// count as equal.
bool operator==(const Rect& lhs, const Rect& rhs) {
    return lhs.x == rhs.x && lhs.y == rhs.y && lhs.width == rhs.width && lhs.height == rhs.height;
}
bool operator!=(const Rect& lhs, const Rect& rhs) {
    return lhs.x != rhs.x || lhs.y != rhs.y || lhs.width != rhs.width || lhs.height != rhs.height;
}

void Rect::set_xMin(float value) {
    // Read before x changes, because the maximum is derived from x. With x 10 and width 5, a new
    // minimum of 12 keeps 15 and leaves width 3; a minimum of 20 gives width -5.
    const float xMax = get_xMax();
    x = value;
    width = xMax - x;
}

void Rect::set_yMin(float value) {
    const float yMax = get_yMax();
    y = value;
    height = yMax - y;
}

ScriptRef<ScriptString> Rect::ToString() const {
    return FormatComponents("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})"_s, {x, y, width, height});
}

// With x 0 and width 10, 0 is inside and 10 is not, so rectangles that share an edge do not both
// claim a point on it. A zero or negative size contains nothing, and a NaN coordinate is never
// inside.
bool Rect::Contains(Vector2 point) {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}
// The z component is ignored.
bool Rect::Contains(Vector3 point) { return Contains(Vector2(point.x, point.y)); }

// Rectangles that Equals calls equal must hash alike, so a field added to one belongs in the
// other.
int32_t Rect::GetHashCode() const { return CombineHashes(FloatHash(x), FloatHash(width), FloatHash(y), FloatHash(height)); }

bool Rect::Equals(const ScriptRef<ScriptObject>& other) const {
    // A null result here makes the answer false. The fields are compared with SameFloat, not with
    // operator==, so a change to one does not carry over to the other.
    const Rect* r = BoxedValueOf<Rect>(other);
    return r && SameFloat(x, r->x) && SameFloat(y, r->y) && SameFloat(width, r->width) && SameFloat(height, r->height);
}

}  // namespace OrvexEngine

// Overloads of Contains are told apart by their full signature. The C++ comparison operators have
// no entry here.
ORVEX_REGISTER(OrvexEngine::Rect, kEngineImage, "OrvexEngine", "Rect") {
    c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, height))
     .method(ORVEX_METHOD(Public, Set), {"left", "top", "width", "height"})
     .method(ORVEX_STATIC_METHOD(Public, MinMaxRect), {"left", "top", "right", "bottom"})
     .method(ORVEX_METHOD(Public, get_x)).method(ORVEX_METHOD(Public, set_x), {"value"})
     .method(ORVEX_METHOD(Public, get_y)).method(ORVEX_METHOD(Public, set_y), {"value"})
     .method(ORVEX_METHOD(Public, get_width)).method(ORVEX_METHOD(Public, set_width), {"value"})
     .method(ORVEX_METHOD(Public, get_height)).method(ORVEX_METHOD(Public, set_height), {"value"})
     .method(ORVEX_METHOD(Public, get_xMin)).method(ORVEX_METHOD(Public, set_xMin), {"value"})
     .method(ORVEX_METHOD(Public, get_yMin)).method(ORVEX_METHOD(Public, set_yMin), {"value"})
     .method(ORVEX_METHOD(Public, get_xMax)).method(ORVEX_METHOD(Public, set_xMax), {"value"})
     .method(ORVEX_METHOD(Public, get_yMax)).method(ORVEX_METHOD(Public, set_yMax), {"value"})
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_OVERLOAD(Public, Contains, bool(OrvexEngine::Vector2)), {"point"})
     .method(ORVEX_OVERLOAD(Public, Contains, bool(OrvexEngine::Vector3)), {"point"})
     .method(ORVEX_METHOD(Public, GetHashCode)).method(ORVEX_METHOD(Public, Equals), {"other"});
}
