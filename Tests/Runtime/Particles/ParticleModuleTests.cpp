// The modules that shape particles after their birth: speed limits, tints by age and speed,
// wind, texture-sheet positions and the stored settings' repairs.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Core/Math/WindSources.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/ColorModules.h"
#include "Runtime/Particles/ExternalForcesModule.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/UVModule.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::MakeParticles;

// The scalar must be in place before BuildTwoSegmentCurves runs, and isOptimized takes that call's
// result, so a module given this curve sees the flag and the built form in agreement.
MinMaxCurve Constant(float value) {
    MinMaxCurve curve;
    curve.scalar = value;
    curve.isOptimized = curve.BuildTwoSegmentCurves();
    return curve;
}

// Colour and alpha have separate key lists, so each end colour is split over both. Byte channels
// are divided by 255 into the 0 to 1 range of the keys, and the last number of every key is its
// time: `from` sits at 0 and `to` at 1.
Gradient TwoKeyGradient(const ColorRGBA32& from, const ColorRGBA32& to) {
    const GradientColorKey colors[] = {{from.r / 255.0f, from.g / 255.0f, from.b / 255.0f, 1.0f, 0.0f},
                                       {to.r / 255.0f, to.g / 255.0f, to.b / 255.0f, 1.0f, 1.0f}};
    const GradientAlphaKey alphas[] = {{from.a / 255.0f, 0.0f}, {to.a / 255.0f, 1.0f}};
    Gradient gradient;
    gradient.SetKeys(colors, 2, alphas, 2);
    return gradient;
}

TEST(ClampVelocityModuleTest, SpeedsAboveTheLimitLoseTheDampenedShareOfTheirExcessPerUpdate) {
    struct Case {
        float dampen;
        float speeds[3];  // after one, two and three updates, from 10 with a limit of 4
    };
    // The excess over the limit starts at 10 - 4 = 6. With dampen 0.5 it halves per update, 6, 3,
    // 1.5, 0.75, which gives speeds of 7, 5.5 and 4.75. Dampen 1 removes it at once and 0 keeps it
    // whole.
    const Case cases[] = {{1.0f, {4.0f, 4.0f, 4.0f}}, {0.5f, {7.0f, 5.5f, 4.75f}}, {0.0f, {10.0f, 10.0f, 10.0f}}};
    const ParticleSystemMainSettings settings;
    const ParticleSystemRunState state;
    for (const Case& c : cases) {
        ClampVelocityModule module;
        module.magnitude = Constant(4.0f);
        module.dampen = c.dampen;
        ParticleBuffer particles;
        MakeParticles(particles, 1, Vector3f(6.0f, 8.0f, 0.0f));
        // The same particle goes through all three updates, so each expected speed builds on the
        // one before it.
        for (float expected : c.speeds) {
            module.Update(settings, state, particles, 0, 1);
            EXPECT_NEAR(Magnitude(particles.velocity[0]), expected, 1e-5f) << c.dampen;
        }
        // The velocity began as (6, 8, 0), a ratio of 0.75. It survives because the limit scales
        // the vector as a whole instead of cutting each axis.
        EXPECT_NEAR(particles.velocity[0].x / particles.velocity[0].y, 0.75f, 1e-5f);  // the direction stays
    }
}

TEST(ClampVelocityModuleTest, TheTotalVelocityIsLimitedPerAxisWithItsSignAndASlowParticleComesToRest) {
    const ParticleSystemMainSettings settings;
    const ParticleSystemRunState state;
    ClampVelocityModule perAxis;
    perAxis.separateAxis = true;
    // Each axis is held to 3 by itself: x goes from -10 to -3 and keeps its sign, while y at 2 is
    // under the limit and stays. Dampen is left at its default, which the exact -3 expects to
    // remove the whole excess.
    perAxis.x = perAxis.y = perAxis.z = Constant(3.0f);
    ParticleBuffer particles;
    MakeParticles(particles, 1, Vector3f(-10.0f, 2.0f, 0.0f));
    perAxis.Update(settings, state, particles, 0, 1);
    EXPECT_EQ(particles.velocity[0], Vector3f(-3.0f, 2.0f, 0.0f));

    // The animated part alone exceeds the limit: the stored velocity cancels the excess.
    ClampVelocityModule length;
    length.magnitude = Constant(4.0f);
    MakeParticles(particles, 2, Vector3f());
    // The limit applies to stored plus animated velocity, but the module can change just the
    // stored part. With 10 animated and a limit of 4, the stored y has to become -6 for the total
    // to be 4.
    particles.animatedVelocity[0] = Vector3f(0.0f, 10.0f, 0.0f);
    // A total speed this close to zero has no useful direction to scale along. The stored velocity
    // is expected to cancel it exactly, so the sum compares equal to zero and not merely near it.
    particles.animatedVelocity[1] = Vector3f(0.0f, 0.0f, 1e-6f);
    length.Update(settings, state, particles, 0, 2);
    EXPECT_NEAR(particles.velocity[0].y, -6.0f, 1e-5f);
    EXPECT_EQ(particles.velocity[1] + particles.animatedVelocity[1], Vector3f());

    ClampVelocityModule loaded;
    loaded.magnitude = Constant(-2.0f);
    // Dampen is a share, so loading clamps it to 0 to 1: 2 becomes 1, -1 becomes 0 and 0.3 passes
    // through. The negative speed limit set above is raised to 0 by the same call.
    for (const auto& [stored, repaired] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}}) {
        loaded.dampen = stored;
        loaded.CheckConsistency();
        EXPECT_EQ(loaded.dampen, repaired);
    }
    EXPECT_EQ(loaded.magnitude.scalar, 0.0f);
}

TEST(ColorModuleTest, TintsMultiplyTheDrawnColourAndLeaveTheStoredOneAlone) {
    // 255 counts as exactly one in the channel product: white must hand back the other colour bit
    // for bit, even for small values such as 3, and zero must clear every channel.
    EXPECT_EQ(TintColor(ColorRGBA32(255, 255, 255, 255), ColorRGBA32(255, 255, 255, 128)), ColorRGBA32(255, 255, 255, 128));
    EXPECT_EQ(TintColor(ColorRGBA32(10, 200, 77, 3), ColorRGBA32(255, 255, 255, 255)), ColorRGBA32(10, 200, 77, 3));
    EXPECT_EQ(TintColor(ColorRGBA32(10, 200, 77, 3), ColorRGBA32(0, 0, 0, 0)), ColorRGBA32(0, 0, 0, 0));

    ColorModule module;
    module.gradient.minMaxState = kMinMaxGradient;
    module.gradient.maxGradient = TwoKeyGradient(ColorRGBA32(255, 0, 0, 255), ColorRGBA32(0, 0, 255, 255));
    ParticleBuffer particles;
    MakeParticles(particles, 2, Vector3f(), 2.0f);
    // Lifetime counts down from 2, so -1 would be an age of 1.5 lives. The lookup has to stop at
    // the gradient's end, which is why this particle is expected to be pure blue.
    particles.lifetime[1] = -1.0f;  // past the end of its life
    // The module tints this copy, as the renderer would have it do. The last check of the test
    // reads particles.color to see that the stored white was not touched.
    ColorRGBA32 colors[2] = {particles.color[0], particles.color[1]};
    module.Update(particles, colors, 0, 2);
    EXPECT_EQ(colors[0], ColorRGBA32(255, 0, 0, 255));
    EXPECT_EQ(colors[1], ColorRGBA32(0, 0, 255, 255));
    EXPECT_EQ(particles.color[0], ColorRGBA32(255, 255, 255, 255));
}

TEST(ColorModuleTest, TheTwoGradientFormReadsItsFastTablesAsCloseAsAByteToTheGradients) {
    ColorModule module;
    MinMaxGradient& gradient = module.gradient;
    gradient.minMaxState = kMinMaxTwoGradients;
    gradient.maxGradient = TwoKeyGradient(ColorRGBA32(255, 40, 0, 255), ColorRGBA32(0, 90, 255, 30));
    // The minimum gradient has a colour key at 0.3 and an alpha key at 0.7, while the maximum one
    // has keys just at its ends. The fast tables therefore have to bend at times the two gradients
    // do not share.
    const GradientColorKey keys[] = {{0.1f, 0.9f, 0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f, 0.3f}, {0.2f, 0.0f, 0.6f, 1.0f, 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.2f, 0.7f}};
    gradient.minGradient.SetKeys(keys, 3, alphas, 2);
    constexpr int kPoints = 16;
    ParticleBuffer particles;
    MakeParticles(particles, kPoints, Vector3f(), 1.0f);
    ColorRGBA32 colors[kPoints];
    for (int i = 0; i < kPoints; ++i) {
        // Ages run evenly from 0 to 1 with both ends included: point 0 has its full lifetime of 1
        // left and point 15 has none.
        particles.lifetime[i] = 1.0f - float(i) / float(kPoints - 1);
        colors[i] = ColorRGBA32(255, 255, 255, 255);
    }
    module.Update(particles, colors, 0, kPoints);
    for (int i = 0; i < kPoints; ++i) {
        // The blend between the two gradients is random per particle. Rebuilding the generator
        // from the particle's seed and this constant yields the byte the module is expected to
        // draw; with another constant the direct evaluation would blend differently and the
        // comparison would mean nothing.
        const uint8_t r = ParticleGenerator(particles.randomSeed[i], 0x591BC05Cu).GetByte();
        const ColorRGBA32 direct = gradient.Evaluate(float(i) / float(kPoints - 1), r);
        EXPECT_NEAR(colors[i].r, direct.r, 1) << i;
        EXPECT_NEAR(colors[i].g, direct.g, 1) << i;
        EXPECT_NEAR(colors[i].b, direct.b, 1) << i;
        EXPECT_NEAR(colors[i].a, direct.a, 1) << i;
    }
}

TEST(ColorModuleTest, SpeedsMapThroughTheRangeAndALoadedRangeIsNeverEmpty) {
    ColorBySpeedModule module;
    module.range = SpeedRange{2.0f, 4.0f};
    module.gradient.minMaxState = kMinMaxGradient;
    module.gradient.maxGradient = TwoKeyGradient(ColorRGBA32(0, 0, 0, 255), ColorRGBA32(255, 255, 255, 255));
    ParticleBuffer particles;
    MakeParticles(particles, 3, Vector3f());
    // The speeds are 1, 3 and 10, each along a different axis, so the length counts and not a
    // component or its sign. Against the range 2 to 4 they map to 0 (clamped), (3 - 2) / (4 - 2) =
    // 0.5, and 1 (clamped).
    particles.velocity[0] = Vector3f(1.0f, 0.0f, 0.0f);
    particles.velocity[1] = Vector3f(0.0f, 3.0f, 0.0f);
    particles.velocity[2] = Vector3f(0.0f, 0.0f, -10.0f);
    ColorRGBA32 colors[3] = {particles.color[0], particles.color[1], particles.color[2]};
    module.Update(particles, colors, 0, 3);
    EXPECT_EQ(colors[0].r, 0);
    EXPECT_NEAR(colors[1].r, 128, 1);
    EXPECT_EQ(colors[2].r, 255);

    // Equal and reversed bounds get the same repair: x is moved to 0.001 below y, and y is kept.
    // That leaves a positive span to map speeds through.
    for (const auto& [x, y] : {std::pair{5.0f, 5.0f}, {6.0f, 5.0f}}) {
        module.range = SpeedRange{x, y};
        module.CheckConsistency();
        EXPECT_FLOAT_EQ(module.range.x, 4.999f);
        EXPECT_EQ(module.range.y, 5.0f);
    }
}

// A wind source on its own game object, in the scene's list while it lives.
class WindParticleTest : public OrvexTest::ParticleTest {
protected:
    // Fills the fixture's single source and node, so a test can call it once. The returned
    // reference is to the listed source itself, but a later change to it reaches a module's forces
    // after the next AllocateAndCache.
    WindSource& AddSource(const Vector3f& position, const Quaternionf& rotation) {
        GameObject* gameObject = CreateGameObject("Wind", "Transform", nullptr);
        m_Objects.push_back(gameObject->GetInstanceID());
        Transform& transform = *gameObject->GetTransformPtr();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        m_Source.owner = &transform;
        m_Node.source = &m_Source;
        m_Node.InsertInList(GetWindSources());
        return m_Source;
    }
    void TearDown() override {
        // The list is shared beyond this fixture while the node is a member of it, so the node has
        // to be unlinked before it goes. This happens ahead of the base teardown, as the source
        // still points at the transform of an object handed to m_Objects. A test that added no
        // source skips it.
        if (m_Node.IsInList()) m_Node.RemoveFromList();
        ParticleTest::TearDown();
    }

    WindSource m_Source;
    WindNode m_Node;
};

TEST_F(WindParticleTest, ADirectionalSourcePushesAlongItsAxisAndASphericalOneFadesToItsRadius) {
    ParticleSystemMainSettings settings;
    settings.moveWithTransform = false;
    ParticleSystemRunState state;
    ExternalForcesModule module;
    module.multiplier = 1.5f;

    // No sources: nothing is cached and nothing moves.
    module.AllocateAndCache(settings, state);
    EXPECT_EQ(state.cachedForces.size(), 0u);

    WindSource& source = AddSource(Vector3f(), Quaternionf(0.0f, 0.70710677f, 0.0f, 0.70710677f));  // z turned to +x
    source.mainStrength = 2.0f;
    module.AllocateAndCache(settings, state);
    ASSERT_EQ(state.cachedForces.size(), 1u);
    ParticleBuffer particles;
    MakeParticles(particles, 1, Vector3f());
    module.Update(settings, state, particles, 0, 1, 0.1f);
    // Strength 2 times multiplier 1.5 over a step of 0.1 s gives 0.3.
    EXPECT_NEAR(particles.velocity[0].x, 0.3f, 1e-5f);
    EXPECT_NEAR(particles.velocity[0].z, 0.0f, 1e-5f);
    ExternalForcesModule::FreeCache(state);
    EXPECT_EQ(state.cachedForces.size(), 0u);

    source.mode = 1;
    source.radius = 10.0f;
    source.mainStrength = 1.0f;
    module.multiplier = 1.0f;
    module.AllocateAndCache(settings, state);
    // Update compares a spherical source with these bounds before it looks at particles, so they
    // are set by hand to enclose the sphere of radius 10.
    state.minAABB = Vector3f(-20.0f, -20.0f, -20.0f);
    state.maxAABB = Vector3f(20.0f, 20.0f, 20.0f);
    MakeParticles(particles, 3, Vector3f());
    particles.position[0] = Vector3f(5.0f, 0.0f, 0.0f);
    particles.position[1] = Vector3f(0.0f, 0.0f, -10.0f);
    module.Update(settings, state, particles, 0, 3, 1.0f);
    // The pull fades with the square of the distance: 1 - (5 / 10)² = 0.75, towards the source and
    // so negative. The second particle lies exactly on the radius, where the same formula gives 0.
    EXPECT_NEAR(particles.velocity[0].x, -0.75f, 1e-5f);
    EXPECT_EQ(particles.velocity[1], Vector3f());
    EXPECT_EQ(particles.velocity[2], Vector3f());  // at the source: no direction

    // A sphere that does not touch the bounds moves nothing, even a stray particle inside it.
    state.minAABB = Vector3f(100.0f, 100.0f, 100.0f);
    state.maxAABB = Vector3f(101.0f, 101.0f, 101.0f);
    module.Update(settings, state, particles, 0, 3, 1.0f);
    // A second pull would have added up to -1.5; the unchanged value shows that the whole source
    // was skipped.
    EXPECT_NEAR(particles.velocity[0].x, -0.75f, 1e-5f);

    source.pulseMagnitude = 1.0f;
    module.AllocateAndCache(settings, state);
    EXPECT_NEAR(state.cachedForces[0].strength, 1.999f, 1e-5f);  // at time 0
}

// Under a model shrunk to a tenth, a local-space particle 5 m from a spherical source of radius 10
// lies 50 local units away: it is pulled as hard as in the world, toward the source, in local units.
TEST_F(WindParticleTest, ASphericalSourceReachesLocalParticlesUnderAScaledTransformByItsRadiusInTheWorld) {
    ParticleSystemMainSettings settings;
    settings.moveWithTransform = true;
    ParticleSystemRunState state;
    // The system stands at the source's position, so a particle's local position is also its
    // offset from the source, at a tenth of the length in the world.
    state.localToWorld.SetTRS(Vector3f(1.0f, 0.0f, 0.0f), Quaternionf(0.0f, 0.0f, 0.0f, 1.0f), Vector3f(0.1f, 0.1f, 0.1f));
    state.minAABB = Vector3f(-60.0f, -60.0f, -60.0f);
    state.maxAABB = Vector3f(60.0f, 60.0f, 60.0f);
    ExternalForcesModule module;
    WindSource& source = AddSource(Vector3f(1.0f, 0.0f, 0.0f), Quaternionf(0.0f, 0.0f, 0.0f, 1.0f));
    source.mode = 1;
    source.radius = 10.0f;
    source.mainStrength = 1.0f;
    module.AllocateAndCache(settings, state);
    ParticleBuffer particles;
    MakeParticles(particles, 2, Vector3f());
    particles.position[0] = Vector3f(50.0f, 0.0f, 0.0f);   // 5 m away
    particles.position[1] = Vector3f(0.0f, 0.0f, 120.0f);  // 12 m away, past the radius
    module.Update(settings, state, particles, 0, 2, 1.0f);
    // 50 local units are 5 m, so the pull is 0.75 m/s as in the unscaled case, and dividing by the
    // scale of 0.1 turns it into 7.5 local units per second.
    EXPECT_NEAR(particles.velocity[0].x, -7.5f, 1e-4f);  // 0.75 m/s in the world
    EXPECT_NEAR(particles.velocity[0].y, 0.0f, 1e-5f);
    EXPECT_EQ(particles.velocity[1], Vector3f());

    // A box 2 m from the source in the world, 20 local units away, is within its reach.
    state.minAABB = Vector3f(20.0f, -1.0f, -1.0f);
    state.maxAABB = Vector3f(30.0f, 1.0f, 1.0f);
    particles.position[0] = Vector3f(25.0f, 0.0f, 0.0f);
    // Update adds to the velocity, so the pull from the step before is cleared first.
    particles.velocity[0] = Vector3f();
    module.Update(settings, state, particles, 0, 1, 1.0f);
    EXPECT_NEAR(particles.velocity[0].x, -9.375f, 1e-4f);  // 1 - 0.25²
}

TEST(UVModuleTest, SheetPositionsFollowTheFrameCurveAndLoadedGridsAreRepaired) {
    UVModule module;
    module.tilesX = module.tilesY = 4;
    module.frameOverTime = Constant(0.5f);
    ParticleBuffer particles;
    MakeParticles(particles, 2, Vector3f(), 2.0f);
    particles.lifetime[1] = 0.3f;
    float sheet[2];
    module.Update(particles, sheet, 0, 2);
    EXPECT_EQ(sheet[0], 0.5f);  // tile 8 of 16, for the whole life
    EXPECT_EQ(sheet[1], 0.5f);

    // One row: a fixed row starts at its share of the sheet.
    module.animationType = UVModule::kSingleRow;
    // The fixed row index is used when the random row is off. Row 2 of 4 starts at 2 / 4 = 0.5,
    // and the zero frame curve keeps the particle on the row's first tile.
    module.randomRow = false;
    module.rowIndex = 2;
    module.frameOverTime = Constant(0.0f);
    module.Update(particles, sheet, 0, 1);
    EXPECT_FLOAT_EQ(sheet[0], 0.5f);

    struct Case {
        float cycles;
        int32_t tiles, rowIndex, type;
        float expectedCycles;
        int32_t expectedTiles, expectedRow, expectedType;
    };
    // Cycles drop to a whole number of at least 1, tiles are at least 1, and the type is clamped
    // to 0 or 1. The row is limited to the last row of the repaired grid: 7 of 4 rows becomes 3,
    // and in the last case row 1 becomes 0 because -3 tiles were first raised to 1.
    const Case cases[] = {{2.7f, 4, 7, 1, 2.0f, 4, 3, 1}, {0.5f, 0, -2, 5, 1.0f, 1, 0, 1}, {-1.0f, -3, 1, -1, 1.0f, 1, 0, 0}};
    for (const Case& c : cases) {
        UVModule loaded;
        loaded.cycles = c.cycles;
        loaded.tilesX = loaded.tilesY = c.tiles;
        loaded.rowIndex = c.rowIndex;
        loaded.animationType = c.type;
        loaded.frameOverTime.scalar = 3.0f;
        loaded.CheckConsistency();
        EXPECT_EQ(loaded.cycles, c.expectedCycles);
        EXPECT_EQ(loaded.tilesX, c.expectedTiles);
        EXPECT_EQ(loaded.rowIndex, c.expectedRow);
        EXPECT_EQ(loaded.animationType, c.expectedType);
        EXPECT_EQ(loaded.frameOverTime.scalar, 1.0f);
    }
}

class ParticleModuleLoadTest : public OrvexTest::ParticleTest {};

TEST_F(ParticleModuleLoadTest, EveryModuleIsStoredWithTheSystemAndRepairedWhenReadBack) {
    ParticleSystem& system = MakeSystem();
    system.GetClampVelocityModule().dampen = 2.0f;
    system.GetColorBySpeedModule().range = SpeedRange{5.0f, 5.0f};
    system.GetUVModule().cycles = 2.7f;
    // The row limit comes from tilesY, so four rows are needed for the stored row 7 to come back
    // as 3.
    system.GetUVModule().tilesY = 4;
    system.GetUVModule().rowIndex = 7;
    system.GetCollisionModule().voxelSize = 0.0f;
    system.GetCollisionModule().bounce = 3.0f;
    // This mask, the force multiplier and the two-colour gradient are valid values, included to
    // show that loading returns them unchanged beside the repaired ones.
    system.GetCollisionModule().collidesWith = 0x5u;
    system.GetExternalForcesModule().multiplier = 0.25f;
    system.GetColorModule().gradient.minMaxState = kMinMaxTwoColors;
    system.GetColorModule().gradient.minColor = ColorRGBA32(1, 2, 3, 4);
    RoundTrip(system);
    EXPECT_EQ(system.GetClampVelocityModule().dampen, 1.0f);
    EXPECT_FLOAT_EQ(system.GetColorBySpeedModule().range.x, 4.999f);
    EXPECT_EQ(system.GetUVModule().cycles, 2.0f);
    EXPECT_EQ(system.GetUVModule().rowIndex, 3);
    EXPECT_GT(system.GetCollisionModule().voxelSize, 0.0f);
    EXPECT_EQ(system.GetCollisionModule().bounce, 2.0f);
    EXPECT_EQ(system.GetCollisionModule().collidesWith, 0x5u);
    EXPECT_EQ(system.GetExternalForcesModule().multiplier, 0.25f);
    EXPECT_EQ(system.GetColorModule().gradient.minMaxState, kMinMaxTwoColors);
    EXPECT_EQ(system.GetColorModule().gradient.minColor, ColorRGBA32(1, 2, 3, 4));
}

TEST_F(ParticleModuleLoadTest, ModulesThatNeedTheStepwiseUpdateRuleOutProceduralSimulation) {
    ParticleSystem& system = MakeSystem();
    RoundTrip(system);
    ASSERT_TRUE(system.GetState().supportsProcedural);
    // The pointers are taken once and used across several round trips, which relies on RoundTrip
    // reading back into the same system and its modules.
    ParticleSystemModule* const modules[] = {&system.GetExternalForcesModule(), &system.GetClampVelocityModule(),
                                             &system.GetCollisionModule()};
    for (ParticleSystemModule* module : modules) {
        module->enabled = true;
        // The flag is read after a round trip because setting `enabled` directly is a plain field
        // write; loading is what works out supportsProcedural again.
        RoundTrip(system);
        EXPECT_FALSE(system.GetState().supportsProcedural);
        // Switched off again so that each module is tested alone, and so that all three are off
        // for the final check.
        module->enabled = false;
    }
    system.GetColorModule().enabled = system.GetUVModule().enabled = system.GetColorBySpeedModule().enabled = true;
    RoundTrip(system);
    EXPECT_TRUE(system.GetState().supportsProcedural);  // draw-time modules do not matter
}

}}  // namespace ::ORVEX_FILE_ID
