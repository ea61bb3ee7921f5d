/*
 * Logs when the loading screen announces a finished load, along with its loading flag at that
 * moment. The subscription lasts while the component is enabled: OnEnable adds the handler and
 * OnDisable takes it off again.
 */
#include "Managed/SampleScripts/SampleLoadedListener.h"

#include <string>

#include "Managed/Game/LoadingScreen.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using Game::LoadingScreen;

void SampleLoadedListener::OnEnable() {
    using namespace ORVEX_FILE_ID;
    print(ScriptString::FromUtf8("SampleLoadedListener: " + ToUtf8(get_name()) + " enabled, loading: " +
                                 YesNo(LoadingScreen::IsLoading)));
    // The handler is named by text, so renaming OnLoaded means changing the string here, the one
    // in OnDisable and the registration below.
    LoadingScreen::add_Loaded(BindDelegate<System::Action<>>(this, "OnLoaded"));
}

void SampleLoadedListener::OnDisable() {
    // This is a new delegate object, not the one that was added; the removal relies on delegates
    // being equal when target and method match.
    LoadingScreen::remove_Loaded(BindDelegate<System::Action<>>(this, "OnLoaded"));
}

void SampleLoadedListener::OnLoaded() {
    using namespace ORVEX_FILE_ID;
    print(ScriptString::FromUtf8("SampleLoadedListener: " + ToUtf8(get_name()) + " heard the scene loaded, loading: " +
                                 YesNo(LoadingScreen::IsLoading)));
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleLoadedListener, SampleScripts::kSampleScriptsImage, "", "SampleLoadedListener") {
    c.method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnLoaded));
}
