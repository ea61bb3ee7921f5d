// The base of the kit's geometry layers: output arrays that a builder combines into one mesh, two
// shape references found again by name, the dependency queries and the copy operations. The
// virtual operations are the protocol the builder drives in its sizing, fill and sub-mesh passes.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class GameObject;
class Material;
}

namespace MeshKit {

class MeshDeformBuilder;
class MeshDeformShape;
class MeshDeformSpline;

class MeshDeformLayer : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MeshDeformLayer);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Color = OrvexEngine::Color;
    using Points = ScriptRef<ScriptArrayOf<Vector3>>;
    using Uvs = ScriptRef<ScriptArrayOf<Vector2>>;
    using Colors = ScriptRef<ScriptArrayOf<Color>>;
    using Indices = ScriptRef<ScriptArrayOf<int32_t>>;
    using Builder = ScriptRef<MeshDeformBuilder>;

    ScriptRef<ScriptString> layerName;
    Points vertices;
    Uvs uvs;
    Colors colors;
    Indices triangles;
    ScriptRef<OrvexEngine::Material> material;
    ScriptRef<MeshDeformShape> pathShape;
    ScriptRef<MeshDeformShape> sectionShape;
    ScriptRef<ScriptString> pathShapeName;
    ScriptRef<ScriptString> sectionShapeName;
    bool active;
    bool frozen;

    void ctor();

    virtual void CopyShapesFrom(const ScriptRef<MeshDeformLayer>& source);
    virtual ScriptRef<MeshDeformLayer> CopyTo(const ScriptRef<OrvexEngine::GameObject>& target);
    virtual void CopyGeometryWithColors(Points& allVertices, Uvs& allUvs, Colors& allColors, int32_t first);
    virtual void CopyGeometry(Points& allVertices, Uvs& allUvs, int32_t first);
    virtual void ResolveShapes();
    virtual Indices GetTriangles(int32_t submesh);
    virtual ScriptRef<OrvexEngine::Material> GetMaterial(int32_t submesh);
    virtual int32_t GetSubmeshCount();
    virtual int32_t GetVertexCount();
    virtual bool CanBuild();
    virtual bool UsesBuilder(const Builder& builder);
    virtual bool UsesLayer(const ScriptRef<MeshDeformLayer>& layer);
    virtual bool UsesShape(const ScriptRef<MeshDeformShape>& shape);
    // Triangle indices written here already address the builder's combined arrays from `first`.
    virtual int32_t Build(const Builder& builder, int32_t first);
    virtual bool Prepare(const Builder& builder);
    virtual Vector3 EvaluateSurface(const Builder& builder, float u, float v);

    // The enabled flag, then the public fields and settable properties of the source's class.
    static void CopyComponent(const ScriptRef<OrvexEngine::MonoBehaviour>& source, const ScriptRef<OrvexEngine::MonoBehaviour>& target);
    // Longer than the rounding left by a spline whose points all coincide.
    static bool HasLength(const ScriptRef<MeshDeformSpline>& spline);
    // Whether the spline has a first knot for another spline to be aligned with or to.
    static bool HasFirstKnot(const ScriptRef<MeshDeformSpline>& spline);
    // Whether the shape has a first spline, and that spline a first knot.
    static bool HasFirstSplineKnot(const ScriptRef<MeshDeformShape>& shape);

protected:
    // A new component of this layer's own class on the target, with this layer copied into it;
    // concrete layers' CopyTo starts here.
    ScriptRef<MeshDeformLayer> AddCopyTo(const ScriptRef<OrvexEngine::GameObject>& target);
    // A missing reference found again as the shape on the active object of the stored name.
    static void ResolveShape(ScriptRef<MeshDeformShape>& shape, const ScriptRef<ScriptString>& name);
    // Equal under the engine's equality, where a destroyed shape equals none.
    static bool SameShape(const ScriptRef<MeshDeformShape>& a, const ScriptRef<MeshDeformShape>& b);
    // The shape's object name into `name`, when the shape is there.
    static void RememberShapeName(const ScriptRef<MeshDeformShape>& shape, ScriptRef<ScriptString>& name);
    // A setting that would make the layer's counts or samples meaningless is reported once, until
    // it changes, and the layer is left out.
    bool RefuseSetting(const char* problem);
    // Clears the refusal once the settings are sound again.
    bool AcceptSettings();
    // The copies to size for a count: past the builder's vertex limit one copy beyond it is enough
    // for the builder to refuse the layers, and more would only be sized (or overflow the count).
    static int32_t CopiesToSize(int32_t copies, int32_t verticesPerCopy);

    // The refusal last reported, so that each pass does not repeat it.
    ScriptRef<ScriptString> reportedProblem;
};

}  // namespace MeshKit
