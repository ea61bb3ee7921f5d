// A clear view over the window that ends the playing movie when a touch on it ends.
#pragma once

class MoviePlayerContext;
struct DeviceView;
struct DeviceWindow;

class CancelMovieView {
public:
    // Over the whole window, in front; records when the movie started.
    CancelMovieView(DeviceWindow* window, MoviePlayerContext* context);
    ~CancelMovieView();
    CancelMovieView(const CancelMovieView&) = delete;
    CancelMovieView& operator=(const CancelMovieView&) = delete;

    // Leaves the window, then stops the movie.
    void TouchesEnded();
    DeviceView* View() const { return m_View; }
    float StartTime() const { return m_StartTime; }

private:
    DeviceWindow* m_Window;
    DeviceView* m_View;
    MoviePlayerContext* moviePlayerContext;
    float m_StartTime;
};
