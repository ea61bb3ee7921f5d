/*
 * Lays a fully transparent view over a window and, when a touch on it ends, takes the view out
 * before telling the movie's context to stop.
 */
#include "Classes/CancelMovieView.h"

#include "Classes/MoviePlayerContext.h"
#include "Classes/PlatformQueries.h"
#include "Platform/Device/HeadlessDevice.h"

CancelMovieView::CancelMovieView(DeviceWindow* window, MoviePlayerContext* context)
    : m_Window(window), m_View(window->CreateView("CancelMovieView", window->frame, nullptr)), moviePlayerContext(context),
      m_StartTime(static_cast<float>(GetTimeSinceStartup())) {
    for (float& channel : m_View->backgroundColor) channel = 0;
    m_Window->AddSubview(nullptr, m_View);
}

CancelMovieView::~CancelMovieView() {
    // The window is used only while the device model still has it, since it may go first.
    if (GetDevice().Model().HasWindow(m_Window)) m_Window->DestroyView(m_View);
}

void CancelMovieView::TouchesEnded() {
    m_Window->RemoveFromSuperview(m_View);
    // Stopping lets this view go: nothing of it is touched after.
    moviePlayerContext->stop();
}
