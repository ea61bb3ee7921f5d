// The SVG importer's path data: moveto, lineto (also horizontal and vertical), cubic and smooth
// cubic curves and closepath, absolute and relative. Each moveto starts a spline.
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformSvgImporter.h"
#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using Units = std::u16string_view;

constexpr Units kCommands = u"MmLlHhVvCcSsZz";

// A letter starts a command segment; e and E belong to a number's exponent.
bool StartsSegment(char16_t c) { return ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) && c != u'e' && c != u'E'; }

// A minus sign that follows a number is split from it by a space ("10-5" is two numbers), so a
// list splits at commas and spaces alone; an exponent's sign stays.
std::u16string SeparateSigns(Units arguments) {
    std::u16string out;
    out.reserve(arguments.size() + 8);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool exponent = i > 0 && (arguments[i - 1] == u'e' || arguments[i - 1] == u'E');
        if (arguments[i] == u'-' && !exponent) out.push_back(u' ');
        out.push_back(arguments[i]);
    }
    return out;
}

// The current point and spline of one path element, where that spline started, the largest
// coordinate its points reached, and whether a closepath has ended it.
struct PathState {
    OrvexEngine::Vector2 current{0, 0};
    OrvexEngine::Vector2 start{0, 0};
    float reach = 0;
    bool closed = false;
    ScriptRef<MeshKit::MeshDeformSpline> spline;

    void Reached() { reach = std::max({reach, std::abs(current.x), std::abs(current.y)}); }
    // Relative steps back to the start sum with float rounding that grows with the coordinates.
    bool Returned() const {
        const float tolerance = 1e-5f * std::max(1.0f, reach);
        return std::abs(current.x - start.x) <= tolerance && std::abs(current.y - start.y) <= tolerance;
    }
};

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using ORVEX_FILE_ID::PathState;

void MeshDeformSvgImporter::ReadPath(const Node& node, const Shape& shape) {
    for (int32_t i = 0; i < node->attributes->get_Count(); ++i) {
        const ScriptRef<MeshDeformXmlAttribute> attribute = node->attributes->get_Item(i);
        if (UnitsOf(attribute->name) == u"d") ReadPathData(attribute->value, shape);
    }
}

void MeshDeformSvgImporter::ReadPathData(const Text& data, const Shape& shape) {
    const int32_t axis = shape->axis;
    PathState state;
    const auto inPlane = [axis](Vector2 p) { return ToPlane(Vector3(p.x, 0, p.y), axis); };
    const auto lineTo = [&](Vector2 target) {
        const Vector3 p = inPlane(target);
        const int32_t count = state.spline->points->get_Count();
        if (count > 0) state.spline->points->get_Item(count - 1)->outHandle = p;
        state.spline->AddPoint(p, p, p);
    };
    const auto beginSpline = [&](Vector2 at) {
        state.spline = NextSpline(shape);
        state.spline->points->Clear();
        state.current = at;
        state.start = at;
        state.reach = 0;
        state.closed = false;
        state.Reached();
        const Vector3 p = inPlane(at);
        state.spline->AddPoint(p, p, p);
    };
    const auto curveTo = [&](Vector2 c2, Vector2 end) {
        const Vector3 p = inPlane(end), in = inPlane(c2);
        state.spline->AddPoint(p, in, 2 * p - in);
        state.current = end;
    };

    const ORVEX_FILE_ID::Units units = UnitsOf(data);
    size_t start = 0;
    while (start < units.size()) {
        size_t end = start + 1;
        while (end < units.size() && !ORVEX_FILE_ID::StartsSegment(units[end])) ++end;
        const char16_t command = units[start];
        const ORVEX_FILE_ID::Units rawArguments = units.substr(start + 1, end - start - 1);
        start = end;
        if (ORVEX_FILE_ID::kCommands.find(command) == ORVEX_FILE_ID::Units::npos) continue;
        std::u16string arguments = rawArguments.empty() ? std::u16string() : ORVEX_FILE_ID::SeparateSigns(rawArguments);
        arguments.erase(0, arguments.find_first_not_of(u", "));
        const Text argumentText = StringFromUnits(arguments);
        const Pieces tokens = SplitPieces(argumentText);
        const int32_t n = tokens->GetLength();
        const bool relative = command >= u'a';
        const Vector2 origin = relative ? state.current : Vector2(0, 0);

        switch (command) {
        case u'M':
        case u'm':
            beginSpline(origin + ParsePoint(argumentText, 0));
            continue;
        case u'Z':
        case u'z': {
            // A repeated closepath finds its spline closed already and changes nothing.
            if (!state.spline || state.closed) continue;
            // The closing knot merges into the first only where it returns there; otherwise the
            // last corner stays and the closing segment runs straight back, to the point that
            // relative commands after it start from: a curve's end knot lets go of the reflected
            // handle it kept for a smooth curve after it.
            const ScriptRef<MeshDeformSpline> s = state.spline;
            s->closed = true;
            state.closed = true;
            const bool returned = state.Returned();
            state.current = state.start;
            const int32_t count = s->points->get_Count();
            if (count == 0) continue;
            const ScriptRef<MeshDeformSplinePoint> first = s->points->get_Item(0), last = s->points->get_Item(count - 1);
            if (returned) {
                first->inHandle = last->inHandle;
                s->points->RemoveAt(count - 1);
            } else {
                last->outHandle = last->position;
            }
            continue;
        }
        default: break;
        }
        if (!state.spline) continue;   // drawing before the first moveto
        // Drawing after a closepath starts a new subpath where the closed one started.
        if (state.closed) beginSpline(state.start);

        switch (command) {
        case u'L':
        case u'l':
            for (int32_t k = 0; k + 1 < n; k += 2) {
                const Vector3 v = ParseVector(tokens, k);
                state.current = (relative ? state.current : Vector2(0, 0)) + Vector2(v.x, v.y);
            }
            lineTo(state.current);
            break;
        case u'H':
        case u'h':
        case u'V':
        case u'v': {
            const bool horizontal = command == u'H' || command == u'h';
            for (int32_t k = 0; k < n; ++k) {
                const float value = ParseNumber(tokens->Get(k));
                float& coordinate = horizontal ? state.current.x : state.current.y;
                coordinate = relative ? coordinate + value : value;
            }
            lineTo(state.current);
            break;
        }
        case u'C':
        case u'c':
            for (int32_t g = 0; g < n; g += 6) {
                const Vector2 from = relative ? state.current : Vector2(0, 0);
                const Vector3 a = ParseVector(tokens, g), b = ParseVector(tokens, g + 2), e = ParseVector(tokens, g + 4);
                const int32_t count = state.spline->points->get_Count();
                if (count > 0) state.spline->points->get_Item(count - 1)->outHandle = inPlane(from + Vector2(a.x, a.y));
                curveTo(from + Vector2(b.x, b.y), from + Vector2(e.x, e.y));
            }
            break;
        case u'S':
        case u's':
            for (int32_t g = 0; g < n; g += 4) {
                const Vector2 from = relative ? state.current : Vector2(0, 0);
                const Vector3 b = ParseVector(tokens, g), e = ParseVector(tokens, g + 2);
                curveTo(from + Vector2(b.x, b.y), from + Vector2(e.x, e.y));
            }
            break;
        default: break;
        }
        state.Reached();
    }
}

}  // namespace MeshKit
