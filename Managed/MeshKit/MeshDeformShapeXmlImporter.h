// Reads the kit's own shape description: <shape> elements at any depth hold <spline closed="1">
// elements, which hold <knot position="x,y,z" inHandle="x,y,z" outHandle="x,y,z"/> elements.
// Every spline element appends a spline; the imported splines are then centred and scaled.
#pragma once
#include "Managed/MeshKit/MeshDeformShapeImporter.h"

namespace MeshKit {

class MeshDeformShapeXmlImporter final : public MeshDeformShapeImporter {
    ORVEX_SCRIPT_CLASS(MeshDeformShapeXmlImporter);
public:
    float Import(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex);
    void ReadShape(const Node& node, const Shape& shape);
    void ReadSpline(const Node& node, const Shape& shape);
    void ReadKnot(const Node& node, const Shape& shape, const ScriptRef<MeshDeformSpline>& spline);
    Vector3 ParseVector3(const Text& text, int32_t index);

protected:
    void ReadElement(const Node& node, const Shape& shape) override;
};

}  // namespace MeshKit
