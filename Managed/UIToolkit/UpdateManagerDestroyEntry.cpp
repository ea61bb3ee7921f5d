/*
 * Registers the destroy entry with the script runtime as a class nested in UpdateManager, with its
 * fields and constructor.
 */
#include "Managed/UIToolkit/UpdateManagerDestroyEntry.h"

#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(UIToolkit::UpdateManager::DestroyEntry, UIToolkit::kUIToolkitImage, "", "DestroyEntry") {
    c.nestedIn<UIToolkit::UpdateManager>()
     .field(ORVEX_FIELD(Public, obj)).field(ORVEX_FIELD(Public, time))
     .ctor(ORVEX_METHOD(Public, ctor));
}
