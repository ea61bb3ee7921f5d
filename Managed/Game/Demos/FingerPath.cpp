/*
 * Keeps a growing list of world points and mirrors it into a line renderer. AddPoint and Clear
 * change the list first and then call Redraw, which rewrites the whole line from it. Marker clones
 * are tracked in a second list, so that Clear can destroy what AddPoint created.
 */
#include "Managed/Game/Demos/FingerPath.h"

#include "Managed/Game/Demos/GestureSampleBase.h"
#include "Managed/Game/Demos/SampleText.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LineRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::GameObject;
using OrvexEngine::Object;

void FingerPath::ctor(int32_t index, const ScriptRef<GameObject>& linePrefab) {
    points = New<System::List<OrvexEngine::Vector3>>();
    markers = New<System::List<ScriptRef<GameObject>>>();
    ScriptRef<GameObject> instance = as_cast<GameObject>(Object::Instantiate(linePrefab));
    line = instance->GetComponent<OrvexEngine::LineRenderer>();
    // A prefab named "Line" with index 2 gives a clone named "Line2".
    instance->set_name(SampleText::Join(linePrefab->get_name(), index));
    if (Object::op_Implicit(line)) line->set_enabled(true);
    // The list is still empty here, so this sets the vertex count to 0 and drops any vertices the
    // prefab's line brought along.
    Redraw();
}

void FingerPath::AddPoint(OrvexEngine::Vector2 screenPosition, const ScriptRef<GameObject>& markerPrefab) {
    const OrvexEngine::Vector3 point = GestureSampleBase::GetScreenWorldPoint(screenPosition);
    if (Object::op_Implicit(markerPrefab)) {
        ScriptRef<GameObject> marker = as_cast<GameObject>(Object::Instantiate(markerPrefab, point, OrvexEngine::Quaternion::get_identity()));
        // The count is read before the marker is added, so numbering starts at 0: the first clone
        // of "Dot" becomes "Dot (0)". Markers from different prefabs share the one count.
        marker->set_name(SampleText::Join(markerPrefab->get_name(), " (", markers->get_Count(), ")"));
        markers->Add(marker);
    }
    points->Add(point);
    Redraw();
}

void FingerPath::AddPoint(OrvexEngine::Vector2 screenPosition) { AddPoint(screenPosition, nullptr); }

void FingerPath::Clear() {
    points->Clear();
    Redraw();
    // The clones go before the list is emptied, because the list is what this class finds them by.
    for (int32_t i = 0; i < markers->get_Count(); ++i) Object::Destroy(markers->get_Item(i));
    markers->Clear();
}

void FingerPath::Redraw() {
    // A prefab without a line renderer draws nothing.
    if (!Object::op_Implicit(line)) return;
    const int32_t count = points->get_Count();
    // The count is set first so that every index written below has its vertex.
    line->SetVertexCount(count);
    for (int32_t i = 0; i < count; ++i) line->SetPosition(i, points->get_Item(i));
}

}  // namespace Game

ORVEX_REGISTER(Game::FingerPath, Game::kGameImage, "", "FingerPath") {
    c.field(ORVEX_FIELD(Public, line)).field(ORVEX_FIELD(Public, points)).field(ORVEX_FIELD(Public, markers))
     .ctor(ORVEX_METHOD(Public, ctor), {"index", "linePrefab"})
     .method(ORVEX_OVERLOAD(Public, AddPoint, void(OrvexEngine::Vector2, const ScriptRef<OrvexEngine::GameObject>&)),
             {"screenPosition", "markerPrefab"})
     .method(ORVEX_OVERLOAD(Public, AddPoint, void(OrvexEngine::Vector2)), {"screenPosition"})
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, Redraw));
}
