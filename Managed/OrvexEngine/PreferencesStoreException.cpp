/*
 * Registers the exception under the names by which PlayerPrefs raises it, with its one-message
 * constructor.
 */
#include "Managed/OrvexEngine/PreferencesStoreException.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::PreferencesStoreException, kEngineImage, "OrvexEngine", "PreferencesStoreException") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"message"});
}
