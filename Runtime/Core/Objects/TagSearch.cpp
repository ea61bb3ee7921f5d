#include "Runtime/Core/Objects/TagSearch.h"

#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"

GameObject* FindGameObjectWithTag(int tag) {
    for (GameObject* g = GameObject::GetFirstActive(true); g != nullptr; g = g->GetNextActive())
        if (g->GetTag() == tag) return g;
    return nullptr;
}

void FindGameObjectsWithTag(int tag, std::vector<GameObject*>& out) {
    for (GameObject* g = GameObject::GetFirstActive(true); g != nullptr; g = g->GetNextActive())
        if (g->GetTag() == tag) out.push_back(g);
}

Behaviour* FindMainCamera() {
    std::vector<GameObject*> tagged;
    FindGameObjectsWithTag(kMainCameraTag, tagged);
    for (GameObject* g : tagged) {
        Component* camera = g->QueryComponentDerived(kClassCamera);
        if (camera != nullptr && static_cast<Behaviour*>(camera)->GetEnabled()) return static_cast<Behaviour*>(camera);
    }
    return nullptr;
}

int ScriptStringToTag(const ScriptString* name) {
    const std::string text = ScriptingStringToCpp(name);
    const int tag = StringToTag(text);
    if (tag == -1) RaiseOrvexException("Tag: %s is not defined!", text.c_str());
    return tag;
}
