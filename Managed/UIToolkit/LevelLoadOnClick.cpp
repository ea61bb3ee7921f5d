/*
 * A click passes levelName to the engine's asynchronous load, while a null or empty name makes the
 * click do nothing, so the component can stand without a level.
 */
#include "Managed/UIToolkit/LevelLoadOnClick.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void UIToolkit::LevelLoadOnClick::OnClick() {
    if (!System::String::IsNullOrEmpty(levelName)) OrvexEngine::Application::LoadLevelAsync(levelName);
}

ORVEX_REGISTER(UIToolkit::LevelLoadOnClick, UIToolkit::kUIToolkitImage, "", "LevelLoadOnClick") {
    c.field(ORVEX_FIELD(Public, levelName)).ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, OnClick));
}
