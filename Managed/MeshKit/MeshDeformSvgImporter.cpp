/*
 * Turns SVG elements into splines of a shape. ReadElement picks a reader by tag, and each reader
 * here takes a spline from NextSpline, clears its points and adds knots in the SVG's flat (x, 0,
 * y) form. AddKnotInPlane maps each knot and its handles into the plane of the shape's axis, so
 * the readers never deal with the axis themselves.
 */
#include "Managed/MeshKit/MeshDeformSvgImporter.h"

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

using OrvexEngine::Mathf;

float MeshDeformSvgImporter::Import(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex) {
    return ImportWith(text, shape, scale, add, startIndex, Vector3(-1, 1, 1));
}

// Tags are compared exactly, case included; one outside these five, such as polyline, adds no
// spline here.
void MeshDeformSvgImporter::ReadElement(const Node& node, const Shape& shape) {
    const std::u16string_view tag = UnitsOf(node->tagName);
    if (tag == u"circle") ReadCircle(node, shape);
    else if (tag == u"path") ReadPath(node, shape);
    else if (tag == u"ellipse") ReadEllipse(node, shape);
    else if (tag == u"rect") ReadRect(node, shape);
    else if (tag == u"polygon") ReadPolygon(node, shape);
}

// Swapping two components puts the flat zero on the chosen axis: (3, 0, 4) becomes (0, 3, 4) for
// axis 0 and (3, 4, 0) for axis 2, and stays as it is otherwise.
OrvexEngine::Vector3 MeshDeformSvgImporter::ToPlane(Vector3 p, int32_t axis) {
    if (axis == 0) return Vector3(p.y, p.x, p.z);
    if (axis == 2) return Vector3(p.x, p.z, p.y);
    return p;
}

void MeshDeformSvgImporter::AddKnotInPlane(const ScriptRef<MeshDeformSpline>& spline, Vector3 position, Vector3 inHandle,
                                           Vector3 outHandle, int32_t axis) {
    spline->AddPoint(ToPlane(position, axis), ToPlane(inHandle, axis), ToPlane(outHandle, axis));
}

OrvexEngine::Vector2 MeshDeformSvgImporter::ParsePoint(const Text& text, int32_t index) {
    const Pieces pieces = SplitPieces(text);
    return Vector2(ParseNumber(pieces->Get(index)), ParseNumber(pieces->Get(index + 1)));
}

// The second number lands in y, not z, so a caller must repack the result as (x, 0, y) before
// ToPlane.
OrvexEngine::Vector3 MeshDeformSvgImporter::ParseVector(const Pieces& tokens, int32_t index) {
    return Vector3(ParseNumber(tokens->Get(index)), ParseNumber(tokens->Get(index + 1)), 0);
}

void MeshDeformSvgImporter::AddEllipse(const Shape& shape, float cx, float cy, float rx, float ry) {
    const ScriptRef<MeshDeformSpline> s = NextSpline(shape);
    s->points->Clear();
    for (int32_t k = 0; k < 4; ++k) {
        const float a = 6.2831855f * static_cast<float>(k) / 4;
        const float sa = Mathf::Sin(a), ca = Mathf::Cos(a);
        const Vector3 p(cx + rx * ca, 0, cy + ry * sa);
        // Handles are absolute positions along the tangent, and about 0.55 of the radius brings
        // each quarter close to a true arc. For radius 10 around the origin, knot 0 is (10, 0, 0)
        // with its out handle at (10, 0, 5.52), heading for knot 1 at (0, 0, 10).
        const Vector3 t(0.5517862f * rx * sa, 0, -0.5517862f * ry * ca);
        AddKnotInPlane(s, p, p + t, p - t, shape->axis);
    }
    s->closed = true;
}

void MeshDeformSvgImporter::ReadCircle(const Node& node, const Shape& shape) {
    const float r = NumberAttribute(node, u"r");
    AddEllipse(shape, NumberAttribute(node, u"cx"), NumberAttribute(node, u"cy"), r, r);
}

void MeshDeformSvgImporter::ReadEllipse(const Node& node, const Shape& shape) {
    // Only the lower limit has an effect on finite input: an rx of -5 becomes 0, which flattens
    // the ellipse onto the line x = cx.
    const float rx = Mathf::Clamp(NumberAttribute(node, u"rx"), 0.0f, 3.4028235e38f);
    const float ry = Mathf::Clamp(NumberAttribute(node, u"ry"), 0.0f, 3.4028235e38f);
    AddEllipse(shape, NumberAttribute(node, u"cx"), NumberAttribute(node, u"cy"), rx, ry);
}

void MeshDeformSvgImporter::ReadRect(const Node& node, const Shape& shape) {
    const ScriptRef<MeshDeformSpline> s = NextSpline(shape);
    const float x = NumberAttribute(node, u"x"), y = NumberAttribute(node, u"y");
    const float w = NumberAttribute(node, u"width"), h = NumberAttribute(node, u"height");
    for (int32_t i = 0; i < node->attributes->get_Count(); ++i)
        if (UnitsOf(node->attributes->get_Item(i)->name) == u"rx")
            OrvexEngine::Debug::Log("MeshDeformSvgImporter: rounded rectangle corners (rx) are not imported; the corners stay sharp"_s);
    s->closed = true;
    s->points->Clear();
    // Handles that sit on their knot keep the sides straight. For x 1, y 2, width 3 and height 4
    // the corners are (1, 2), (1, 6), (4, 6) and (4, 2); the closed flag supplies the last side.
    for (const Vector3 c : {Vector3(x, 0, y), Vector3(x, 0, y + h), Vector3(x + w, 0, y + h), Vector3(x + w, 0, y)})
        AddKnotInPlane(s, c, c, c, shape->axis);
}

void MeshDeformSvgImporter::ReadPolygon(const Node& node, const Shape& shape) {
    const ScriptRef<MeshDeformSpline> s = NextSpline(shape);
    s->points->Clear();
    s->closed = true;
    const Text points = node->GetAttribute(u"points");
    // The spline has been taken and cleared by now, so a missing attribute leaves it closed and
    // empty.
    if (!points) return;
    const Pieces pairs = System::String::Split(points, {u' '}, System::StringSplitOptions::RemoveEmptyEntries);
    // Each piece between spaces must hold both numbers of a point: "10,20 30,40" gives two knots.
    for (int32_t i = 0; i < pairs->GetLength(); ++i) {
        const Vector2 p = ParsePoint(pairs->Get(i), 0);
        const Vector3 c(p.x, 0, p.y);
        AddKnotInPlane(s, c, c, c, shape->axis);
    }
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSvgImporter, MeshKit::kMeshKitImage, "", "MeshDeformSvgImporter") {
    c.method(ORVEX_METHOD(Public, Import), {"text", "shape", "scale", "add", "startIndex"})
     .method(ORVEX_STATIC_METHOD(Public, ToPlane), {"point", "axis"})
     .method(ORVEX_STATIC_METHOD(Public, AddKnotInPlane), {"spline", "position", "inHandle", "outHandle", "axis"});
}
