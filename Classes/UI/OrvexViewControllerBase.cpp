/*
 * Connects the platform's controller callbacks to the main view, the keyboard and registered
 * listeners. Rotation callbacks work as a pair: the first announces the turn, the second lays out
 * the view, lets it rebuild its surface and ends the keyboard's part. Appearance callbacks become
 * notifications, which reach a listener through observers whose tokens are kept until it is
 * unregistered.
 */
#include "Classes/UI/OrvexViewControllerBase.h"

#include <map>
#include <vector>

#include "Classes/Orvex/ShellGraphicsSettings.h"
#include "Classes/UI/OrvexAppControllerViewHandling.h"
#include "Classes/UI/Keyboard.h"
#include "Classes/UI/Orientation.h"
#include "Classes/UI/OrvexView.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/Device/NotificationCenter.h"

const char* const kOrvexMainViewDidDisappear = "kOrvexMainViewDidDisappear";
const char* const kOrvexMainViewWillDisappear = "kOrvexMainViewWillDisappear";
const char* const kOrvexMainViewDidAppear = "kOrvexMainViewDidAppear";
const char* const kOrvexMainViewWillAppear = "kOrvexMainViewWillAppear";

namespace { namespace ORVEX_FILE_ID {

std::map<MainViewControllerListener*, std::vector<uint64_t>>& ListenerTokens() {
    static std::map<MainViewControllerListener*, std::vector<uint64_t>> tokens;
    return tokens;
}

// The object sent is the hierarchy's root controller, whichever controller got the callback, and
// it is null when the hierarchy is empty.
void PostWithRootController(const char* name) { GetNotificationCenter().Post(name, GetOrvexViewHierarchy().rootController.get()); }

}}  // namespace ::ORVEX_FILE_ID

void OrvexViewControllerBase::WillRotateToInterfaceOrientation(int orientation, double) {
    // Whether the turn is animated depends on the setting; DidRotateFromInterfaceOrientation
    // always switches animations back on.
    GetDevice().Model().viewAnimationsEnabled = ShellUseAnimatedAutorotation();
    if (m_OrvexView) m_OrvexView->WillRotateTo(EngineOrientationFromInterface(orientation));
    KeyboardDelegate::StartReorientation();
}

void OrvexViewControllerBase::DidRotateFromInterfaceOrientation(int) {
    // The layout has to precede DidRotate, because it raises the flag that DidRotate checks. It is
    // skipped when this controller shows some other view.
    if (m_OrvexView && Record() && Record()->view == m_OrvexView->View()) m_OrvexView->LayoutSubviews();
    if (m_OrvexView) m_OrvexView->DidRotate();
    GetDevice().Model().viewAnimationsEnabled = true;
    KeyboardDelegate::FinishReorientation();
}

void OrvexViewControllerBase::ViewDidDisappear(bool) { ORVEX_FILE_ID::PostWithRootController(kOrvexMainViewDidDisappear); }
void OrvexViewControllerBase::ViewWillDisappear(bool) { ORVEX_FILE_ID::PostWithRootController(kOrvexMainViewWillDisappear); }
void OrvexViewControllerBase::ViewDidAppear(bool) { ORVEX_FILE_ID::PostWithRootController(kOrvexMainViewDidAppear); }
void OrvexViewControllerBase::ViewWillAppear(bool) { ORVEX_FILE_ID::PostWithRootController(kOrvexMainViewWillAppear); }

OrvexDefaultViewController::OrvexDefaultViewController(DeviceViewController* record) : OrvexViewControllerBase(Class(), record) {}

ViewControllerClass& OrvexDefaultViewController::Class() {
    // One shared object, so methods that CreateViewHierarchy adds to the class apply to the
    // controllers constructed with it.
    static ViewControllerClass cls{"OrvexDefaultViewController"};
    return cls;
}

void OrvexRegisterMainViewControllerListener(MainViewControllerListener* listener) {
    if (!listener) return;
    struct Entry {
        uint32_t method;
        const char* name;
        void (MainViewControllerListener::*call)(const void*);
    };
    static const Entry kEntries[] = {
        {kListenViewDidDisappear, kOrvexMainViewDidDisappear, &MainViewControllerListener::ViewDidDisappear},
        {kListenViewWillDisappear, kOrvexMainViewWillDisappear, &MainViewControllerListener::ViewWillDisappear},
        {kListenViewDidAppear, kOrvexMainViewDidAppear, &MainViewControllerListener::ViewDidAppear},
        {kListenViewWillAppear, kOrvexMainViewWillAppear, &MainViewControllerListener::ViewWillAppear},
    };
    // Registering a listener twice adds to the same list: each event then arrives twice, and one
    // unregister call removes both sets.
    std::vector<uint64_t>& tokens = ORVEX_FILE_ID::ListenerTokens()[listener];
    const uint32_t methods = listener->ImplementedListenerMethods();
    for (const Entry& entry : kEntries) {
        // A mask of 5 has bits 1 and 4 set, so only ViewDidDisappear and ViewDidAppear get an
        // observer, and two tokens are stored.
        if ((methods & entry.method) == 0) continue;
        auto call = entry.call;
        // The observer holds the plain listener pointer, so a listener must be unregistered before
        // it is destroyed.
        tokens.push_back(GetNotificationCenter().AddObserver(entry.name, [listener, call](const std::string&, const void* object) {
            (listener->*call)(object);
        }));
    }
}

void OrvexUnregisterMainViewControllerListener(MainViewControllerListener* listener) {
    auto& all = ORVEX_FILE_ID::ListenerTokens();
    auto it = all.find(listener);
    // A null or unknown listener ends here.
    if (it == all.end()) return;
    for (uint64_t token : it->second) GetNotificationCenter().RemoveObserver(token);
    all.erase(it);
}
