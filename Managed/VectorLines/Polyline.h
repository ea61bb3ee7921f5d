// A line of constant screen width: points in screen pixels (2-D) or in the world (3-D), drawn as
// a mesh of quads on its own host object, through the library's overlay camera or into the scene
// through the scene camera. The class also holds the library-wide state: the two cameras, the
// screen-size overrides, the failure flag, the cap styles and the updater.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/VectorLines/CapPlacement.h"
#include "Managed/VectorLines/JoinStyle.h"
#include "Managed/VectorLines/LineKind.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class Camera;
class GameObject;
class Material;
class Mesh;
class Object;
class Transform;
struct Matrix4x4;
struct Vector4;
}

namespace VectorLines {

class CapStyle;
class LineUpdater;

class Polyline final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Polyline);
public:
    template <class E> using Array = ScriptRef<ScriptArrayOf<E>>;
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    using Color = OrvexEngine::Color;
    using CapStyleMap = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<CapStyle>>;

    ScriptRef<OrvexEngine::GameObject> hostObject;
    ScriptRef<OrvexEngine::Object> ownedAsset;
    ScriptRef<OrvexEngine::Mesh> mesh;
    Array<Vector3> meshVertices;
    Array<Vector2> meshUVs;
    Array<Color> meshColors;
    Array<Vector2> flatPoints;
    Array<Vector3> spacePoints;
    Array<Vector3> screenCorners;
    Array<float> halfWidths;
    Array<float> runLengths;
    ScriptRef<ScriptString> label;
    ScriptRef<ScriptString> capStyleKey;
    ScriptRef<OrvexEngine::Transform> anchor;
    int32_t count;
    bool isFlat;
    float miterLimitSq;
    bool visible;
    float stretch;
    int32_t sortOrder;
    bool taperWidths;
    int32_t renderLayer;
    bool isStrip;
    JoinStyle joinStyle;
    bool isDots;
    bool followedByUpdater;
    int32_t rangeFirst;
    int32_t rangeLast;
    int32_t hideBefore;
    int32_t hideFrom;
    bool wantNormals;
    bool wantTangents;
    bool normalsBuilt;
    bool tangentsBuilt;
    int32_t indexCount;
    int32_t bodyVertexCount;
    CapPlacement capPlacement;
    bool stretchTexture;

    static inline ScriptRef<OrvexEngine::Camera> overlayCamera;
    static inline ScriptRef<OrvexEngine::Camera> sceneCamera;
    static inline ScriptRef<OrvexEngine::Transform> sceneCameraTransform;
    static inline Vector3 lastCameraPosition;
    static inline Vector3 lastCameraAngles;
    static inline int32_t overlayLayer = 31;
    static inline int32_t spaceLayer;
    static inline float currentZ;
    static inline bool overlayIsOrthographic;
    static inline bool failed;
    static inline ScriptRef<LineUpdater> updater;
    static inline bool updaterCreated;
    static inline int32_t widthStep;
    static inline int32_t screenWidthOverride;
    static inline int32_t screenHeightOverride;
    static inline ScriptRef<CapStyleMap> capStyles;

    // A line of the kind over the points (copied), on a new host object that shows its mesh with
    // the material. A layer of -1 leaves the choice open: the host sits on the overlay layer until
    // the line is first drawn in space. Half widths are one for the line, one per segment or, for
    // tapered lines, one per point.
    void ctor(const ScriptRef<ScriptString>& name, const Array<Vector2>& points, LineKind kind, const Array<float>& widths,
              Color color, const ScriptRef<OrvexEngine::Material>& material, int32_t layer);
    void ctor(const ScriptRef<ScriptString>& name, const Array<Vector3>& points, LineKind kind, const Array<float>& widths,
              Color color, const ScriptRef<OrvexEngine::Material>& material, int32_t layer);

    // Accessors and small operations.
    ScriptRef<OrvexEngine::GameObject> GetHostObject();
    Color GetFirstColor();
    int32_t GetCheckedCount();
    ScriptRef<ScriptString> GetLabel() { return label; }
    bool IsVisible() { return visible; }
    void SetVisible(bool value);
    int32_t GetRenderLayer() { return renderLayer; }
    void SetRenderLayer(int32_t value);
    bool IsFollowedByUpdater() { return followedByUpdater; }
    void Paint(Color color);
    void Paint(Color color, int32_t first, int32_t last);
    static void Discard(ScriptRef<Polyline>& line);
    static void ReportError(const ScriptRef<ScriptString>& text);
    static int32_t ScreenWidth();
    static int32_t ScreenHeight();
    static bool NearlyEqual(float a, float b);
    static bool NearlyEqual(Vector2 a, Vector2 b);
    static bool NearlyEqual(Vector3 a, Vector3 b);

    // Rendering: each call recomputes the points in range, finishes the mesh and hands it over.
    void RenderFlat();
    void RenderFlat(const ScriptRef<OrvexEngine::Transform>& anchorTransform);
    void RenderInSpace();
    void RenderInSpace(const ScriptRef<OrvexEngine::Transform>& anchorTransform);
    void GetRange(int32_t& first, int32_t& last);
    void ClearSegments(int32_t from, int32_t to);
    void FitOverlayBounds();
    void BuildNormalsIfWanted();
    void BuildTangents();

    // Mesh finishing: indices, range seams, caps and the stretched texture.
    bool FinishMesh(bool inSpace);
    void BuildIndices();
    void CopyCapColors();
    void MeasureRuns();

    // The overlay and scene cameras.
    static void PrepareOverlayCamera();
    static ScriptRef<OrvexEngine::Camera> PrepareOverlayCamera(int32_t clearFlags, bool orthographic);
    static ScriptRef<OrvexEngine::Camera> PrepareOverlayCamera(const ScriptRef<OrvexEngine::Camera>& camera, int32_t clearFlags,
                                                               bool orthographic);
    static void UseSceneCamera();
    static void UseSceneCamera(const ScriptRef<OrvexEngine::Camera>& camera);
    static bool SceneCameraMoved();
    static void RememberSceneCamera();
    static Vector3 SceneCameraPosition();
    static bool HasSceneCamera();
    static void TakeNextSceneCamera();

    // The updater, made on first use.
    static ScriptRef<LineUpdater> EnsureUpdater();
    static void UpdaterStartFading();
    static void UpdaterMaybeSleep();
    static void UpdaterMaybeWake();
    static void UpdaterForget(const ScriptRef<Polyline>& line);

private:
    // Whether the index list holds the two cap quads after the body and bridge quads.
    bool capsIndexed;
    // Whether the u coordinates last ran along the line's length, to be laid back per quad once
    // stretching is switched off.
    bool uvsStretched;

    void Construct(const ScriptRef<ScriptString>& name, int32_t pointCount, LineKind kind, const Array<float>& widths, Color color,
                   const ScriptRef<OrvexEngine::Material>& material, int32_t layer);
    bool PointsClosed();
    bool Bridged();
    bool BridgeCloses();
    int32_t BodyQuads();
    int32_t BodyVerticesFor(int32_t points);
    // The body and bridge indices the kind, the joins and the closure call for.
    int32_t LayoutIndexCount();
    int32_t CapStartPoint();
    int32_t PairStart(int32_t point);
    int32_t CapEndPoint(int32_t n);
    bool CountDisagrees();
    bool TaperMisused();
    void SetCurrentZ();

    // Corner builders and miters.
    void BeginWalk(int32_t first, int32_t& vi, int32_t& wi);
    float EndHalfWidth(int32_t i, int32_t last, int32_t step, int32_t wi);
    void CollapseSegment(Vector3 point, int32_t& vi, int32_t& wi);
    void WriteQuad(int32_t vi, Vector3 start, Vector3 end, Vector3 off, Vector3 endOff);
    float ProjectedDepth(float depth);
    // Whether the line's ends nearly meet and it is drawn whole, so its miters join them.
    bool RangeClosed();
    void BuildFlatStrip(int32_t first, int32_t last, const OrvexEngine::Matrix4x4& m, bool useAnchor);
    void BuildProjected(int32_t first, int32_t last, const OrvexEngine::Matrix4x4& m, bool useAnchor);
    void BuildInSpace(int32_t first, int32_t last, const OrvexEngine::Matrix4x4& m, bool useAnchor);
    void BuildFlatDots(const ScriptRef<OrvexEngine::Transform>& anchorTransform);
    void BuildSpaceDots(const ScriptRef<OrvexEngine::Transform>& anchorTransform);
    void IndexDots();
    Vector3 ScreenPoint(int32_t i, const OrvexEngine::Matrix4x4& m, bool useAnchor);
    void MiterCorner(int32_t a, int32_t b, int32_t c, int32_t d, bool inSpace);
    void MiterStrip(int32_t from, int32_t to, bool closed, bool inSpace);
    void MiterPairs(int32_t i, int32_t last, bool closed, bool inSpace);
    void MiterSpaceLine(int32_t first, int32_t last, bool inSpace);
    void CloseMiter(bool inSpace);
    void PlaceCaps(bool inSpace);
    Vector3 CapOuter(int32_t corner, int32_t tip, int32_t tail, float length, bool inSpace);
    void StretchTexture();
    void LayQuadUVs();
};

}  // namespace VectorLines
