/*
 * Supplies one fixed sentence through the virtual GetHelpText, which the base class calls from
 * Start to fill the frame.
 */
#include "Managed/Game/Demos/HelpTextSample.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<ScriptString> HelpTextSample::GetHelpText() { return "Touch the objects in the scene to see what they do."_s; }

}  // namespace Game

ORVEX_REGISTER(Game::HelpTextSample, Game::kGameImage, "", "HelpTextSample") { c.method(ORVEX_METHOD(Public, GetHelpText)); }
