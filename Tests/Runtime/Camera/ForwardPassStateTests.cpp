// When two consecutive forward draws may share one light and lightmap set-up.
#include <gtest/gtest.h>

#include <functional>

#include "Runtime/Camera/Lighting/ActiveLights.h"
#include "Runtime/Camera/Lighting/ForwardLights.h"
#include "Runtime/Camera/RenderLoops/ForwardRenderLoop.h"

namespace { namespace ORVEX_FILE_ID {

struct StateChange {
    const char* what;
    // Takes the light block as well as the state, because the state is only given the block as
    // const and a case could not edit the lights through it.
    std::function<void(ForwardPassState&, ForwardLightsBlock&)> change;
    bool stillEqual;
};

class ForwardPassStateTest : public testing::Test {
protected:
    // Builds the common starting state; fields not set here keep their defaults. The state stores
    // the address of `lights`, so the block must outlive it.
    ForwardPassState MakeState(const ForwardLightsBlock& lights) const {
        ForwardPassState state;
        state.rendererType = 1;
        // The addresses of plain ints serve as material and shader identities. They may be
        // compared but never read through, as no Material or Shader lives there.
        state.material = reinterpret_cast<const Material*>(&m_MaterialTag);
        state.shader = reinterpret_cast<const Shader*>(&m_ShaderTag);
        state.subShaderIndex = 0;
        state.lightMode = 4;
        state.passIndex = 0;
        state.lights = &lights;
        state.lodFade = 0.5f;
        return state;
    }

    int m_MaterialTag = 0, m_ShaderTag = 0, m_OtherTag = 0;
    // The fixture sets nothing in either light, so the tests tell them apart by address.
    ActiveLight m_Lights[2];
    const ActiveLight* m_LightA = &m_Lights[0];
    const ActiveLight* m_LightB = &m_Lights[1];
};

TEST_F(ForwardPassStateTest, EqualContentSharesSetUpEvenWithSeparateLightBlocks) {
    // Two blocks at different addresses with the same content: the comparison has to look into the
    // blocks, not at the pointers to them.
    ForwardLightsBlock first, second;
    first.sh[0][0] = second.sh[0][0] = 0.25f;
    EXPECT_TRUE(ForwardPassStatesEqual(MakeState(first), MakeState(second)));
}

TEST_F(ForwardPassStateTest, TheFreshPreviousStateMatchesNothing) {
    ForwardLightsBlock lights;
    // A default state stands for "nothing drawn yet". It is tried on both sides, since the first
    // real draw must not be taken for a continuation of it.
    const ForwardPassState fresh;
    EXPECT_FALSE(ForwardPassStatesEqual(fresh, MakeState(lights)));
    EXPECT_FALSE(ForwardPassStatesEqual(MakeState(lights), fresh));
    ForwardPassState noLights = MakeState(lights);
    noLights.lights = nullptr;
    // Without a light block a state does not even equal itself, so such draws never share a
    // set-up.
    EXPECT_FALSE(ForwardPassStatesEqual(noLights, noLights));
}

TEST_F(ForwardPassStateTest, EachFieldDecidesWithItsTolerance) {
    // Three kinds of field show here. Inverse scale and the blend factors absorb a change of 5e-7
    // but not the larger steps of 1e-4 and 1e-3. LOD fade is coarser, accepting 0.05 and refusing
    // 0.07. The rest are exact: 1e-7 in the lightmap offset or 1e-9 in one harmonic is enough to
    // differ. The vertex count case adds no light, so the count alone must separate the blocks.
    const StateChange changes[] = {
        {"renderer type", [](ForwardPassState& s, ForwardLightsBlock&) { s.rendererType = 2; }, false},
        {"transform type", [](ForwardPassState& s, ForwardLightsBlock&) { s.transformType = 1; }, false},
        {"material", [this](ForwardPassState& s, ForwardLightsBlock&) { s.material = reinterpret_cast<const Material*>(&m_OtherTag); }, false},
        {"shader", [this](ForwardPassState& s, ForwardLightsBlock&) { s.shader = reinterpret_cast<const Shader*>(&m_OtherTag); }, false},
        {"sub-shader", [](ForwardPassState& s, ForwardLightsBlock&) { s.subShaderIndex = 1; }, false},
        {"light mode", [](ForwardPassState& s, ForwardLightsBlock&) { s.lightMode = 0; }, false},
        {"pass index", [](ForwardPassState& s, ForwardLightsBlock&) { s.passIndex = 1; }, false},
        {"inverse scale below 1e-6", [](ForwardPassState& s, ForwardLightsBlock&) { s.inverseScale += 5e-7f; }, true},
        {"inverse scale by 1e-4", [](ForwardPassState& s, ForwardLightsBlock&) { s.inverseScale += 1e-4f; }, false},
        {"LOD fade by 0.05", [](ForwardPassState& s, ForwardLightsBlock&) { s.lodFade += 0.05f; }, true},
        {"LOD fade by 0.07", [](ForwardPassState& s, ForwardLightsBlock&) { s.lodFade += 0.07f; }, false},
        {"receives shadows", [](ForwardPassState& s, ForwardLightsBlock&) { s.receivesShadows = 1; }, false},
        {"lightmap index", [](ForwardPassState& s, ForwardLightsBlock&) { s.lightmapIndex = 1; }, false},
        {"lightmap offset", [](ForwardPassState& s, ForwardLightsBlock&) { s.lightmapScaleOffset.w = 1e-7f; }, false},
        {"property block hash", [](ForwardPassState& s, ForwardLightsBlock&) { s.propertyBlockHash = 7; }, false},
        {"main light", [this](ForwardPassState&, ForwardLightsBlock& b) { b.mainLight = m_LightA; }, false},
        {"additive light", [this](ForwardPassState&, ForwardLightsBlock& b) { b.lights = {m_LightA}; b.additiveCount = 1; }, false},
        {"vertex light count", [](ForwardPassState&, ForwardLightsBlock& b) { b.vertexCount = 1; }, false},
        {"harmonics", [](ForwardPassState&, ForwardLightsBlock& b) { b.sh[8][2] = 1e-9f; }, false},
        {"additive fade below 1e-6", [](ForwardPassState&, ForwardLightsBlock& b) { b.lastAdditiveBlend -= 5e-7f; }, true},
        {"vertex fade by 1e-3", [](ForwardPassState&, ForwardLightsBlock& b) { b.lastVertexBlend -= 1e-3f; }, false},
    };
    for (const StateChange& c : changes) {
        // Both blocks are new for each case, which leaves the case's own change as the only
        // difference.
        ForwardLightsBlock baseLights, changedLights;
        // The state points at changedLights, so edits that `change` makes to the block afterwards
        // are seen through it.
        ForwardPassState changed = MakeState(changedLights);
        c.change(changed, changedLights);
        // The case's name is attached to the check, as all cases share this one line.
        EXPECT_EQ(ForwardPassStatesEqual(MakeState(baseLights), changed), c.stillEqual) << c.what;
    }
}

TEST_F(ForwardPassStateTest, LightsCompareByIdentityInOrder) {
    ForwardLightsBlock first, second;
    // Equal counts on both sides leave the order of the lights as the only difference.
    first.additiveCount = second.additiveCount = 1;
    first.vertexCount = second.vertexCount = 1;
    first.lights = {m_LightA, m_LightB};
    // The same two lights swapped. Which light stands at which place matters, so holding the same
    // set is not enough.
    second.lights = {m_LightB, m_LightA};
    EXPECT_FALSE(ForwardPassStatesEqual(MakeState(first), MakeState(second)));
    // With the list copied the states match again, though the blocks are still separate objects.
    second.lights = first.lights;
    EXPECT_TRUE(ForwardPassStatesEqual(MakeState(first), MakeState(second)));
}

}}  // namespace ::ORVEX_FILE_ID
