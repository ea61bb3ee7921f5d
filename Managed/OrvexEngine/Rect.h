// An axis-aligned rectangle: (x, y) is the minimum corner; negative sizes are kept as given.
#pragma once
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine {

struct Rect {
    float x, y, width, height;

    Rect() = default;
    constexpr Rect(float left, float top, float w, float h) : x(left), y(top), width(w), height(h) {}

    void Set(float left, float top, float w, float h) { *this = Rect(left, top, w, h); }
    static Rect MinMaxRect(float left, float top, float right, float bottom) { return {left, top, right - left, bottom - top}; }
    float get_x() const { return x; }
    void set_x(float value) { x = value; }
    float get_y() const { return y; }
    void set_y(float value) { y = value; }
    float get_width() const { return width; }
    void set_width(float value) { width = value; }
    float get_height() const { return height; }
    void set_height(float value) { height = value; }
    float get_xMin() const { return x; }
    // Keeps the maximum corner.
    void set_xMin(float value);
    float get_yMin() const { return y; }
    void set_yMin(float value);
    float get_xMax() const { return width + x; }
    void set_xMax(float value) { width = value - x; }
    float get_yMax() const { return height + y; }
    void set_yMax(float value) { height = value - y; }
    ScriptRef<ScriptString> ToString() const;
    // The minimum edges are inside, the maximum edges outside.
    bool Contains(Vector2 point);
    bool Contains(Vector3 point);
    int32_t GetHashCode() const;
    bool Equals(const ScriptRef<ScriptObject>& other) const;
};
static_assert(sizeof(Rect) == 16);

// Exact comparisons: a NaN makes == false and != true.
bool operator==(const Rect& lhs, const Rect& rhs);
bool operator!=(const Rect& lhs, const Rect& rhs);

}  // namespace OrvexEngine
