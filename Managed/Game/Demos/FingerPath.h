// One finger's path in the path sample: the points it passed on the plane z = 0, drawn by a line
// renderer of its own, and the marker objects left at some of them.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class GameObject; class LineRenderer; }

namespace Game {

class FingerPath final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(FingerPath);
public:
    ScriptRef<OrvexEngine::LineRenderer> line;
    ScriptRef<System::List<OrvexEngine::Vector3>> points;
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> markers;

    // The line is a clone of the prefab, named after it and the finger index.
    void ctor(int32_t index, const ScriptRef<OrvexEngine::GameObject>& linePrefab);
    // Appends the screen point's place on the plane, leaving a clone of the marker there when one is given.
    void AddPoint(OrvexEngine::Vector2 screenPosition, const ScriptRef<OrvexEngine::GameObject>& markerPrefab);
    void AddPoint(OrvexEngine::Vector2 screenPosition);
    // Empties the path and destroys its markers.
    void Clear();
    void Redraw();
};

}  // namespace Game
