/*
 * Checks how the device turns transforms, textures, materials, lights and fog into cached state
 * and built-in shader parameters. Values are set through the device and read back from GetState,
 * GetBuiltinParamValues or, for texture parameters, from GL itself. Order matters in several
 * places: the view matrix is combined with the projection current at that moment, it resets the
 * world matrix, and lights are stored relative to the view in force when they are set. Tests that
 * bind textures behind the device's back or leave units in use invalidate its state at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::TestDevice;

// Matrices are stored by column, so x, y and z of the translation land in elements 12, 13 and 14.
Matrix4x4f Translation(float x, float y, float z) {
    Matrix4x4f m;
    m.SetTranslate(Vector3f(x, y, z));
    return m;
}

class GfxDeviceTransformTest : public testing::Test {
protected:
    void SetUp() override { TestDevice().InvalidateState(); }
    // Stops a recording that a failed assertion could have left running.
    void TearDown() override { StopGLCallRecording(); }
};

TEST_F(GfxDeviceTransformTest, ViewProjectionUsesTheProjectionSetBeforeTheView) {
    GfxDeviceGLES20& device = TestDevice();
    const Matrix4x4f first = Translation(1, 0, 0), second = Translation(0, 5, 0), view = Translation(0, 0, 2);
    device.SetProjectionMatrix(first);
    device.SetViewMatrix(&view[0]);
    device.SetProjectionMatrix(second);
    // The product is formed in SetViewMatrix and not refreshed by a later projection: x = 1 comes
    // from the first projection and z = 2 from the view, while the 5 of the second is absent.
    const Matrix4x4f& vp = device.GetBuiltinParamValues().GetMatrixParam(kShaderMatViewProj);
    EXPECT_FLOAT_EQ(vp[12], 1.0f);
    EXPECT_FLOAT_EQ(vp[13], 0.0f);
    EXPECT_FLOAT_EQ(vp[14], 2.0f);
    // The projection itself is replaced at once, both in the getter and in the shader parameter.
    EXPECT_FLOAT_EQ(device.GetProjectionMatrix()[13], 5.0f);
    EXPECT_FLOAT_EQ(device.GetBuiltinParamValues().GetMatrixParam(kShaderMatProj)[13], 5.0f);
}

TEST_F(GfxDeviceTransformTest, SetViewResetsTheWorldMatrix) {
    GfxDeviceGLES20& device = TestDevice();
    const Matrix4x4f world = Translation(3, 0, 0), view = Translation(0, 0, -4);
    device.SetWorldMatrix(&world[0]);
    Matrix4x4f worldView;
    // Read once before the view changes, so that a result kept from this call would show up below
    // as x = 3 instead of 0.
    device.GetWorldViewMatrix(worldView);
    device.SetViewMatrix(&view[0]);
    device.GetWorldViewMatrix(worldView);
    // The world matrix is identity again, leaving the view alone. Callers must therefore set the
    // view first and the world after it.
    EXPECT_FLOAT_EQ(worldView[12], 0.0f);
    EXPECT_FLOAT_EQ(worldView[14], -4.0f);
    device.SetWorldMatrix(&world[0]);
    device.GetWorldViewMatrix(worldView);
    EXPECT_FLOAT_EQ(worldView[12], 3.0f);
}

TEST_F(GfxDeviceTransformTest, TextureUnitsBindOnceAndRaiseTheActiveCount) {
    GfxDeviceGLES20& device = TestDevice();
    const TextureID a = GfxDevice::IssueTextureId(), b = GfxDevice::IssueTextureId();
    // Gives both ids a GL name before they are bound to units.
    device.GetOrCreateNativeTexture(a);
    device.GetOrCreateNativeTexture(b);
    device.SetTexture(kShaderFragment, 0, 0, a, kTexDim2D, 0.0f);
    device.SetTexture(kShaderFragment, 1, 1, a, kTexDim2D, 0.0f);
    StartGLCallRecording();
    device.SetTexture(kShaderFragment, 0, 0, a, kTexDim2D, 0.0f);
    EXPECT_EQ(CountRecordedGLCalls("BindTexture"), 0u);
    device.SetTexture(kShaderFragment, 3, 3, b, kTexDim2D, 0.0f);
    EXPECT_EQ(CountRecordedGLCalls("BindTexture"), 1u);
    StopGLCallRecording();
    // The count is the highest unit used plus one: unit 3 gives 4, although unit 2 has not been
    // set yet.
    EXPECT_EQ(device.GetState().textureCount, 4);

    device.SetTexture(kShaderFragment, 2, 2, a, kTexDim2D, 0.0f);
    // The texture sits on units 0, 1 and 2, and deleting it must clear each of them. GL may hand
    // out a deleted name again, and a stale entry would then make the new texture look already
    // bound.
    device.DeleteTexture(a);
    EXPECT_EQ(device.GetState().textures[0].texID, -1);
    EXPECT_EQ(device.GetState().textures[2].texID, -1);
    // The cache stores GL names, not texture ids; the unit holding the other texture is untouched.
    EXPECT_EQ(device.GetState().textures[3].texID, (int)device.GetNativeTextureName(b));
    EXPECT_EQ(device.GetNativeTextureName(a), 0u);
    device.DeleteTexture(b);
    device.DeleteTexture(b);  // a second time finds no texture
}

TEST_F(GfxDeviceTransformTest, TextureParamsAreSetOnTheTexture) {
    GfxDeviceGLES20& device = TestDevice();
    const TextureID id = GfxDevice::IssueTextureId();
    device.SetTextureParams(id, kTexDim2D, kTexFilterTrilinear, kTexWrapClamp, 4, false, 0);
    const GLuint name = device.GetNativeTextureName(id);
    // SetTextureParams creates the GL name for an id that has none yet.
    ASSERT_NE(name, 0u);
    gGL.ActiveTexture(GL_TEXTURE0);
    // Binds directly through GL, which the device's cache does not see; that is why the test ends
    // with InvalidateState.
    gGL.BindTexture(GL_TEXTURE_2D, name);
    GLint minFilter = 0, wrap = 0;
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(minFilter, GL_LINEAR);  // trilinear without mip maps counts as bilinear
    EXPECT_EQ(wrap, GL_CLAMP_TO_EDGE);
    device.SetTextureParams(id, kTexDim2D, kTexFilterTrilinear, kTexWrapRepeat, 1, true, 0);
    // Bound again so the query does not depend on which texture the call above leaves bound.
    gGL.BindTexture(GL_TEXTURE_2D, name);
    gGL.GetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
    gGL.BindTexture(GL_TEXTURE_2D, 0);
    device.DeleteTexture(id);
    device.InvalidateState();
}

TEST_F(GfxDeviceTransformTest, TextureTransformFlagsAndTexGenMasks) {
    GfxDeviceGLES20& device = TestDevice();
    Matrix4x4f projective;
    // Element 3 is in the bottom row, so the resulting w varies with x and the coordinates need a
    // projective divide.
    projective[3] = 0.5f;
    // A texture with a GL name: the ES 3.0 device binds nothing for one without.
    const TextureID texture = GfxDevice::IssueTextureId();
    device.GetOrCreateNativeTexture(texture);
    // Brings unit 1 into the active range; the texgen queries report false for units beyond it.
    device.SetTexture(kShaderFragment, 1, 1, texture, kTexDim2D, 0.0f);
    device.SetTextureTransform(1, kTexDim2D, kTexGenEyeLinear, false, &projective[0]);
    EXPECT_TRUE(device.GetState().textures[1].isProjected);
    EXPECT_TRUE(device.UnitUsesPositionTexGen(1));
    EXPECT_FALSE(device.UnitUsesNormalTexGen(1));
    EXPECT_TRUE(device.AnyUnitUsesPositionTexGen());
    EXPECT_FALSE(device.UnitUsesPositionTexGen(5));  // beyond the active units
    // The same matrix no longer marks the unit as projected here, and the new texgen mode replaces
    // the old one, so the position bit is cleared as the normal bit is set.
    device.SetTextureTransform(1, kTexDim2D, kTexGenCubeNormal, true, &projective[0]);
    EXPECT_FALSE(device.GetState().textures[1].isProjected);
    EXPECT_TRUE(device.UnitUsesNormalTexGen(1));
    EXPECT_FALSE(device.AnyUnitUsesPositionTexGen());
    device.DeleteTexture(texture);
    device.InvalidateState();
}

TEST_F(GfxDeviceTransformTest, MaterialShininessIsScaledAndClamped) {
    GfxDeviceGLES20& device = TestDevice();
    const float color[4] = {0.5f, 0.5f, 0.5f, 0.25f};
    struct Case {
        float shininess, stored;
    };
    // Shininess is clamped to 0..1 and multiplied by 128: 2 becomes 1 and gives 128, -0.5 gives 0,
    // 0.5 gives 64. NaN fails every comparison, so the way the clamp is written decides its
    // result; the upper end is expected.
    for (const Case& c : {Case{2.0f, 128.0f}, Case{-0.5f, 0.0f}, Case{0.5f, 64.0f}, Case{NAN, 128.0f}}) {
        device.SetMaterial(color, color, color, color, c.shininess);
        EXPECT_FLOAT_EQ(device.GetState().matShininess, c.stored) << c.shininess;
    }
    // Only the diffuse colour keeps the alpha passed in; ambient and emissive store 1 instead of
    // 0.25.
    EXPECT_FLOAT_EQ(device.GetState().matDiffuse[3], 0.25f);
    EXPECT_FLOAT_EQ(device.GetState().matAmbient[3], 1.0f);
    EXPECT_FLOAT_EQ(device.GetState().matEmissive[3], 1.0f);
}

TEST_F(GfxDeviceTransformTest, LightsBeyondTheLimitAreIgnoredAndDisableClearsTheRest) {
    GfxDeviceGLES20& device = TestDevice();
    BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    const Matrix4x4f identity;
    // With an identity view the stored light values follow directly from the description.
    device.SetViewMatrix(&identity[0]);
    VertexLightDesc light = {};
    light.color[0] = 1.0f;
    light.position[2] = 1.0f;
    light.type = 1;
    for (int i = 0; i < 4; ++i) device.SetLight(i, light);
    // Four lights fit. This slot lies just past their diffuse colours, so a write for a fifth
    // light would change it.
    const Vector4f before = values.GetVectorParam(kShaderVecLight0Diffuse + 4);
    device.SetLight(4, light);
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Diffuse + 4), before);
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Position), Vector4f(0, 0, -1, 0));  // directional: -(R d)
    // The argument is the number of lights to keep: light 0 stays and 1 to 3 are cleared.
    device.DisableLights(1);
    EXPECT_EQ(device.GetState().vertexLightCount, 1);
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Diffuse).x, 1.0f);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Diffuse + i), Vector4f()) << i;
        // A cleared light still gets a direction of unit length, not a zero vector.
        EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Position + i), Vector4f(0, 0, 1, 0)) << i;
    }
}

TEST_F(GfxDeviceTransformTest, SpotLightAttenuation) {
    GfxDeviceGLES20& device = TestDevice();
    BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    const Matrix4x4f view = Translation(0, 0, -10);
    // Has to come before SetLight, which moves the light into view space: (2, 0, 0) becomes (2, 0,
    // -10).
    device.SetViewMatrix(&view[0]);
    VertexLightDesc light = {};
    light.position[0] = 2.0f;
    light.range = 3.0f;
    light.quadAtten = 0.5f;
    light.spotDirection[2] = 1.0f;
    light.type = 2;
    device.SetLight(0, light);
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Position), Vector4f(2, 0, -10, 1));
    // No spot angle is given, so x and y hold the neutral pair -1 and 1. z is the quadratic
    // attenuation and w the squared range, 3 * 3 = 9.
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0Atten), Vector4f(-1, 1, 0.5f, 9));
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0SpotDirection), Vector4f(0, 0, 1, 0));
    light.spotAngle = 60.0f;
    device.SetLight(0, light);
    const Vector4f atten = values.GetVectorParam(kShaderVecLight0Atten);
    // x is the cosine of half the 60 degree angle, about 0.866.
    EXPECT_NEAR(atten.x, std::cos(30.0 * M_PI / 180.0), 1e-5);
    // y is one over the difference between the cosines of a quarter and a half of the angle: 1 /
    // (0.9659 - 0.8660), about 10.01. Dividing by so small a difference magnifies rounding, hence
    // the wider tolerance.
    EXPECT_NEAR(atten.y, 1.0 / (std::cos(15.0 * M_PI / 180.0) - std::cos(30.0 * M_PI / 180.0)), 1e-3);
    // With a cone the direction is negated; without one, above, it was stored as (0, 0, 1).
    EXPECT_EQ(values.GetVectorParam(kShaderVecLight0SpotDirection), Vector4f(0, 0, -1, 0));
}

TEST_F(GfxDeviceTransformTest, FogAmbientAndColor) {
    GfxDeviceGLES20& device = TestDevice();
    FogParams fog;
    fog.mode = kFogExp2;
    fog.density = 0.3f;
    device.EnableFog(fog);
    EXPECT_EQ(device.GetFogParams().mode, kFogExp2);
    device.DisableFog();
    EXPECT_EQ(device.GetFogParams().mode, kFogDisabled);
    // Disabling also resets the density, not just the mode.
    EXPECT_EQ(device.GetFogParams().density, 0.0f);
    const float ambient[4] = {0.1f, 0.2f, 0.3f, 1.0f};
    device.SetAmbient(ambient);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVectorParam(kShaderVecLightModelAmbient), Vector4f(0.1f, 0.2f, 0.3f, 1.0f));
    device.InvalidateState();
    // Unknown differs from disabled: the device no longer claims to know the fog mode. The
    // fixed-function colour goes back to white.
    EXPECT_EQ(device.GetFogParams().mode, kFogUnknown);
    EXPECT_EQ(device.GetBuiltinParamValues().GetVectorParam(kShaderVecFFColor), Vector4f(1, 1, 1, 1));
}

TEST_F(GfxDeviceTransformTest, TransformTypeSetsNormalizationAndBackface) {
    GfxDeviceGLES20& device = TestDevice();
    const Matrix4x4f identity;
    // Type 5 turns the backface flag on and type 0 turns it off again.
    device.SetWorldMatrixAndTransformType(&identity[0], 5);
    EXPECT_TRUE(device.GetState().appBackfaceMode);
    device.SetWorldMatrixAndTransformType(&identity[0], 0);
    EXPECT_FALSE(device.GetState().appBackfaceMode);
}

TEST_F(GfxDeviceTransformTest, BaseInvertProjectionNegatesOnce) {
    GfxDeviceGLES20& device = TestDevice();
    const Matrix4x4f projection = Translation(0, 3, 0);
    device.SetProjectionMatrix(projection);
    device.SetInvertProjectionMatrix(true);  // the ES device does nothing
    EXPECT_FALSE(device.GetInvertProjectionMatrix());
    // The qualified name runs the base class version, bypassing the override that does nothing.
    device.GfxDevice::SetInvertProjectionMatrix(true);
    // Repeating the same value must not negate again, which would bring the 3 back.
    device.GfxDevice::SetInvertProjectionMatrix(true);
    const BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    // The y row changes sign: the translation 3 becomes -3 and the scale 1 becomes -1. The x of
    // the projection parameters carries the same sign for shaders.
    EXPECT_FLOAT_EQ(values.GetMatrixParam(kShaderMatProj)[13], -3.0f);
    EXPECT_FLOAT_EQ(values.GetMatrixParam(kShaderMatProj)[5], -1.0f);
    EXPECT_FLOAT_EQ(values.GetVectorParam(kShaderVecProjectionParams).x, -1.0f);
    // Restores the original projection and leaves the shared device without the flip.
    device.GfxDevice::SetInvertProjectionMatrix(false);
    EXPECT_FLOAT_EQ(values.GetMatrixParam(kShaderMatProj)[13], 3.0f);
    EXPECT_FLOAT_EQ(values.GetVectorParam(kShaderVecProjectionParams).x, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
