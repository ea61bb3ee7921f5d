/*
 * Draws a column of buttons for the node in `current` and moves through the tree by changing that
 * one reference. Start puts it on `root`; each GUI event then lays the column out anew, and a
 * press loads a level or makes a child or the parent the current node. The layout calls nest, so
 * each Begin needs its End, in reverse order, on every path through OnGUI.
 */
#include "Managed/Game/Demos/SampleMenu.h"

#include "Managed/Game/Demos/SampleMenuEntry.h"
#include "Managed/Game/Demos/SampleScreenUI.h"
#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/StackFrames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIAutoLayout;

constexpr float kTitleSpace = 15;
constexpr float kEntrySpace = 5;

// The layout calls take their options as an array, so a single height is wrapped in an array of
// one.
GUIAutoLayout::Params Height(float height) {
    auto params = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    params->Set(0, GUIAutoLayout::FixedHeight(height));
    return params;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::GUIAutoLayout;
using OrvexEngine::Transform;

void SampleMenu::ctor() {
    buttonHeight = 80;
    // The same 600 x 400 as the default virtual screen, so the menu's area covers the whole screen
    // at any resolution.
    screenRect = OrvexEngine::Rect(0, 0, 600, 400);
    sideMargin = 30;
}

void SampleMenu::ResetToRoot() { current = root; }

void SampleMenu::Start() { ResetToRoot(); }

void SampleMenu::Choose(const ScriptRef<Transform>& child) {
    ScriptRef<SampleMenuEntry> entry = child->GetComponent<SampleMenuEntry>();
    // A scene name wins over children: an entry with both loads its level and does not open. A
    // child with neither does nothing when pressed.
    if (entry && !System::String::IsNullOrEmpty(entry->sceneName))
        OrvexEngine::Application::LoadLevelAsync(entry->sceneName);
    else if (child->GetChildCount() > 0)
        current = child;
}

void SampleMenu::OnGUI() {
    using namespace ORVEX_FILE_ID;
    ORVEX_FRAME();
    SampleScreenUI::ApplyVirtualScreen();
    GUIAutoLayout::BeginArea(screenRect);
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::Space(sideMargin);
    // Without a current node the column is left out, but the area and the horizontal group are
    // still closed below.
    if (Object::op_Implicit(current)) {
        GUIAutoLayout::BeginVertical(nullptr);
        GUIAutoLayout::Space(kTitleSpace);
        if (titleStyle)
            GUIAutoLayout::Label(current->get_name(), titleStyle, nullptr);
        else
            GUIAutoLayout::Label(current->get_name(), nullptr);
        // An entry that opens a node lists the rest of this event from that node.
        for (int32_t i = 0; i < current->GetChildCount(); ++i) {
            // Choose may replace `current` while `i` runs on. If the entry at index 1 opens a node
            // with three children, only the child at index 2 is listed in this event.
            ScriptRef<Transform> child = current->GetChild(i);
            if (GUIAutoLayout::Button(child->get_name(), Height(buttonHeight))) Choose(child);
            GUIAutoLayout::Space(kEntrySpace);
        }
        // Takes up the height left over, which pushes the back button to the bottom of the area.
        GUIAutoLayout::FlexibleSpace();
        // Stopping at `root` keeps the menu from climbing to transforms above it; the parent test
        // covers a current node that has nowhere to go back to.
        if (!Object::op_Equality(current, root) && Object::op_Implicit(current->get_parent())) {
            if (GUIAutoLayout::Button("Back"_s, Height(buttonHeight))) current = current->get_parent();
            GUIAutoLayout::Space(kTitleSpace);
        }
        GUIAutoLayout::EndVertical();
    }
    GUIAutoLayout::Space(sideMargin);
    GUIAutoLayout::EndHorizontal();
    GUIAutoLayout::EndArea();
}

}  // namespace Game

ORVEX_REGISTER(Game::SampleMenu, Game::kGameImage, "", "SampleMenu") {
    c.field(ORVEX_FIELD(Public, titleStyle)).field(ORVEX_FIELD(Public, root)).field(ORVEX_FIELD(Public, current))
     .field(ORVEX_FIELD(Public, buttonHeight)).field(ORVEX_FIELD(Public, screenRect)).field(ORVEX_FIELD(Public, sideMargin))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_Current)).method(ORVEX_METHOD(Public, set_Current), {"value"})
     .method(ORVEX_METHOD(Public, ResetToRoot)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnGUI))
     .method(ORVEX_METHOD(Private, Choose), {"child"});
}
