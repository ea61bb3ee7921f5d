// The rendering side of the application controller: the display-link interval, the tick and
// the frame, and the GL context scope used around all GL work of the shell.
#pragma once
#include <functional>

struct OrvexGLContext;

// Clamps the engine's target frame rate for the display link: 0 or less is 30, above 60 is 60.
int ShellTargetFrameRate(int targetFrameRate);

// Refreshes per tick when the display link is created for the given engine target.
int DisplayLinkIntervalAtCreation(int targetFrameRate);
// Refreshes per tick after scripts change the target frame rate.
int DisplayLinkIntervalOnChange(int targetFrameRate);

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

// What one tick runs, in order; empty steps are skipped. The engine fills these in.
struct ShellFrameSteps {
    std::function<void()> updateInput;
    std::function<void()> playerLoop;
    std::function<void()> presentOtherDisplays;
    std::function<void()> bindMainSurface;
};

// The display-link tick: nothing while paused; otherwise the frame (input and player loop
// only when the player is not paused), the other displays, then the main surface re-bound.
void ShellDisplayLinkTick(const ShellRenderingState& state, const ShellFrameSteps& steps);

// Whether the present callback shows the frame.
bool ShellShouldPresent(const ShellRenderingState& state);
