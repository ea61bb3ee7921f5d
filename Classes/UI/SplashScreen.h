// The launch image shown full screen between launch and the first engine frame, and the
// controller that keeps it upright.
#pragma once
#include <string>

#include "Classes/UI/ViewController.h"

struct DeviceView;
struct DeviceWindow;

// What picks the launch image: the device's idiom, main screen and OS, and the bundle's
// supported orientations.
struct LaunchImageContext {
    bool phoneIdiom = true;
    float screenWidth = 320, screenHeight = 480;  // main screen bounds, points
    float scale = 1;
    bool os7 = false;                             // OS 7.0 or later
    bool orientationAware = false;
    bool portrait = false, portraitUpsideDown = false, landscapeRight = false, landscapeLeft = false;
};

// "LaunchImage" followed by the OS, orientation, height, scale and idiom parts.
std::string LaunchImageName(const LaunchImageContext& context, int orientation);

class SplashScreen {
public:
    SplashScreen(DeviceWindow* window, float width, float height, float scale);
    static SplashScreen* Instance();

    // Releases the shown image.
    void UnloadImage() { m_ImagePath.clear(); }
    // Picks the launch image for the orientation and shows it from the bundle; a missing
    // file leaves the view empty.
    void UpdateOrientation(int orientation);

    DeviceView* View() const { return m_View; }
    const std::string& ImagePath() const { return m_ImagePath; }

private:
    DeviceView* m_View;
    std::string m_ImagePath;  // empty: no image
};

class SplashScreenController : public ViewController {
public:
    explicit SplashScreenController(DeviceWindow* window);
    static SplashScreenController* Instance();
    static ViewControllerClass& Class();

    // Builds the splash view in the window, full screen, in front, as the window's root.
    void Create(DeviceWindow* window);
    void WillRotateToInterfaceOrientation(int orientation, double duration) override;
    void DidRotateFromInterfaceOrientation(int fromOrientation) override;

    const LaunchImageContext& Context() const { return m_Context; }

private:
    LaunchImageContext m_Context;
};

void OrvexShowSplashScreen(DeviceWindow* window);
void OrvexHideSplashScreen();
