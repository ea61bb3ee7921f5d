/*
 * Turns an XML element tree into splines on a shape. Control goes down one level per method:
 * ReadElement picks out shape elements, ReadShape their spline children, ReadSpline builds a
 * spline from its knot children, and ReadKnot parses the coordinates and adds the point. Elements
 * and attributes with other names are passed over. These methods do not measure lengths, which
 * by-distance queries need from UpdateLengths.
 */
#include "Managed/MeshKit/MeshDeformShapeXmlImporter.h"

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

// Recognised and ignored: the shape's name, axis, scale and version, the spline's name and the
// knot's mode.
namespace MeshKit {

float MeshDeformShapeXmlImporter::Import(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex) {
    return ImportWith(text, shape, scale, add, startIndex, Vector3(1, 1, 1));
}

void MeshDeformShapeXmlImporter::ReadElement(const Node& node, const Shape& shape) {
    if (UnitsOf(node->tagName) == u"shape") ReadShape(node, shape);
}

void MeshDeformShapeXmlImporter::ReadShape(const Node& node, const Shape& shape) {
    for (int32_t i = 0; i < node->children->get_Count(); ++i) {
        const Node child = node->children->get_Item(i);
        if (UnitsOf(child->tagName) == u"spline") ReadSpline(child, shape);
    }
}

void MeshDeformShapeXmlImporter::ReadSpline(const Node& node, const Shape& shape) {
    const ScriptRef<MeshDeformSpline> spline = New<MeshDeformSpline>();
    for (int32_t i = 0; i < node->attributes->get_Count(); ++i) {
        const ScriptRef<MeshDeformXmlAttribute> a = node->attributes->get_Item(i);
        // 1 closes the spline and 0 leaves it open. The value has to be a whole number; a word
        // such as true does not parse.
        if (UnitsOf(a->name) == u"closed") spline->closed = System::Int32::Parse(a->value) > 0;
    }
    for (int32_t i = 0; i < node->children->get_Count(); ++i) {
        const Node child = node->children->get_Item(i);
        if (UnitsOf(child->tagName) == u"knot") ReadKnot(child, shape, spline);
    }
    // The spline joins the shape once its knots are read, even if it had none.
    shape->splines->Add(spline);
    ++splineCounter;
}

void MeshDeformShapeXmlImporter::ReadKnot(const Node& node, const Shape&, const ScriptRef<MeshDeformSpline>& spline) {
    // Handles are positions in the same space as the knot, not offsets from it. One left out
    // therefore stays at the origin rather than at the knot.
    Vector3 position(0, 0, 0), inHandle(0, 0, 0), outHandle(0, 0, 0);
    for (int32_t i = 0; i < node->attributes->get_Count(); ++i) {
        const ScriptRef<MeshDeformXmlAttribute> a = node->attributes->get_Item(i);
        const std::u16string_view name = UnitsOf(a->name);
        if (name == u"position") position = ParseVector3(a->value, 0);
        else if (name == u"inHandle") inHandle = ParseVector3(a->value, 0);
        else if (name == u"outHandle") outHandle = ParseVector3(a->value, 0);
    }
    spline->AddPoint(position, inHandle, outHandle);
}

OrvexEngine::Vector3 MeshDeformShapeXmlImporter::ParseVector3(const Text& text, int32_t index) {
    // index is the first of three consecutive pieces, so the text needs at least index + 3 of
    // them.
    const Pieces pieces = SplitPieces(text);
    return Vector3(ParseNumber(pieces->Get(index)), ParseNumber(pieces->Get(index + 1)), ParseNumber(pieces->Get(index + 2)));
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformShapeXmlImporter, MeshKit::kMeshKitImage, "", "MeshDeformShapeXmlImporter") {
    c.method(ORVEX_METHOD(Public, Import), {"text", "shape", "scale", "add", "startIndex"})
     .method(ORVEX_METHOD(Public, ReadShape), {"node", "shape"}).method(ORVEX_METHOD(Public, ReadSpline), {"node", "shape"})
     .method(ORVEX_METHOD(Public, ReadKnot), {"node", "shape", "spline"})
     .method(ORVEX_METHOD(Public, ParseVector3), {"text", "index"});
}
