// The copies and links of the kit's behaviours are the children of their object: those past the
// count needed go, at once in the editor outside play mode, else at the end of the frame. Those
// left for the end of the frame leave their parent now, so that a second rebuild in the frame does
// not take them for its own. Surplus children go from the last, so that no index shifts under the
// loop.
#pragma once
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"

namespace MeshKit {

inline void DestroyChild(const ScriptRef<OrvexEngine::GameObject>& child) {
    if (OrvexEngine::Application::get_isEditor() && !OrvexEngine::Application::get_isPlaying()) {
        OrvexEngine::Object::DestroyImmediate(child);
        return;
    }
    child->get_transform()->set_parent(nullptr);
    OrvexEngine::Object::Destroy(child);
}

inline void DestroyChildrenFrom(const ScriptRef<OrvexEngine::Transform>& parent, int32_t first) {
    for (int32_t j = parent->get_childCount() - 1; j >= first; --j) DestroyChild(parent->GetChild(j)->get_gameObject());
}

}  // namespace MeshKit
