#include "Runtime/IMGUI/GUILayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/GUIElement.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DynamicArray.h"

namespace { namespace ORVEX_FILE_ID {

// Layer 2 is drawn but never hit.
constexpr uint32_t kIgnoreHitLayer = 2;

// Instance IDs in ascending signed order; nodes from a fixed-block pool, so enabling and
// disabling elements keeps off the general heap.
using ElementSet = std::set<int, std::less<int>, DelayedCallNodeAllocator<int>>;

struct GUIElementList {
    MemoryPool* pool = nullptr;
    ElementSet elements{std::less<int>(), DelayedCallNodeAllocator<int>(&pool)};
};

// Held in place: it takes no memory until an element joins.
std::optional<GUIElementList> s_List;

void CreateList() { s_List.emplace(); }

void DestroyList() {
    if (!s_List) return;
    s_List->elements.clear();
    GetPendingGUIElementChanges().clear();
    ORVEX_DELETE(s_List->pool, kMemPoolAlloc);
    s_List.reset();
}

// The last change of an element between two renders wins.
void ApplyPendingChanges() {
    std::vector<GUIElementChange>& pending = GetPendingGUIElementChanges();
    for (const GUIElementChange& change : pending) {
        if (change.add)
            s_List->elements.insert(change.instanceID);
        else
            s_List->elements.erase(change.instanceID);
    }
    pending.clear();
}

GUIElement* Resolve(int instanceID) {
    Object* object = Object::IDToPointer(instanceID);
    return object != nullptr && object->IsDerivedFrom(kClassGUIElement) ? static_cast<GUIElement*>(object) : nullptr;
}

float Depth(GUIElement& element) { return element.GetGameObject().GetTransformPtr()->GetLocalPosition().z; }

// Whether depth a lies below depth b. A depth of no number lies below every other: compared as
// numbers it would stand level with all of them, and the draw order round it would break.
bool Below(float a, float b) { return a < b || (std::isnan(a) && !std::isnan(b)); }

bool InMask(GUIElement& element, uint32_t mask) { return (mask & (1u << element.GetGameObject().GetLayer())) != 0; }

Camera* CameraOf(GUILayer& layer) {
    GameObject* object = layer.GetGameObjectPtr();
    return object != nullptr ? static_cast<Camera*>(object->QueryComponentExactClassID(kClassCamera)) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void GUILayer::Render() {
    using namespace ORVEX_FILE_ID;
    if (!s_List) return;
    ApplyPendingChanges();
    if (s_List->elements.empty()) return;
    Camera* camera = CameraOf(*this);
    if (camera == nullptr) return;
    // By instance ID: drawing a text may rebuild its font, and a script that hears of it may destroy
    // elements still to come.
    struct Entry {
        float depth;
        int instanceID;
    };
    dynamic_array<Entry> sorted(kMemTempAlloc);
    for (int id : s_List->elements)
        if (GUIElement* element = Resolve(id)) sorted.push_back(Entry{Depth(*element), id});
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return Below(a.depth, b.depth); });
    const uint32_t mask = camera->GetCullingMask();
    const Rectf cameraRect = camera->GetPixelRect();
    for (const Entry& entry : sorted)
        if (GUIElement* element = Resolve(entry.instanceID); element != nullptr && InMask(*element, mask))
            element->RenderGUIElement(cameraRect);
}

GUIElement* GUILayer::HitTest(const Vector2f& screenPosition) {
    using namespace ORVEX_FILE_ID;
    Camera* camera = CameraOf(*this);
    if (camera == nullptr || !s_List) return nullptr;
    const Vector3f viewport = camera->ScreenToViewportPoint(Vector3f(screenPosition.x, screenPosition.y, camera->GetNear()));
    if (viewport.x < 0.0f || viewport.x >= 1.0f || viewport.y < 0.0f || viewport.y >= 1.0f) return nullptr;
    const Rectf& window = GetRenderManager().GetWindowRect();
    const Vector2f point(viewport.x * window.width, viewport.y * window.height);
    const uint32_t mask = camera->GetCullingMask() & ~(1u << kIgnoreHitLayer);
    const Rectf cameraRect = camera->GetPixelRect();
    // By instance ID, and the winner picked once all are tested: laying a text out may rebuild its
    // font, and a script that hears of it may destroy elements already found under the point.
    std::vector<std::pair<float, int>> hits;
    for (int id : s_List->elements) {
        GUIElement* element = Resolve(id);
        if (element != nullptr && InMask(*element, mask) && ::HitTest(*element, point, cameraRect))
            hits.emplace_back(Depth(*element), id);
    }
    GUIElement* best = nullptr;
    float bestDepth = 0.0f;
    for (const auto& [depth, id] : hits) {
        GUIElement* element = Resolve(id);
        if (element != nullptr && (best == nullptr || Below(bestDepth, depth))) {
            best = element;
            bestDepth = depth;
        }
    }
    return best;
}

void RenderCameraGUILayer(Camera& camera) {
    GameObject* object = camera.GetGameObjectPtr();
    auto* layer = object != nullptr ? static_cast<GUILayer*>(object->QueryComponentExactClassID(kClassGUILayer)) : nullptr;
    if (layer != nullptr && layer->GetEnabled()) layer->Render();
}

void GUILayer::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassGUILayer, kClassBehaviour, "GUILayer", sizeof(GUILayer), &ProduceObject<GUILayer>, false);
}

void GUILayer::InitializeClass() {
    ORVEX_FILE_ID::CreateList();
    SetCameraGUIRenderer(&RenderCameraGUILayer);
}

void GUILayer::CleanupClass() {
    SetCameraGUIRenderer(nullptr);
    ORVEX_FILE_ID::DestroyList();
}

ORVEX_REGISTER_CLASS_CALLBACKS(GUILayer, kClassGUILayer, &GUILayer::RegisterClass, &GUILayer::InitializeClass, nullptr,
                               &GUILayer::CleanupClass)
