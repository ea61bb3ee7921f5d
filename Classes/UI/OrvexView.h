// The main GL view: keeps the surface size and content orientation, feeds the screen state and
// rebuilds the main display's surface when its size or the wanted settings change.
#pragma once
#include "Classes/ShellTouches.h"
#include "Platform/Device/DeviceModel.h"

extern const char* const kOrvexViewWillRotate;
extern const char* const kOrvexViewDidRotate;

// A view whose layer is a GL layer (the connection's).
class GLView {
public:
    GLView(DeviceWindow* window, const DeviceRect& frame, float scale);
    virtual ~GLView() = default;
    GLView(const GLView&) = delete;
    GLView& operator=(const GLView&) = delete;

    DeviceView* View() const { return m_View; }

private:
    DeviceView* m_View;
};

class OrvexView : public GLView {
public:
    OrvexView(DeviceWindow* window, const DeviceRect& frame, float scale);
    // The main screen's bounds and scale.
    static OrvexView* InitFromMainScreen(DeviceWindow* window);

    void OnUpdateSurfaceSize(float width, float height);
    // After a change of bounds: marks the surface for rebuilding when the size changed.
    void LayoutSubviews();
    void WillRotateTo(int orientation);
    void DidRotate();
    int ContentOrientation() const { return m_CurOrientation; }
    void RecreateGLESSurfaceIfNeeded();
    void RecreateGLESSurface();

    // The platform's touch handlers: the changed touches and the event they came with.
    void TouchesBegan(const ShellTouchSet& touches, const ShellTouchEvent& event);
    void TouchesEnded(const ShellTouchSet& touches, const ShellTouchEvent& event);
    void TouchesCancelled(const ShellTouchSet& touches, const ShellTouchEvent& event);
    void TouchesMoved(const ShellTouchSet& touches, const ShellTouchEvent& event);

    float SurfaceWidth() const { return m_SurfaceSize[0]; }
    float SurfaceHeight() const { return m_SurfaceSize[1]; }
    bool NeedsRecreate() const { return m_RecreateView; }

private:
    float m_SurfaceSize[2] = {0, 0};
    int m_CurOrientation = 1;
    bool m_RecreateView = false;
};
