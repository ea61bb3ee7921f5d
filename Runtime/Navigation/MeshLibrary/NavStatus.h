// The navigation library's status word and polygon reference. Every operation that can fail
// answers with a status; callers test single bits.
#pragma once
#include <cstdint>

using NavStatus = uint32_t;
using NavPolyRef = uint32_t;

enum : NavStatus {
    kNavSucceeded = 0x40000000u,
    kNavFailed = 0x80000000u,
    kNavInProgress = 0x20000000u,
    kNavBadMagic = 0x00000001u,
    kNavBadVersion = 0x00000002u,
    kNavNoMemory = 0x00000004u,  // also: no free tile slot
    kNavBadParameter = 0x00000008u,
    kNavResultTruncated = 0x00000010u,
    kNavNodesExhausted = 0x00000020u,
    kNavPartialPath = 0x00000040u,
    kNavDetailMask = 0x00FFFFFFu,
};

inline bool NavStatusFailed(NavStatus status) { return (status & kNavFailed) != 0; }
inline bool NavStatusSucceeded(NavStatus status) { return (status & kNavSucceeded) != 0; }
inline bool NavStatusInProgress(NavStatus status) { return (status & kNavInProgress) != 0; }
inline bool NavStatusHas(NavStatus status, NavStatus detail) { return (status & detail) != 0; }
