/*
 * Builds a test panel that overwrites the slider padding in the skin and then draws the caller's
 * controls, and turns a change of value into a mouse drag on it. The drag arithmetic holds only
 * because the callback gives the track no side padding and the thumb the same width that Drag
 * subtracts.
 */
#include "Tests/Managed/SecondaryScripts/BareSliderPanel.h"

#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GUISkin.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/RectOffset.h"

namespace OrvexTest {

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kThumbWidth = 10;
}}  // namespace ::ORVEX_FILE_ID

BareSliderPanel::BareSliderPanel(std::function<void()> onGUI)
    : gui(320, 480, [onGUI = std::move(onGUI)] {
          ScriptRef<OrvexEngine::GUISkin> skin = OrvexEngine::GUI::get_skin();
          skin->get_horizontalSlider()->get_padding()->set_left(0);
          skin->get_horizontalSlider()->get_padding()->set_right(0);
          // A thumb without a fixed width is as wide as its padding.
          skin->get_horizontalSliderThumb()->get_padding()->set_left(ORVEX_FILE_ID::kThumbWidth / 2);
          skin->get_horizontalSliderThumb()->get_padding()->set_right(ORVEX_FILE_ID::kThumbWidth / 2);
          onGUI();
      }) {}

void BareSliderPanel::Drag(int index, float low, float high, float from, float to) {
    int seen = 0;
    for (const PanelGUI::Control& control : gui.Controls()) {
        // The count advances only on horizontal sliders, since the first test cuts the second
        // short; index 0 is the first one drawn.
        if (control.style != "horizontalslider" || seen++ != index) continue;
        // The thumb travels the track less its own width: a 110-wide slider over 0 to 10 moves 10
        // points per value. high must differ from low.
        const float pointsPerValue = (control.rect.width - float(ORVEX_FILE_ID::kThumbWidth)) / (high - low);
        // Aims at the thumb's middle: on that slider at x 20, a value of 3 gives 20 + 30 + 5 = 55.
        const OrvexEngine::Vector2 thumb{control.rect.x + (from - low) * pointsPerValue + float(ORVEX_FILE_ID::kThumbWidth) / 2,
                                         control.rect.y + control.rect.height / 2};
        gui.Drag(thumb, {thumb.x + (to - from) * pointsPerValue, thumb.y});
        return;
    }
    ADD_FAILURE() << "no horizontal slider " << index;
}

}  // namespace OrvexTest
