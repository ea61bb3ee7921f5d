// View controllers: the platform's view controller (a record in the device model, the methods
// its class answers, the rotation and appearance calls the platform makes) and the methods
// that the shell adds to controller classes at run time.
#pragma once
#include <cstdint>

struct DeviceViewController;
class ViewController;

// The optional methods of a controller class; a null entry is a method the class does not
// answer, so the platform's default applies.
struct ViewControllerClass {
    const char* name = "";
    uint32_t (*supportedInterfaceOrientations)(const ViewController&) = nullptr;
    bool (*shouldAutorotate)(const ViewController&) = nullptr;
    bool (*shouldAutorotateToInterfaceOrientation)(const ViewController&, int) = nullptr;
    bool (*prefersStatusBarHidden)(const ViewController&) = nullptr;
    int (*preferredStatusBarStyle)(const ViewController&) = nullptr;
};

class ViewController {
public:
    ViewController(ViewControllerClass& cls, DeviceViewController* record);
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    ViewControllerClass& Class() const { return m_Class; }
    DeviceViewController* Record() const { return m_Record; }
    int InterfaceOrientation() const;

    // The platform's answers, through the class's methods when it has them.
    uint32_t SupportedInterfaceOrientations() const;
    bool ShouldAutorotate() const;
    bool ShouldAutorotateToInterfaceOrientation(int orientation) const;
    bool PrefersStatusBarHidden() const;
    int PreferredStatusBarStyle() const;

    // What the platform calls around a rotation and an appearance.
    virtual void WillRotateToInterfaceOrientation(int orientation, double duration) { (void)orientation; (void)duration; }
    virtual void DidRotateFromInterfaceOrientation(int fromOrientation) { (void)fromOrientation; }
    virtual void ViewWillAppear(bool animated) { (void)animated; }
    virtual void ViewDidAppear(bool animated) { (void)animated; }
    virtual void ViewWillDisappear(bool animated) { (void)animated; }
    virtual void ViewDidDisappear(bool animated) { (void)animated; }

    // The live controller of a device-model record, or null.
    static ViewController* ForRecord(const DeviceViewController* record);

private:
    ViewControllerClass& m_Class;
    DeviceViewController* m_Record;
};

// The platform's rotation: turns the window's root controller (and its view) to the device
// orientation when the controller allows it, with the will/did-rotate calls around it.
void RotateRootControllerToDeviceOrientation();
// The orientation the platform shows a controller in as it becomes the window's root: the
// device's where the controller turns to it, else its own while it supports that, else the first
// it supports. A turn refused before (by the splash) is so taken up, and the first frame is drawn
// in the orientation the game asks for.
int PresentationOrientation(const ViewController& controller);

// The methods the shell adds to controller classes.
void OrvexAddOrientationMethods(ViewControllerClass& cls);
void OrvexAddStatusBarMethods(ViewControllerClass& cls);
void OrvexAddViewControllerMethods(ViewControllerClass& cls);
void OrvexAddAutorotateToMethod(ViewControllerClass& cls, bool (*implementation)(const ViewController&, int));
// Lets the platform re-evaluate the rotation (the screen manager calls it when its allowed
// orientations change).
void OrvexAttemptRotation();
// Forgets the cached status-bar answers (tests).
void ResetStatusBarMethodCache();
