/*
 * Expands a polyline into two vertices per point, pushed apart across both the segment and the
 * line of sight, so the strip faces a camera at the origin. WriteLineStripVertices walks the
 * points and takes each colour from InterpolateColor, which reads a gradient if there is one and
 * otherwise mixes the start and end colours.
 */
#include "Runtime/Text/LineStrip.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Text/TextFormatter.h"

namespace { namespace ORVEX_FILE_ID {

ColorRGBA32 InterpolateColor(const LineStripParameters& parameters, float t) {
    if (parameters.gradient != nullptr) {
        // Fixed point with 16 bits per gradient step, for t from 0 to 1. At t = 0.5, f is 131071,
        // so entry is 1 and frac 255, almost gradient[2]. The entry stops at 3 and entry + 1 is
        // read, so the gradient needs five colours.
        const uint32_t f = uint32_t(t * 262143.0f);
        const uint32_t entry = std::min(f >> 16, 3u);
        const ColorRGBA32 a = parameters.gradient[entry], b = parameters.gradient[entry + 1];
        const int frac = int((f >> 8) & 255);
        const auto mix = [frac](uint8_t from, uint8_t to) {
            return uint8_t(from + (((int(to) - int(from)) * frac) >> 8));
        };
        return ColorRGBA32(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
    }
    const ColorRGBA32 s = parameters.startColor, e = parameters.endColor;
    const auto mix = [t](uint8_t from, uint8_t to) {
        return PackColorChannel((1.0f - t) * (float(from) / 255.0f) + t * (float(to) / 255.0f));
    };
    return ColorRGBA32(mix(s.r, e.r), mix(s.g, e.g), mix(s.b, e.b), mix(s.a, e.a));
}

}}  // namespace ::ORVEX_FILE_ID

uint8_t PackColorChannel(float value) {
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128. NaN passes through clamp and has no
    // defined conversion to a byte, so it is turned into 0 first.
    return uint8_t((std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f)) * 255.0f + 0.5f);
}

void WriteLineStripVertices(const LineStripParameters& parameters, const Vector3f* points, size_t count) {
    using namespace ORVEX_FILE_ID;
    TextVertex* out = static_cast<TextVertex*>(parameters.outVertices);
    Vector3f current = parameters.transform.MultiplyPoint3(points[0]);
    Vector3f next, direction;
    for (size_t i = 0; i < count; ++i) {
        // Needs at least two points, or this divides by zero; BuildStrip checks that before
        // calling.
        const float t = float(i) / float(count - 1);
        // The last point keeps the direction of the segment before it.
        if (i + 1 < count) {
            next = parameters.transform.MultiplyPoint3(points[i + 1]);
            direction = current - next;
        }
        // Across the segment and across the line of sight from the origin.
        const Vector2f side(current.y * direction.z - current.z * direction.y,
                            current.z * direction.x - current.x * direction.z);
        // Example: current (0,0,-5) and next (1,0,-5) give side (0,5) and length 5. With width 2
        // the offset is (0,1), so the vertices lie at y -1 and +1.
        const float length = std::sqrt(side.x * side.x + side.y * side.y);
        const float width = (1.0f - t) * parameters.startWidth + t * parameters.endWidth;
        // The length is zero if two points coincide or the segment points straight at the camera.
        // Both vertices then fall on the point, which avoids a division by zero.
        const Vector2f offset = length != 0.0f ? side * (width * 0.5f / length) : Vector2f();
        const ColorRGBA32 color = InterpolateColor(parameters, t);
        out[2 * i] = TextVertex{Vector3f(current.x - offset.x, current.y - offset.y, current.z), color, {t, 1.0f}};
        out[2 * i + 1] = TextVertex{Vector3f(current.x + offset.x, current.y + offset.y, current.z), color, {t, 0.0f}};
        if (parameters.bounds != nullptr) {
            Vector3f& low = parameters.bounds[0];
            Vector3f& high = parameters.bounds[1];
            const Vector3f& p = points[i];
            // Grows the caller's box by the points as given, before the transform and without the
            // width.
            low = Vector3f(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Vector3f(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        current = next;
    }
}
