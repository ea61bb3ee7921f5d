/*
 * Supplies default texts in the constructor and passes the status text to the base class once the
 * scene starts.
 */
#include "Managed/Game/Demos/ConfigurableTextSample.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ConfigurableTextSample::ctor() {
    helpTextValue = "Follow the instructions on the screen."_s;
    statusTextValue = System::String::get_Empty();
}

// The base class starts first, so that the status set here comes after whatever its own start
// does.
void ConfigurableTextSample::Start() {
    GestureSampleBase::Start();
    SetStatus(statusTextValue);
}

}  // namespace Game

ORVEX_REGISTER(Game::ConfigurableTextSample, Game::kGameImage, "", "ConfigurableTextSample") {
    c.field(ORVEX_FIELD(Public, helpTextValue)).field(ORVEX_FIELD(Public, statusTextValue))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Public, GetHelpText));
}
