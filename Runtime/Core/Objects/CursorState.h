// The process-wide cursor record: the default cursor and the current one, and whether the
// current one changed since the cursor code last applied it.
#pragma once
#include <cstdint>

class Object;

struct CursorState {
    struct Cursor {
        int32_t mode = 0;
        int textureInstanceID = 0;
        float hotspotX = 0.0f;
        float hotspotY = 0.0f;
    };
    Cursor defaultCursor;
    Cursor currentCursor;
    bool changed = false;
};

// Created on first use.
CursorState& GetCursorState();
// Engine clean-up.
void CleanupCursorState();
// Makes the texture both the default and the current cursor (mode 0); nothing for a null texture.
void SetDefaultCursor(Object* texture, float hotspotX, float hotspotY);
