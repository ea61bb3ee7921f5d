// The lines the library redraws by itself: camera-driven lines (redrawn when the scene camera
// moves), anchored lines (redrawn every frame with their transform) and fading lines (recoloured
// by their distance from the scene camera a few times a second). Handles given out stay current
// as earlier entries leave.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class GameObject;
class Mesh;
class Transform;
}

namespace VectorLines {

class IndexHandle;
class Polyline;

class LineRegistry final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LineRegistry);
public:
    template <class E> using List = ScriptRef<System::List<E>>;
    using LineList = List<ScriptRef<Polyline>>;
    using TransformList = List<ScriptRef<OrvexEngine::Transform>>;
    using HandleList = List<ScriptRef<IndexHandle>>;

    static inline LineList cameraDrivenLines;
    static inline HandleList cameraDrivenHandles;
    static inline int32_t cameraDrivenCount;
    static inline LineList anchoredLines;
    static inline TransformList anchoredTransforms;
    static inline HandleList anchoredHandles;
    static inline int32_t anchoredCount;
    static inline bool drawInSpace;
    static inline ScriptRef<System::Dictionary<ScriptRef<ScriptString>, ScriptRef<OrvexEngine::Mesh>>> boundsMeshes;

    static inline TransformList fadingTransforms;
    static inline LineList fadingLines;
    static inline List<int32_t> fadingLevels;
    static inline List<OrvexEngine::Color> fadingColors;
    static inline HandleList fadingHandles;
    static inline int32_t fadingCount;
    static inline float fadeFar = 500;
    static inline float fadeNear = 250;
    static inline int32_t fadeLevels = 32;
    static inline float fadeInterval = 0.2f;
    static inline OrvexEngine::Color fadeColor;

    // Raises a null reference for no line.
    static void RefuseNoLine(const ScriptRef<Polyline>& line);
    static void RegisterCameraDriven(const ScriptRef<Polyline>& line, ScriptRef<IndexHandle>& handle);
    static void UnregisterCameraDriven(int32_t index);
    static int32_t CameraDrivenCount() { return cameraDrivenCount; }
    static void RegisterAnchored(const ScriptRef<OrvexEngine::Transform>& anchor, const ScriptRef<Polyline>& line,
                                 ScriptRef<IndexHandle>& handle);
    static void UnregisterAnchored(int32_t index);
    static int32_t AnchoredCount() { return anchoredCount; }
    static void RedrawCameraDriven();
    static void RedrawCameraDriven(int32_t index);
    static void RedrawAnchored();
    static void RedrawAnchored(int32_t index);
    static OrvexEngine::Bounds PointBounds(const ScriptRef<Polyline>& line);
    static OrvexEngine::Bounds PointBounds(const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points);
    static ScriptRef<OrvexEngine::Mesh> BoxMesh(OrvexEngine::Bounds box);
    static void AttachBoundsMesh(const ScriptRef<OrvexEngine::GameObject>& holder, const ScriptRef<Polyline>& line);

    // Distance fading.
    static float FadeFactor(OrvexEngine::Vector3 position);
    static void RegisterFading(const ScriptRef<OrvexEngine::Transform>& measured, const ScriptRef<Polyline>& line,
                               OrvexEngine::Color fullColor, const ScriptRef<IndexHandle>& handle);
    static void UnregisterFading(int32_t index);
    static void FadePass();
    static void FadeOne(int32_t index);
    static void SetFadeLevel(int32_t index, int32_t level);

private:
    static void Render(const ScriptRef<Polyline>& line, const ScriptRef<OrvexEngine::Transform>& anchor);
    // Logs an index at or past the end of the list (without setting the failure flag).
    static bool InList(const LineList& lines, int32_t index);
    // Every later entry's handle moves down by one.
    static void LowerHandles(const HandleList& handles, int32_t index, int32_t count);
    static ScriptRef<IndexHandle> AppendHandle(const HandleList& handles, int32_t& count);
};

}  // namespace VectorLines
