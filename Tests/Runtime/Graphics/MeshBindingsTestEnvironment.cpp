// The script runtime with the engine assembly over the test device, for the internal calls of the
// mesh components, render textures, the screen and the matrix stacks.
#include <gtest/gtest.h>

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Tests/Runtime/Mono/ScriptManagerListener.h"

namespace { namespace ORVEX_FILE_ID {

// After the device's environment, before it goes.
const bool s_Listening = OrvexTest::ListenForScriptManager(kEngineImage, "OrvexEngine.dll", {"OrvexEngine.dll"});

}}  // namespace ::ORVEX_FILE_ID
