// The common ground of the kit's shape importers: the markup walk, the splines an import fills,
// number reading, and the finishing step that sets windings, centres and scales the imported
// splines and recomputes the lengths. Bad input ends an import with an error in the log.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformShape;
class MeshDeformSpline;
class MeshDeformXmlNode;

class MeshDeformShapeImporter : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformShapeImporter);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Shape = ScriptRef<MeshDeformShape>;
    using Node = ScriptRef<MeshDeformXmlNode>;
    using Text = ScriptRef<ScriptString>;
    using Pieces = ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>>;

    ScriptRef<ScriptArrayOf<char16_t>> separators;
    int32_t splineCounter;

    void ctor();
    void Load(const Text& text, const Shape& shape, bool add, int32_t startIndex);
    // Every child in document order, its element read first when it is one this importer knows.
    void ReadNode(const Node& node, const Shape& shape);
    // The spline at `splineCounter`, appended when the list is shorter, and the counter advanced.
    ScriptRef<MeshDeformSpline> NextSpline(const Shape& shape);

    // The text split at `separators`, empty pieces dropped.
    Pieces SplitPieces(const Text& text);
    // A decimal number with a full stop, group separators and an exponent allowed;
    // FormatException otherwise.
    static float ParseNumber(const Text& text);
    // The attribute's number (the last occurrence), 0 when absent.
    static float NumberAttribute(const Node& node, std::u16string_view name);

protected:
    virtual void ReadElement(const Node& node, const Shape& shape);
    // Load, then the finishing step with the given per-axis factor; the total length, or 0 with an
    // error in the log when the text could not be read.
    float ImportWith(const Text& text, const Shape& shape, float scale, bool add, int32_t startIndex, Vector3 axisScale);
};

}  // namespace MeshKit
