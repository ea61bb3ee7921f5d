// The copies and links of the kit's behaviours are the children of their object: those past the
// count needed go, at once in the editor outside play mode, else at the end of the frame (they
// still count as children until then). Surplus children go from the last, so that immediate
// destruction never skips one.
#pragma once
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"

namespace MeshKit {

inline void DestroyChildrenFrom(const ScriptRef<OrvexEngine::Transform>& parent, int32_t first) {
    const bool immediate = OrvexEngine::Application::get_isEditor() && !OrvexEngine::Application::get_isPlaying();
    for (int32_t j = parent->get_childCount() - 1; j >= first; --j) {
        const ScriptRef<OrvexEngine::GameObject> child = parent->GetChild(j)->get_gameObject();
        if (immediate) OrvexEngine::Object::DestroyImmediate(child);
        else OrvexEngine::Object::Destroy(child);
    }
}

}  // namespace MeshKit
