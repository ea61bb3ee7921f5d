/*
 * Draws the frame around a sample and keeps its help window's open state in `showHelp`. The styles
 * are built at Start when a skin can be found, otherwise in the first OnGUI. Each GUI event sets
 * the skin, makes sure of the styles and applies the virtual scale before it draws anything,
 * because all the rectangles are in virtual units. The static scaling step is shared with the menu
 * and the mode button.
 */
#include "Managed/Game/Demos/SampleScreenUI.h"

#include "Managed/Game/Demos/GestureSampleNames.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/GUIStyleState.h"
#include "Managed/OrvexEngine/GUIUtility.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/TextAnchor.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIStyle;
using OrvexEngine::TextAnchor;

constexpr int32_t kHelpPadding = 5;
constexpr float kHelpTopSpace = 25;
constexpr float kCloseButtonHeight = 40;

ScriptRef<GUIStyle> LabelCopy(const ScriptRef<OrvexEngine::GUISkin>& skin, TextAnchor alignment) {
    // A new style is built from the skin's label, so that the alignment set here does not change
    // the skin's own labels.
    ScriptRef<GUIStyle> style = New<GUIStyle>(skin->get_label());
    style->set_alignment(int32_t(alignment));
    return style;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::GUI;
using OrvexEngine::GUIAutoLayout;
using OrvexEngine::Rect;

void SampleScreenUI::ctor() {
    statusText = System::String::get_Empty();
    helpText = System::String::get_Empty();
    titleColor = OrvexEngine::Color::get_white();
    // The bar runs from -4 to 52, so its top edge lies off screen and the buttons and title, from
    // 2 to 48, fit inside it.
    headerRect = Rect(0, -4, 600, 56);
    backButtonRect = Rect(5, 2, 80, 46);
    titleRect = Rect(100, 2, 400, 46);
    helpButtonRect = Rect(515, 2, 80, 46);
    statusTextRect = Rect(30, 336, 540, 60);
    helpRect = Rect(50, 60, 500, 300);
    showStatusText = true;
    showHelpButton = true;
}

void SampleScreenUI::BuildStyles(const ScriptRef<OrvexEngine::GUISkin>& from) {
    using namespace ORVEX_FILE_ID;
    titleStyle = LabelCopy(from, TextAnchor::MiddleCenter);
    // The colour is taken over at this point, so a later change of titleColor shows only after
    // BuildStyles runs again.
    titleStyle->get_normal()->set_textColor(titleColor);
    statusStyle = LabelCopy(from, TextAnchor::LowerCenter);
    helpStyle = LabelCopy(from, TextAnchor::UpperLeft);
    helpStyle->get_padding()->set_left(kHelpPadding);
    helpStyle->get_padding()->set_right(kHelpPadding);
}

// The axes scale separately: on a 1200 x 600 screen the factors are 2 and 1.5, and an 80 x 46
// button covers 160 x 69 pixels. The matrix is set outright, not multiplied onto the current one,
// so calling this twice in one event does not scale twice.
void SampleScreenUI::ApplyVirtualScreen() {
    const float x = float(OrvexEngine::Screen::get_width()) / virtualWidth;
    const float y = float(OrvexEngine::Screen::get_height()) / virtualHeight;
    GUI::set_matrix(OrvexEngine::Matrix4x4::Scale(OrvexEngine::Vector3(x, y, 1)));
}

void SampleScreenUI::Start() {
    ScriptRef<OrvexEngine::GUISkin> from = Object::op_Implicit(skin) ? skin : as_cast<OrvexEngine::GUISkin>(OrvexEngine::GUIUtility::GetDefaultSkin());
    // With no skin to copy from, the styles stay unset and OnGUI builds them.
    if (from) BuildStyles(from);
}

void SampleScreenUI::OnGUI() {
    using namespace ORVEX_FILE_ID;
    ORVEX_FRAME();
    if (Object::op_Implicit(skin)) GUI::set_skin(skin);
    // titleStyle stands for all three styles, as BuildStyles makes them together. This comes after
    // set_skin so that a skin of the component's own is the one copied.
    if (!titleStyle) BuildStyles(GUI::get_skin());
    ApplyVirtualScreen();
    GUI::Box(headerRect, System::String::get_Empty());
    if (GUI::Button(backButtonRect, "Back"_s)) OrvexEngine::Application::LoadLevelAsync(ScriptString::FromUtf8(GestureSampleNames::kMenuScene));
    GUI::Label(titleRect, System::String::Concat("Sample: "_s, get_gameObject()->get_name()), titleStyle);
    if (showStatusText) GUI::Label(statusTextRect, statusText, statusStyle);
    // The button call comes last because it also draws the button: when an earlier test fails,
    // none appears. A press opens the window in this same event, since the next line reads the new
    // flag.
    if (!System::String::IsNullOrEmpty(helpText) && showHelpButton && !showHelp && GUI::Button(helpButtonRect, "Help"_s)) showHelp = true;
    if (!showHelp) return;
    // The window reaches from 60 down to 360 and the status line starts at 336, so the window is
    // drawn later to lie over it.
    GUI::Box(helpRect, "Help"_s);
    GUIAutoLayout::BeginArea(helpRect);
    GUIAutoLayout::BeginVertical(nullptr);
    // The layout area covers the same rectangle as the box, so this space keeps the text below the
    // box's caption.
    GUIAutoLayout::Space(kHelpTopSpace);
    GUIAutoLayout::Label(helpText, helpStyle, nullptr);
    GUIAutoLayout::FlexibleSpace();
    auto close = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    close->Set(0, GUIAutoLayout::FixedHeight(kCloseButtonHeight));
    // A press only clears the flag; the groups must still be closed, and the window is gone from
    // the next event on.
    if (GUIAutoLayout::Button("Close"_s, close)) showHelp = false;
    GUIAutoLayout::EndVertical();
    GUIAutoLayout::EndArea();
}

}  // namespace Game

ORVEX_REGISTER(Game::SampleScreenUI, Game::kGameImage, "", "SampleScreenUI") {
    c.field(ORVEX_FIELD(Public, virtualWidth)).field(ORVEX_FIELD(Public, virtualHeight))
     .field(ORVEX_FIELD(Public, skin)).field(ORVEX_FIELD(Public, titleStyle)).field(ORVEX_FIELD(Public, statusStyle))
     .field(ORVEX_FIELD(Public, helpStyle)).field(ORVEX_FIELD(Public, statusText)).field(ORVEX_FIELD(Public, helpText))
     .field(ORVEX_FIELD(Public, titleColor)).field(ORVEX_FIELD(Public, headerRect)).field(ORVEX_FIELD(Public, backButtonRect))
     .field(ORVEX_FIELD(Public, titleRect)).field(ORVEX_FIELD(Public, helpButtonRect)).field(ORVEX_FIELD(Public, statusTextRect))
     .field(ORVEX_FIELD(Public, helpRect)).field(ORVEX_FIELD(Public, showStatusText)).field(ORVEX_FIELD(Public, showHelpButton))
     .field(ORVEX_FIELD(Public, showHelp))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_StatusText)).method(ORVEX_METHOD(Public, set_StatusText), {"value"})
     .method(ORVEX_METHOD(Public, BuildStyles), {"from"}).method(ORVEX_STATIC_METHOD(Public, ApplyVirtualScreen))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnGUI));
}
