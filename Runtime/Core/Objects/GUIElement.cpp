/*
 * Supplies the shared part of GUI elements: queuing membership changes by instance ID, registering
 * the class and testing a screen point against an element's rectangle.
 */
#include "Runtime/Core/Objects/GUIElement.h"

#include "Runtime/Core/Objects/ClassRegistry.h"

namespace { namespace ORVEX_FILE_ID {
// Only subclasses are produced.
Object* ProduceNothing(MemoryLabel, ObjectCreationMode) { return nullptr; }

std::vector<GUIElementChange> s_PendingChanges;
}}  // namespace ::ORVEX_FILE_ID

GUIElement::GUIElement(MemoryLabel label) : Behaviour(label) {
    m_Enabled = 1;
    m_AddedToManager = false;
}

// Queues the ID rather than a pointer, so an entry holds no dangling pointer if the element is
// destroyed before the queue is taken.
void GUIElement::AddToManager() { GetPendingGUIElementChanges().push_back({true, GetInstanceID()}); }

void GUIElement::RemoveFromManager() { GetPendingGUIElementChanges().push_back({false, GetInstanceID()}); }

void GUIElement::RegisterClass() {
    // Registers the parent first when needed, so the order in which classes are registered does
    // not matter.
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    Object::RegisterClass(kClassGUIElement, kClassBehaviour, "GUIElement", sizeof(GUIElement),
                          &ORVEX_FILE_ID::ProduceNothing, true);
}

ORVEX_REGISTER_CLASS_CALLBACKS(GUIElement, kClassGUIElement, &GUIElement::RegisterClass, nullptr, nullptr, nullptr)

bool HitTest(GUIElement& element, const Vector2f& screenPoint, const Rectf& cameraRect) {
    // With x = 10 and width = 20, points from 10 up to but not including 30 hit, so two elements
    // sharing an edge never both claim it.
    const Rectf rect = element.GetScreenRect(cameraRect);
    return rect.x <= screenPoint.x && screenPoint.x < rect.x + rect.width && rect.y <= screenPoint.y &&
           screenPoint.y < rect.y + rect.height;
}

std::vector<GUIElementChange>& GetPendingGUIElementChanges() { return ORVEX_FILE_ID::s_PendingChanges; }
