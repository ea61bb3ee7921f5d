// The registry's fading list: a line takes the fade colour as its object moves away from the
// scene camera, repainted only when its level (one of a few steps) changed.
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/IndexHandle.h"
#include "Managed/VectorLines/LineRegistry.h"
#include "Managed/VectorLines/Polyline.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace VectorLines {

float LineRegistry::FadeFactor(OrvexEngine::Vector3 position) {
    const float distanceSq = (position - Polyline::SceneCameraPosition()).get_sqrMagnitude();
    return OrvexEngine::Mathf::InverseLerp(fadeFar, fadeNear, distanceSq);
}

void LineRegistry::RegisterFading(const ScriptRef<OrvexEngine::Transform>& measured, const ScriptRef<Polyline>& line,
                                  OrvexEngine::Color fullColor, const ScriptRef<IndexHandle>& handle) {
    RefuseNoLine(line);
    // Refused before anything is added: an entry without its handle puts every later one out of step.
    if (!handle) Orvex::Script::ThrowNullReference();
    Polyline::UpdaterMaybeWake();
    if (!fadingLines) {
        fadingTransforms = New<System::List<ScriptRef<OrvexEngine::Transform>>>();
        fadingLines = New<System::List<ScriptRef<Polyline>>>();
        fadingLevels = New<System::List<int32_t>>();
        fadingColors = New<System::List<OrvexEngine::Color>>();
        fadingHandles = New<System::List<ScriptRef<IndexHandle>>>();
        Polyline::UpdaterStartFading();
    }
    fadingTransforms->Add(measured);
    fadingLines->Add(line);
    fadingLevels->Add(-1);
    fadingColors->Add(fullColor);
    handle->index = fadingCount++;
    fadingHandles->Add(handle);
}

void LineRegistry::UnregisterFading(int32_t index) {
    if (!InList(fadingLines, index)) return;
    LowerHandles(fadingHandles, index, fadingCount);
    fadingTransforms->RemoveAt(index);
    fadingLines->RemoveAt(index);
    fadingLevels->RemoveAt(index);
    fadingColors->RemoveAt(index);
    fadingHandles->RemoveAt(index);
    --fadingCount;
}

void LineRegistry::FadePass() {
    Polyline::TakeNextSceneCamera();
    for (int32_t i = 0; i < fadingCount; ++i) FadeOne(i);
}

void LineRegistry::FadeOne(int32_t index) {
    const ScriptRef<Polyline> line = fadingLines->get_Item(index);
    const ScriptRef<OrvexEngine::Transform> measured = fadingTransforms->get_Item(index);
    // A line discarded by another owner has no mesh left to paint; a measured object destroyed
    // without unregistering has no distance.
    if (!line->visible || !OrvexEngine::IsLiveReference(line->mesh) || !OrvexEngine::IsLiveReference(measured) ||
        !Polyline::HasSceneCamera())
        return;
    const float factor = FadeFactor(measured->get_position());
    const int32_t level = ScriptFloatToInt32(double(factor) * fadeLevels);
    if (level != fadingLevels->get_Item(index))
        line->Paint(OrvexEngine::Color::Lerp(fadeColor, fadingColors->get_Item(index), factor));
    fadingLevels->set_Item(index, level);
}

void LineRegistry::SetFadeLevel(int32_t index, int32_t level) { fadingLevels->set_Item(index, level); }

}  // namespace VectorLines
