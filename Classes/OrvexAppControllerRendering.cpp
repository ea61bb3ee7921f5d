#include "Classes/OrvexAppControllerRendering.h"

#include "Platform/GL/GLContext.h"

int ShellTargetFrameRate(int targetFrameRate) {
    if (targetFrameRate <= 0) return 30;
    return targetFrameRate > 60 ? 60 : targetFrameRate;
}

int DisplayLinkIntervalAtCreation(int targetFrameRate) {
    const int interval = static_cast<int>(60.0 / ShellTargetFrameRate(targetFrameRate));
    // The clamp above keeps this at 1 or more.
    return interval < 1 ? 1 : interval;
}

int DisplayLinkIntervalOnChange(int targetFrameRate) {
    if (targetFrameRate < 1) return 1;
    const int interval = static_cast<int>(60.0f / static_cast<float>(targetFrameRate));
    return interval < 1 ? 1 : interval;
}

OrvexContextScope::OrvexContextScope(OrvexGLContext* context) : m_Previous(OrvexGetCurrentContext()), m_Context(context) {
    if (m_Context != m_Previous) OrvexMakeContextCurrent(m_Context);
}

OrvexContextScope::~OrvexContextScope() {
    if (m_Previous != m_Context) OrvexMakeContextCurrent(m_Previous);
}

void ShellDisplayLinkTick(const ShellRenderingState& state, const ShellFrameSteps& steps) {
    if (state.paused) return;
    if (steps.bindMainSurface) steps.bindMainSurface();
    if (!state.playerPaused) {
        if (steps.updateInput) steps.updateInput();
        if (steps.playerLoop) steps.playerLoop();
    }
    if (steps.presentOtherDisplays) steps.presentOtherDisplays();
    if (steps.bindMainSurface) steps.bindMainSurface();
}

bool ShellShouldPresent(const ShellRenderingState& state) { return !state.inSurfaceRecreate && !state.paused; }
