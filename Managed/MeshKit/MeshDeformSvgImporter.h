// Reads the circles, ellipses, rectangles, polygons and paths of an SVG document into splines of
// a shape, in the plane its axis selects; the imported splines are then centred, scaled and
// mirrored in x.
#pragma once
#include "Managed/MeshKit/MeshDeformShapeImporter.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace MeshKit {

class MeshDeformSvgImporter final : public MeshDeformShapeImporter {
    ORVEX_SCRIPT_CLASS(MeshDeformSvgImporter);
public:
    using Vector2 = OrvexEngine::Vector2;

    float Import(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex);
    // An SVG point (x, 0, y) mapped into the plane normal to the axis.
    static Vector3 ToPlane(Vector3 point, int32_t axis);
    static void AddKnotInPlane(const ScriptRef<MeshDeformSpline>& spline, Vector3 position, Vector3 inHandle, Vector3 outHandle, int32_t axis);
    Vector2 ParsePoint(const Text& text, int32_t index);
    static Vector3 ParseVector(const Pieces& tokens, int32_t index);

    void ReadCircle(const Node& node, const Shape& shape);
    void ReadEllipse(const Node& node, const Shape& shape);
    void ReadRect(const Node& node, const Shape& shape);
    void ReadPolygon(const Node& node, const Shape& shape);
    void ReadPath(const Node& node, const Shape& shape);

protected:
    void ReadElement(const Node& node, const Shape& shape) override;

private:
    // The four-knot ellipse of the circle and ellipse readers.
    void AddEllipse(const Shape& shape, float cx, float cy, float rx, float ry);
    void ReadPathData(const Text& data, const Shape& shape);
};

}  // namespace MeshKit
