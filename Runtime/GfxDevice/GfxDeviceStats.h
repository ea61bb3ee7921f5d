// Per-frame counters of the device: state changes, draws, batching, screen memory, frame time.
#pragma once
#include <cstdint>

// The default member values double as the reset state: ResetFrameStats assigns fresh structs to
// the state, draw and client counters. The memory figures are left out, as they change through
// SetScreenParams.
class GfxDeviceStats {
public:
    struct StateStats {
        int renderTexture = 0, vboUploads = 0, vboUploadBytes = 0, ibUploads = 0, ibUploadBytes = 0;
    };
    struct DrawStats {
        int calls = 0, tris = 0, trisSent = 0, verts = 0;
        int batches = 0, calledBatches = 0, batchedTris = 0, batchedVerts = 0;
        int64_t drawTime = 0, batchTime = 0;
    };
    struct ClientStats {
        int shadowCasters = 0, usedTextureCount = 0, usedTextureBytes = 0, renderTextureCount = 0,
            renderTextureBytes = 0;
    };
    struct MemoryStats {
        // The BPP fields count bytes, not bits, since screenBytes multiplies them straight by the
        // pixel count.
        int screenWidth = 0, screenHeight = 0, screenFrontBPP = 0, screenBPP = 0, screenZBPP = 0,
            screenAA = 0, screenBytes = 0;
    };

    GfxDeviceStats();
    virtual ~GfxDeviceStats() = default;

    virtual void SetScreenParams(int width, int height, int backBPP, int frontBPP, int depthBPP, int antiAlias);

    void ResetFrameStats();
    void BeginFrameStats();
    void EndFrameStats();
    void CopyDrawStats(const GfxDeviceStats& from);  // counters and time, not screen memory

    // The counters are handed out by reference so that callers add to them in place; the memory
    // figures are read-only.
    StateStats& GetStateChanges() { return m_StateChanges; }
    DrawStats& GetDrawStats() { return m_Draws; }
    ClientStats& GetClientStats() { return m_Client; }
    const MemoryStats& GetMemoryStats() const { return m_Memory; }
    float GetClientFrameTime() const { return m_ClientFrameTime; }

private:
    StateStats m_StateChanges;
    DrawStats m_Draws;
    // CopyDrawStats copies this as raw bytes.
    uint8_t m_Extra[8] = {};
    ClientStats m_Client;
    MemoryStats m_Memory;
    // Seconds on the steady clock, meaningful only as a difference from a later reading.
    double m_ClientFrameStart = 0.0;
    float m_ClientFrameTime = 0.0f;
    bool m_FrameTimerRunning = false;
};
