// Builds small scenes in memory and destroys what is left of them afterwards.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Runtime/Core/Objects/ObjectTestClasses.h"
#include "Tests/Support/DirectHierarchyLinks.h"

namespace OrvexTest {

class SceneBuilder {
public:
    SceneBuilder() { RecordedCalls().clear(); }
    ~SceneBuilder() {
        for (int id : m_Objects)
            if (Object* object = Object::IDToPointer(id)) {
                if (object->IsDerivedFrom(kClassGameObject)) {
                    GameObject* g = static_cast<GameObject*>(object);
                    if (Transform* t = g->GetTransformPtr()) {
                        Transform* parent = t->GetParent();
                        if (parent != nullptr && Object::IDToPointer(parent->GetInstanceID()) == parent) continue;
                    }
                }
                DestroyObjectHighLevel(object, true);
            }
        RecordedCalls().clear();
    }
    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

    // An active game object with a Transform, optionally under a parent.
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        GameObject* g = CreateGameObject(name, "Transform", nullptr);
        m_Objects.push_back(g->GetInstanceID());
        if (parent != nullptr) g->GetTransformPtr()->SetParent(parent->GetTransformPtr(), 0);
        return *g;
    }
    // A parent with three children, in sibling order first, mover, last.
    struct Family {
        GameObject& parent;
        GameObject& first;
        GameObject& mover;
        GameObject& last;
    };
    Family MakeFamily() {
        GameObject& parent = Make("Parent");
        return Family{parent, Make("First", &parent), Make("Mover", &parent), Make("Last", &parent)};
    }
    template <class T>
    T& Add(GameObject& g, int classID) {
        return *static_cast<T*>(AddComponent(g, classID, nullptr, nullptr));
    }
    Recorder& AddRecorder(GameObject& g) { return Add<Recorder>(g, kClassRecorder); }
    // `levels` game objects named "L", each the parent of the next, linked directly.
    std::vector<GameObject*> MakeChain(int levels) {
        std::vector<GameObject*> chain;
        chain.reserve(static_cast<size_t>(levels));
        for (int i = 0; i < levels; ++i) {
            GameObject& g = Make("L");
            if (!chain.empty()) LinkUnder(*g.GetTransformPtr(), *chain.back()->GetTransformPtr());
            chain.push_back(&g);
        }
        return chain;
    }
    // Takes a chain apart again, so that each level is destroyed as a root.
    static void Unlink(const std::vector<GameObject*>& chain) {
        for (GameObject* g : chain) UnlinkDirectly(*g->GetTransformPtr());
    }
    // Tracks a free object (a component without game object, an asset) for clean-up.
    void Track(Object& object) { m_Objects.push_back(object.GetInstanceID()); }

private:
    std::vector<int> m_Objects;
};

// Recorder hooks that move the recorder's object in its sibling order, as a layout re-sorting its
// children does from a callback.
inline constexpr void (*kSiblingMoves[])(Recorder&) = {
    [](Recorder& r) { r.GetGameObject().GetTransformPtr()->SetAsLastSibling(); },
    [](Recorder& r) { r.GetGameObject().GetTransformPtr()->SetAsFirstSibling(); },
    [](Recorder& r) { r.GetGameObject().GetTransformPtr()->SetSiblingIndex(0); },
};

}  // namespace OrvexTest
