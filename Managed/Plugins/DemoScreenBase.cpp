/*
 * Lays out a demo screen in the GUI pass, with BeginColumn and EndColumn as a bracket around the
 * screen's own controls, and collects log messages in a text buffer shown in a full-screen window.
 * BeginColumn computes the sizes that EndColumn and the corner buttons read from fields, so it has
 * to come first. consoleVisible, flipped by taps, decides what is seen: while it is set, the
 * columns collapse to empty rectangles and the window is drawn.
 */
#include "Managed/Plugins/DemoScreenBase.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/TextAnchor.h"
#include "Managed/OrvexEngine/TextClasses.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::GUI;
using OrvexEngine::GUIAutoLayout;
using OrvexEngine::Rect;
using OrvexEngine::Screen;

void DemoScreenBase::ctor() {
    toggleStates = New<System::Dictionary<ScriptRef<ScriptString>, bool>>();
    console = New<System::Text::StringBuilder>();
    doubleTapWindow = 0.15f;
}

// One side reaching 960 is enough, so turning the device does not change the answer: 640 x 960 is
// large, 800 x 600 is not.
bool DemoScreenBase::IsLargeScreen() { return largeScreenOverride || Screen::get_width() >= 960 || Screen::get_height() >= 960; }

void DemoScreenBase::UpdateSizes() {
    // A width of 1024 gives 512 - 15 = 497. The columns then cover 10 to 507 and 517 to 1014,
    // which leaves 10 between them and at both edges.
    columnWidth = float(Screen::get_width() / 2 - 15);
    buttonHeight = IsLargeScreen() ? 70.0f : 30.0f;
}

void DemoScreenBase::StyleButtons() {
    ScriptRef<OrvexEngine::GUIStyle> button = GUI::get_skin()->get_button();
    button->set_margin(New<OrvexEngine::RectOffset>(0, 0, 10, 0));
    button->set_stretchWidth(true);
    button->set_fixedHeight(buttonHeight);
    button->set_wordWrap(false);
}

void DemoScreenBase::BeginColumn() {
    ORVEX_FRAME();
    // The sizes go first: StyleButtons reads buttonHeight and the area below reads columnWidth.
    UpdateSizes();
    StyleButtons();
    // Under the console the area is made empty instead of being skipped, so the caller's controls
    // and the matching End calls still pair up.
    GUIAutoLayout::BeginArea(consoleVisible ? Rect(0, 0, 0, 0) : Rect(10, 10, columnWidth, float(Screen::get_height())));
    GUIAutoLayout::BeginVertical(nullptr);
}

void DemoScreenBase::EndColumn(bool hasSecondColumn) {
    ORVEX_FRAME();
    // Closed in the reverse order of BeginColumn, as the vertical group lies inside the area.
    GUIAutoLayout::EndVertical();
    GUIAutoLayout::EndArea();
    const float width = float(Screen::get_width()), height = float(Screen::get_height());
    if (consoleVisible) {
        // The window's body is bound by name, so renaming ConsoleWindow means changing this string
        // too.
        auto window = BindDelegate<GUI::WindowFunction>(this, "ConsoleWindow");
        GUIAutoLayout::Window(1, Rect(0, 0, width, height), window, "Console"_s, nullptr);
    }
    if (!hasSecondColumn) return;
    // This group and area stay open: the caller fills the second column and then calls EndColumn()
    // to close them.
    GUIAutoLayout::BeginArea(consoleVisible ? Rect(0, 0, 0, 0) : Rect(width - columnWidth - 10, 10, columnWidth, height));
    GUIAutoLayout::BeginVertical(nullptr);
}

void DemoScreenBase::EndColumn() { EndColumn(false); }

bool DemoScreenBase::CornerButton(float left, const Str& text, float width) {
    // The top is measured up from the bottom edge: a height of 768 and buttons of 70 give 768 - 70
    // - 10 = 688.
    return GUI::Button(Rect(left, float(Screen::get_height()) - buttonHeight - 10, width, buttonHeight), text);
}

bool DemoScreenBase::BottomRightButton(const Str& text, float width) {
    return CornerButton(float(Screen::get_width()) - width - 10, text, width);
}

bool DemoScreenBase::BottomLeftButton(const Str& text, float width) { return CornerButton(10, text, width); }

bool DemoScreenBase::BottomCenterButton(const Str& text, float width) {
    return CornerButton(float(Screen::get_width()) / 2 - width / 2, text, width);
}

bool DemoScreenBase::ToggleState(const Str& key) {
    bool state = false;
    if (toggleStates->TryGetValue(key, state)) return state;
    // A key seen for the first time is stored as true, so a toggle starts out showing its default
    // text.
    toggleStates->Add(key, true);
    return true;
}

bool DemoScreenBase::ToggleButton(const Str& defaultText, const Str& selectedText) {
    ORVEX_FRAME();
    // The default text doubles as the key, so two toggles with the same default text share one
    // state.
    bool state = ToggleState(defaultText);
    ScriptRef<OrvexEngine::GUIStyle> button = GUI::get_skin()->get_button();
    button->set_fontStyle(int32_t(state ? OrvexEngine::FontStyle::Bold : OrvexEngine::FontStyle::BoldAndItalic));
    GUI::set_contentColor(state ? OrvexEngine::Color::get_yellow() : OrvexEngine::Color::get_red());
    // Caption and colour were chosen before the click is known: on the pass of the click the
    // button still shows the old state while the return value is already the new one.
    if (GUIAutoLayout::Button(state ? defaultText : selectedText, nullptr)) {
        state = !state;
        toggleStates->set_Item(defaultText, state);
    }
    // Font style and content colour are shared GUI state and would otherwise carry over to the
    // controls drawn next.
    button->set_fontStyle(int32_t(OrvexEngine::FontStyle::Normal));
    GUI::set_contentColor(OrvexEngine::Color::get_white());
    return state;
}

bool DemoScreenBase::CheckConsoleToggle() {
    ORVEX_FRAME();
    // Runs on the first pass only. The flag also tells OnDestroy whether there is a hook to take
    // down.
    if (!logHookInstalled) {
        logHookInstalled = true;
        OrvexEngine::Application::SetLogCallback(
            BindDelegate<OrvexEngine::Application::LogMessageHandler>(this, "HandleLog"));
        if (System::String::Contains(OrvexEngine::SystemInfo::get_deviceModel(), "Pad"_s)) largeScreenOverride = true;
    }
    if (!OrvexEngine::Input::GetMouseButtonDown(0)) return false;
    return RegisterTap(OrvexEngine::Time::get_time());
}

bool DemoScreenBase::RegisterTap(float now) {
    // With a first press at 10.00 and a window of 0.15, a press at 10.10 flips the console, while
    // one at 10.20 just becomes the new first press. Hiding the console answers false, like a
    // single press.
    if (now - lastTapTime < doubleTapWindow) {
        consoleVisible = !consoleVisible;
        return consoleVisible;
    }
    lastTapTime = now;
    return false;
}

void DemoScreenBase::HandleLog(const Str& message, const Str&, OrvexEngine::LogType) {
    console->AppendFormat("{0}\n"_s, ScriptRef<ScriptObject>(message));
}

void DemoScreenBase::OnDestroy() {
    // The callback is bound to this object, so it must not outlive it.
    if (logHookInstalled) OrvexEngine::Application::SetLogCallback(nullptr);
}

void DemoScreenBase::ConsoleWindow(int32_t) {
    ORVEX_FRAME();
    GUI::get_skin()->get_label()->set_alignment(int32_t(OrvexEngine::TextAnchor::UpperLeft));
    // The position is passed in and stored again on each pass; without that the view could not
    // keep its scroll.
    consoleScroll = GUIAutoLayout::BeginScrollView(consoleScroll, nullptr);
    // Clearing comes before the label, so the text is already gone in the same pass.
    if (GUIAutoLayout::Button("Clear"_s, nullptr)) console->set_Length(0);
    GUIAutoLayout::Label(console->ToString(), nullptr);
    GUIAutoLayout::EndScrollView();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::DemoScreenBase, Plugins::kPluginsImage, "", "DemoScreenBase") {
    c.field(ORVEX_FIELD(Private, toggleStates)).field(ORVEX_FIELD(Private, console)).field(ORVEX_FIELD(Private, columnWidth))
     .field(ORVEX_FIELD(Private, buttonHeight)).field(ORVEX_FIELD(Private, consoleScroll)).field(ORVEX_FIELD(Private, consoleVisible))
     .field(ORVEX_FIELD(Private, doubleTapWindow)).field(ORVEX_FIELD(Private, lastTapTime))
     .field(ORVEX_FIELD(Private, largeScreenOverride)).field(ORVEX_FIELD(Private, logHookInstalled))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Protected, IsLargeScreen)).method(ORVEX_METHOD(Protected, UpdateSizes))
     .method(ORVEX_METHOD(Protected, StyleButtons)).method(ORVEX_METHOD(Protected, BeginColumn))
     .method(ORVEX_OVERLOAD(Protected, EndColumn, void(bool)), {"hasSecondColumn"})
     .method(ORVEX_OVERLOAD(Protected, EndColumn, void()))
     .method(ORVEX_METHOD(Protected, BottomRightButton), {"text", "width"})
     .method(ORVEX_METHOD(Protected, BottomLeftButton), {"text", "width"})
     .method(ORVEX_METHOD(Protected, BottomCenterButton), {"text", "width"})
     .method(ORVEX_METHOD(Protected, ToggleButton), {"defaultText", "selectedText"})
     .method(ORVEX_METHOD(Protected, ToggleState), {"key"}).method(ORVEX_METHOD(Protected, CheckConsoleToggle))
     .method(ORVEX_METHOD(Protected, RegisterTap), {"now"})
     .method(ORVEX_METHOD(Private, HandleLog), {"message", "stackTrace", "type"})
     .method(ORVEX_METHOD(Private, OnDestroy)).method(ORVEX_METHOD(Private, ConsoleWindow), {"id"})
     .method(ORVEX_METHOD(Private, CornerButton), {"left", "text", "width"});
}
