// The rendering side of the application controller: the display-link interval, the tick and
// the frame, and the GL context scope used around all GL work of the shell.
#pragma once
#include <cstdint>
#include <functional>

struct OrvexGLContext;
class GfxDeviceStats;

// Clamps the engine's target frame rate for the display link: 0 or less is 30, above 60 is 60.
int ShellTargetFrameRate(int targetFrameRate);

// Refreshes per tick when the display link is created for the given engine target.
int DisplayLinkIntervalAtCreation(int targetFrameRate);
// Refreshes per tick after scripts change the target frame rate.
int DisplayLinkIntervalOnChange(int targetFrameRate);
// The display ticks from the one being run to the display link's next call: what the frame
// being run stands for, a new interval included.
int DisplayTicksToNextFrame();

// Makes `context` current for its lifetime when it is not already, and restores the previous
// context afterwards.
class OrvexContextScope {
public:
    explicit OrvexContextScope(OrvexGLContext* context);
    ~OrvexContextScope();
    OrvexContextScope(const OrvexContextScope&) = delete;
    OrvexContextScope& operator=(const OrvexContextScope&) = delete;

private:
    OrvexGLContext* m_Previous;
    OrvexGLContext* m_Context;
};

// The flags of the application controller that the tick reads.
struct ShellRenderingState {
    bool paused = false;             // the application is inactive
    bool inSurfaceRecreate = false;
    bool playerPaused = false;       // the player is paused by other means
};

// Before a frame: turns the main view to the orientation the engine requests (unless it asks
// for auto-rotation) and rebuilds the main surface when its size or settings changed.
void OrvexPrepareMainFrame();

// What one tick runs, in order; empty steps are skipped. The engine fills these in.
struct ShellFrameSteps {
    std::function<void()> prepareFrame = &OrvexPrepareMainFrame;
    std::function<void()> updateInput;
    std::function<void()> playerLoop;
    std::function<void()> presentOtherDisplays;
    std::function<void()> bindMainSurface;
};

// The display-link tick: nothing while paused; otherwise the frame (the main surface bound and
// prepared, then input and player loop only when the player is not paused), the other
// displays, then the main surface re-bound.
void ShellDisplayLinkTick(const ShellRenderingState& state, const ShellFrameSteps& steps);

// Whether the present callback shows the frame: not while the state says so, nor during a
// frame of OrvexRenderUnpresentedFrame.
bool ShellShouldPresent(const ShellRenderingState& state);

// One player loop whose present is dropped (after a surface rebuild): the in-surface-recreate
// flag is held around it.
void OrvexRenderUnpresentedFrame();

// What the graphics device hands to the present callback: the player's timing, then the
// device's draw counters of the frame. The shell passes it on without reading it.
struct OrvexFrameStats {
    double timeSinceStartup = 0;
    float clientFrameTime = 0;
    int drawCalls = 0, triangles = 0, vertices = 0, batches = 0;
    int64_t drawTime = 0;
};

// The engine's ways back into the shell: present the main display (dropped while the shell's
// state says so), and a new target frame rate for the display link; both reach the application
// controller and do nothing without one.
void OrvexNotifyPresent(const OrvexFrameStats* stats);
void OrvexNotifyFramerateChange(int targetFrameRate);
// Called by the graphics devices' present: fills the record and presents.
void ShellReportFrameStats(GfxDeviceStats& deviceStats);
