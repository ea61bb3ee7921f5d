/*
 * Keeps a list of components without duplicates, parents each new one to this object, and works
 * out the ring's circumference.
 */
#include "Managed/Game/ChildList.h"

#include <numbers>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void ChildList::ctor() {
    Children = New<System::List<ScriptRef<OrvexEngine::Component>>>();
    Radius = 30.0f;
    Height = 20.0f;
}

void ChildList::AddChild(const ScriptRef<OrvexEngine::Component>& child) {
    // A component already listed is left alone, its parent included.
    if (Children->Contains(child)) return;
    Children->Add(child);
    child->get_transform()->set_parent(get_transform());
}

// Takes the component off the list only; its transform keeps its parent.
void ChildList::RemoveChild(const ScriptRef<OrvexEngine::Component>& child) { Children->Remove(child); }

// With the constructor's radius of 30 this is about 188.5.
float ChildList::Circumference() { return 2.0f * std::numbers::pi_v<float> * Radius; }

}  // namespace Game

ORVEX_REGISTER(Game::ChildList, Game::kGameImage, "", "ChildList") {
    c.field(ORVEX_FIELD(Public, Children)).field(ORVEX_FIELD(Public, Radius)).field(ORVEX_FIELD(Public, Height))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, AddChild), {"child"})
     .method(ORVEX_METHOD(Public, RemoveChild), {"child"}).method(ORVEX_METHOD(Public, Circumference));
}
