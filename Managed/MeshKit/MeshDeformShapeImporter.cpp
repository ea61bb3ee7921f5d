/*
 * Turns markup text into splines of a shape, leaving the meaning of each element to derived
 * importers. Load parses the text and walks the node tree, offering each node below the root to
 * ReadElement, which does nothing here and is there to be overridden. An override takes its target
 * from NextSpline, and splineCounter, set by Load, records how far the import has come. ImportWith
 * wraps the whole run and then finishes the splines from startIndex on.
 */
#include "Managed/MeshKit/MeshDeformShapeImporter.h"

#include <cmath>

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformXmlNode.h"
#include "Managed/MeshKit/MeshDeformXmlParser.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

void MeshDeformShapeImporter::ctor() {
    separators = ScriptArrayOf<char16_t>::Create(2);
    (*separators)[0] = u',';
    (*separators)[1] = u' ';
}

void MeshDeformShapeImporter::Load(const Text& text, const Shape& shape, bool add, int32_t startIndex) {
    // Parsing comes before the list is cleared, so an exception raised by the parser leaves the
    // shape's existing splines in place.
    const Node root = MeshDeformXmlParser::Parse(text);
    if (!add) shape->splines->Clear();
    shape->currentSpline = startIndex;
    splineCounter = startIndex;
    ReadNode(root, shape);
}

void MeshDeformShapeImporter::ReadNode(const Node& node, const Shape& shape) {
    for (int32_t i = 0; i < node->children->get_Count(); ++i) {
        const Node child = node->children->get_Item(i);
        ReadElement(child, shape);
        ReadNode(child, shape);
    }
}

void MeshDeformShapeImporter::ReadElement(const Node&, const Shape&) {}

ScriptRef<MeshDeformSpline> MeshDeformShapeImporter::NextSpline(const Shape& shape) {
    ScriptRef<MeshDeformSpline> spline;
    if (splineCounter < shape->splines->get_Count()) {
        // An existing spline is handed out as it is, with the points it already holds.
        spline = shape->splines->get_Item(splineCounter);
    } else {
        spline = New<MeshDeformSpline>();
        shape->splines->Add(spline);
    }
    ++splineCounter;
    return spline;
}

MeshDeformShapeImporter::Pieces MeshDeformShapeImporter::SplitPieces(const Text& text) {
    return System::String::Split(text, separators, System::StringSplitOptions::RemoveEmptyEntries);
}

float MeshDeformShapeImporter::ParseNumber(const Text& text) {
    using System::Globalization::NumberStyles;
    const auto styles = static_cast<NumberStyles>(static_cast<int32_t>(NumberStyles::Float) | static_cast<int32_t>(NumberStyles::AllowThousands));
    // The invariant culture makes "0.5" read the same under every regional setting. A comma counts
    // as a group separator, so "1,234.5" is 1234.5, but pieces from SplitPieces have already been
    // cut at commas.
    const float value = System::Single::Parse(text, styles, System::Globalization::CultureInfo::get_InvariantCulture());
    // "NaN" and "Infinity" parse, yet no knot can stand there.
    if (!std::isfinite(value)) RaiseSystemException("FormatException", "The number is not finite.");
    return value;
}

float MeshDeformShapeImporter::NumberAttribute(const Node& node, std::u16string_view name) {
    const Text value = node->GetAttribute(name);
    // Only a missing attribute gives 0; one that is present but malformed raises, which ends the
    // import in ImportWith.
    return value ? ParseNumber(value) : 0.0f;
}

float MeshDeformShapeImporter::ImportWith(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex,
                                          Vector3 axisScale) {
    try {
        Load(text, shape, add, startIndex);
    } catch (const ScriptException& error) {
        OrvexEngine::Debug::LogError(System::String::Concat(
            ScriptString::FromUtf8(GetClass()->name + ": the shape text could not be read: "),
            error.GetException()->get_Message()));
        // Whatever Load changed before the error stays in the shape, without the winding, centring
        // and scaling steps below.
        return 0;
    }
    for (int32_t i = startIndex; i < splineCounter; ++i) {
        const ScriptRef<MeshDeformSpline> spline = shape->splines->get_Item(i);
        spline->reverseWinding = spline->GetArea() >= 0;
    }
    shape->CenterAndScaleFrom(scale, axisScale, startIndex);
    // Has to follow the scaling, which moves points without updating the stored lengths.
    return shape->GetTotalLength();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformShapeImporter, MeshKit::kMeshKitImage, "", "MeshDeformShapeImporter") {
    c.field(ORVEX_FIELD(Public, separators)).field(ORVEX_FIELD(Public, splineCounter)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Load), {"text", "shape", "add", "startIndex"})
     .method(ORVEX_METHOD(Public, ReadNode), {"node", "shape"}).method(ORVEX_METHOD(Public, NextSpline), {"shape"});
}
