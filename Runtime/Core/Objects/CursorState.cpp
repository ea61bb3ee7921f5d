#include "Runtime/Core/Objects/CursorState.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"

namespace { namespace ORVEX_FILE_ID {
CursorState* s_CursorState = nullptr;
}}  // namespace ::ORVEX_FILE_ID

CursorState& GetCursorState() {
    using namespace ORVEX_FILE_ID;
    if (s_CursorState == nullptr) s_CursorState = ORVEX_NEW(CursorState, kMemManager)();
    return *s_CursorState;
}

void CleanupCursorState() {
    using namespace ORVEX_FILE_ID;
    ORVEX_DELETE(s_CursorState, kMemManager);
    s_CursorState = nullptr;
}

void SetDefaultCursor(Object* texture, float hotspotX, float hotspotY) {
    if (texture == nullptr) return;
    CursorState& state = GetCursorState();
    state.defaultCursor = CursorState::Cursor{0, texture->GetInstanceID(), hotspotX, hotspotY};
    state.currentCursor = state.defaultCursor;
    state.changed = true;
}
