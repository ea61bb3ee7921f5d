/*
 * Registers the component with its one public field, the scene name that SampleMenu reads.
 */
#include "Managed/Game/Demos/SampleMenuEntry.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::SampleMenuEntry, Game::kGameImage, "", "SampleMenuEntry") { c.field(ORVEX_FIELD(Public, sceneName)); }
