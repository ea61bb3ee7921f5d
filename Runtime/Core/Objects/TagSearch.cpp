/*
 * Walks the active tagged game objects to find one, all, or the main camera for a tag, and
 * translates script tag names into numbers. The camera search builds on the list search, and a
 * name that is not registered is reported through an installable function as well as the log.
 */
#include "Runtime/Core/Objects/TagSearch.h"

#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {
TagErrorRaiser s_RaiseTagError = nullptr;
}}  // namespace ::ORVEX_FILE_ID

void SetTagErrorRaiser(TagErrorRaiser raise) { ORVEX_FILE_ID::s_RaiseTagError = raise; }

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
        // A tagged object without a camera, or with a disabled one, is passed over for the next.
        // The casts hold only while the Camera class derives from Behaviour.
        Component* camera = g->QueryComponentDerived(kClassCamera);
        if (camera != nullptr && static_cast<Behaviour*>(camera)->GetEnabled()) return static_cast<Behaviour*>(camera);
    }
    return nullptr;
}

int ScriptStringToTag(const ScriptString* name) {
    const std::string text = name != nullptr ? name->ToUtf8() : std::string();
    const int tag = StringToTag(text);
    if (tag != -1) return tag;
    const std::string message = "Tag: " + text + " is not defined!";
    // The raiser gets the message first; the log line and the answer -1 follow once it returns.
    if (ORVEX_FILE_ID::s_RaiseTagError != nullptr) ORVEX_FILE_ID::s_RaiseTagError(message);
    ErrorString(message);
    return tag;
}
