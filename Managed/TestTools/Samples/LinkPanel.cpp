/*
 * Draws a line of text and, below it, a row with a caption and a button that opens a web page.
 */
#include "Managed/TestTools/Samples/LinkPanel.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace TestTools::Samples {

void LinkPanel::OnGUI() {
    using OrvexEngine::GUIAutoLayout;
    GUIAutoLayout::Label("The test tools' sample scenes"_s, nullptr);
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::Label("More about them:"_s, nullptr);
    // One constant is both the button's text and its target, so what the user reads is what opens.
    // The call is made only in the pass where the button reports a click.
    if (GUIAutoLayout::Button(ScriptString::FromUtf8(kAddress), nullptr)) OrvexEngine::Application::OpenURL(ScriptString::FromUtf8(kAddress));
    GUIAutoLayout::EndHorizontal();
}

}  // namespace TestTools::Samples

ORVEX_REGISTER(TestTools::Samples::LinkPanel, TestTools::kTestToolsImage, "", "LinkPanel") { c.method(ORVEX_METHOD(Public, OnGUI)); }
