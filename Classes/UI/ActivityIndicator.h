// The spinning indicator shown over the splash screen while the engine starts.
#pragma once

struct DeviceView;
struct DeviceWindow;

class ActivityIndicator {
public:
    ActivityIndicator(DeviceWindow* window, int style, float scale);
    static ActivityIndicator* Instance();

    // Keeps the view as parent, adds itself to it and starts animating.
    void Show(DeviceView* parent);
    // Centres itself in the parent.
    void LayoutSubviews();
    void StopAnimating() { m_Animating = false; }

    DeviceView* View() const { return m_View; }
    DeviceView* Parent() const { return m_Parent; }
    int Style() const { return m_Style; }
    bool Animating() const { return m_Animating; }
    float CenterX() const { return m_Center[0]; }
    float CenterY() const { return m_Center[1]; }

private:
    DeviceWindow* m_Window;
    DeviceView* m_View;
    DeviceView* m_Parent = nullptr;
    int m_Style;
    bool m_Animating = false;
    float m_Center[2] = {0, 0};
};

// Creates and shows the indicator on the view, unless one exists or the style is negative.
void OrvexShowActivityIndicator(DeviceView* view, int style);
void OrvexHideActivityIndicator();
