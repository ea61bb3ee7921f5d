/*
 * Collects a frame's counters and client time, and estimates the memory of the screen surfaces.
 * BeginFrameStats stores a steady-clock reading and EndFrameStats adds the seconds since then to a
 * total, so they are called as a pair.
 */
#include "Runtime/GfxDevice/GfxDeviceStats.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}}  // namespace ::ORVEX_FILE_ID

// A virtual call in a constructor runs this class's version, even when a derived class overrides
// it.
GfxDeviceStats::GfxDeviceStats() { SetScreenParams(64, 64, 4, 4, 4, 0); }

void GfxDeviceStats::SetScreenParams(int width, int height, int backBPP, int frontBPP, int depthBPP, int antiAlias) {
    m_Memory.screenWidth = width;
    m_Memory.screenHeight = height;
    // A negative value keeps the earlier setting.
    if (frontBPP >= 0) m_Memory.screenFrontBPP = frontBPP;
    if (backBPP >= 0) m_Memory.screenBPP = backBPP;
    if (depthBPP >= 0) m_Memory.screenZBPP = depthBPP;
    if (antiAlias >= 0) m_Memory.screenAA = antiAlias;
    // Back buffer and depth are held once per sample, the front buffer once. The constructor's
    // values give 64 * 64 * (4 + 1 * (4 + 4)) = 49152.
    const int64_t bytes = (int64_t)width * height *
                          (m_Memory.screenFrontBPP + std::max(m_Memory.screenAA, 1) * (m_Memory.screenBPP + m_Memory.screenZBPP));
    m_Memory.screenBytes = (int)std::min<int64_t>(bytes, INT32_MAX);
}

void GfxDeviceStats::ResetFrameStats() {
    m_StateChanges = StateStats();
    m_Draws = DrawStats();
    m_Client = ClientStats();
}

void GfxDeviceStats::BeginFrameStats() {
    m_FrameTimerRunning = true;
    m_ClientFrameStart = ORVEX_FILE_ID::NowSeconds();
}

void GfxDeviceStats::EndFrameStats() {
    m_FrameTimerRunning = false;
    m_ClientFrameTime += (float)(ORVEX_FILE_ID::NowSeconds() - m_ClientFrameStart);
}

void GfxDeviceStats::CopyDrawStats(const GfxDeviceStats& from) {
    m_StateChanges = from.m_StateChanges;
    m_Draws = from.m_Draws;
    std::memcpy(m_Extra, from.m_Extra, sizeof(m_Extra));
    m_Client = from.m_Client;
    m_ClientFrameTime = from.m_ClientFrameTime;
}
