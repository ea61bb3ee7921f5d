// The beam colour tuner in GUI calls as the event dispatch makes them: the red slider dragged to
// its right end sets red alone, and the reset button restores the colour of the tuner's start.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/BeamColorTuner.h"
#include "Managed/SecondaryScripts/LightningBeam.h"
#include "Classes/InputEvent.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using SecondaryGame::BeamColorTuner;
using SecondaryGame::LightningBeam;

class BeamColorTuners : public testing::Test {
protected:
    void SetUp() override {
        // The beam itself stays disabled: only its colour matters here.
        GameObject& beamObject = world.Make("Beam", Vector3f(0, 0, 0), nullptr);
        beam = ScriptRef<LightningBeam>::FromObject(world.scene.AddDisabled(beamObject, LightningBeam::StaticClass()).GetInstance());
        beam->beamColor = Color{0.2f, 0.4f, 0.6f, 1};
        tuner = world.Add<BeamColorTuner>(world.Make("Tuner", Vector3f(0, 0, 0), nullptr));
        tuner->beam = beam;
        world.RunFrame();
    }
    void Press(OrvexEngine::Vector2 at) {
        for (uint32_t type : {kInputEventMouseDown, kInputEventMouseUp}) {
            gui.Call(kInputEventLayout, at);
            gui.Call(type, at);
        }
    }
    OrvexTest::ScriptedWorld world;
    ScriptRef<LightningBeam> beam;
    ScriptRef<BeamColorTuner> tuner;
    // A 320-wide screen: the sliders start at x 60, the button at 110.
    OrvexTest::PanelGUI gui{320, 480, [this] { tuner->drawControls(); }};
};

TEST_F(BeamColorTuners, DraggingTheRedSliderToItsEndSetsRedAlone) {
    gui.Call(kInputEventLayout, {0, 0});
    gui.Call(kInputEventRepaint, {0, 0});
    EXPECT_FLOAT_EQ(beam->beamColor.r, 0.2f);   // drawing alone changes nothing
    gui.Drag({62, 35}, {300, 35});
    EXPECT_FLOAT_EQ(beam->beamColor.r, 1.0f);
    EXPECT_FLOAT_EQ(beam->beamColor.g, 0.4f);
    EXPECT_FLOAT_EQ(beam->beamColor.b, 0.6f);
}

TEST_F(BeamColorTuners, TheButtonRestoresTheColourOfTheStartNotTheDefault) {
    beam->beamColor = Color{1, 1, 1, 0.5f};
    Press({160, 100});
    EXPECT_FLOAT_EQ(beam->beamColor.r, 0.2f);
    EXPECT_FLOAT_EQ(beam->beamColor.g, 0.4f);
    EXPECT_FLOAT_EQ(beam->beamColor.b, 0.6f);
    EXPECT_FLOAT_EQ(beam->beamColor.a, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
