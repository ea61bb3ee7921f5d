// Whether scripts may read the screen back into a texture. The download API turns it off when a
// downloaded texture came without the server's permission.
#pragma once
#include <atomic>

inline std::atomic<bool>& ScreenReadPermission() {
    static std::atomic<bool> allowed{true};
    return allowed;
}
inline bool IsScreenReadAllowed() { return ScreenReadPermission().load(); }
inline void SetScreenReadAllowed(bool allowed) { ScreenReadPermission().store(allowed); }
