/*
 * Registers the update entry with the script runtime as a class nested in UpdateManager, exposing
 * its four fields and its constructor as public.
 */
#include "Managed/UIToolkit/UpdateManagerUpdateEntry.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UpdateManager::UpdateEntry, UIToolkit::kUIToolkitImage, "", "UpdateEntry") {
    c.nestedIn<UIToolkit::UpdateManager>()
     .field(ORVEX_FIELD(Public, index)).field(ORVEX_FIELD(Public, func)).field(ORVEX_FIELD(Public, mb))
     .field(ORVEX_FIELD(Public, isMonoBehaviour))
     .ctor(ORVEX_METHOD(Public, ctor));
}
