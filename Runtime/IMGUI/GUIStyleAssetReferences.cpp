// The unused-asset collection keeps the textures and font of every style a reachable wrapper
// carries; the collection lives below the GUI, so the GUI hands it the style's references.
#include "Runtime/Core/Objects/UnusedAssetCollection.h"
#include "Runtime/Mono/GUIStyle.h"

namespace { namespace ORVEX_FILE_ID {

void VisitStyleReferences(const void* native, void (*mark)(int instanceID, void* context), void* context) {
    const GUIStyle& style = *static_cast<const GUIStyle*>(native);
    for (const GUIStyleState& state : style.m_States) mark(state.m_Background.GetInstanceID(), context);
    mark(style.m_Font.GetInstanceID(), context);
}

const bool s_Installed = (SetUnusedAssetStyleReferences(&VisitStyleReferences), true);

}}  // namespace ::ORVEX_FILE_ID
