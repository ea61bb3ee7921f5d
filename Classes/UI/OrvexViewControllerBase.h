// The shell's view controller base: forwards rotations to the main view and posts the main
// view's appearance notifications, which listeners can observe.
#pragma once
#include <cstdint>

#include "Classes/UI/ViewController.h"

class OrvexView;

extern const char* const kOrvexMainViewDidDisappear;
extern const char* const kOrvexMainViewWillDisappear;
extern const char* const kOrvexMainViewDidAppear;
extern const char* const kOrvexMainViewWillAppear;

class OrvexViewControllerBase : public ViewController {
public:
    using ViewController::ViewController;

    void AssignOrvexView(OrvexView* view) { m_OrvexView = view; }
    OrvexView* AssignedOrvexView() const { return m_OrvexView; }

    void WillRotateToInterfaceOrientation(int orientation, double duration) override;
    void DidRotateFromInterfaceOrientation(int fromOrientation) override;
    void ViewDidDisappear(bool animated) override;
    void ViewWillDisappear(bool animated) override;
    void ViewDidAppear(bool animated) override;
    void ViewWillAppear(bool animated) override;

private:
    OrvexView* m_OrvexView = nullptr;
};

// The default root view controller: the base with the methods added to its class.
class OrvexDefaultViewController : public OrvexViewControllerBase {
public:
    explicit OrvexDefaultViewController(DeviceViewController* record);
    static ViewControllerClass& Class();
};

// Optional methods of a listener; each receives the notification's object.
enum MainViewControllerListenerMethod : uint32_t {
    kListenViewDidDisappear = 1u << 0,
    kListenViewWillDisappear = 1u << 1,
    kListenViewDidAppear = 1u << 2,
    kListenViewWillAppear = 1u << 3,
};

class MainViewControllerListener {
public:
    virtual ~MainViewControllerListener() = default;
    virtual uint32_t ImplementedListenerMethods() const = 0;
    virtual void ViewDidDisappear(const void* object) { (void)object; }
    virtual void ViewWillDisappear(const void* object) { (void)object; }
    virtual void ViewDidAppear(const void* object) { (void)object; }
    virtual void ViewWillAppear(const void* object) { (void)object; }
};

// Observes each of the four notifications whose method the listener implements.
void OrvexRegisterMainViewControllerListener(MainViewControllerListener* listener);
void OrvexUnregisterMainViewControllerListener(MainViewControllerListener* listener);
