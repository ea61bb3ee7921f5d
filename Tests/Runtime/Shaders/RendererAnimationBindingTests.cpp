// Animation curves on renderers: material slots by index and material property values through
// the renderer's property block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/RendererAnimationBinding.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Shaders/RendererTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A name's index is valid only inside the running engine, so expectations look it up here instead
// of spelling out a number. Calling it also makes the name known to later binding.
int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// Each test gets a fresh renderer and the two bindings registered for its base class, so what is
// checked here is what a derived renderer inherits.
class RendererAnimationBindingTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        GameObject* gameObject = CreateGameObject("Animated", "Transform", nullptr);
        m_Objects.push_back(gameObject->GetInstanceID());
        m_Renderer = static_cast<TestRenderer*>(AddComponent(*gameObject, kClassTestRenderer, nullptr, nullptr));
        m_Slots = GetAnimationBindingRegistry().Find(kClassRenderer, kRendererMaterialSlotBinding);
        m_Properties = GetAnimationBindingRegistry().Find(kClassRenderer, kRendererMaterialPropertyBinding);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests
        // dereference both bindings without checking them again.
        ASSERT_NE(m_Slots, nullptr);
        ASSERT_NE(m_Properties, nullptr);
    }
    void TearDown() override {
        // Ids are kept instead of pointers: an object that is already gone resolves to null and is
        // skipped.
        for (int id : m_Objects)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
    }
    Material& MakeMaterial() {
        Shader* shader = MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName));
        m_Objects.push_back(shader->GetInstanceID());
        Material* material = Material::CreateMaterial(*shader, 0);
        m_Objects.push_back(material->GetInstanceID());
        return *material;
    }
    // The bound curve of a path, rebound for the running engine as the animation system does.
    BoundCurve Bind(const IAnimationBinding& binding, const char* path, bool referenceCurve) {
        BoundCurve bound;
        bound.target = m_Renderer;
        // GenerateBinding turns the path into a word holding a name hash, and BindValue then
        // rewrites that word in place. Its result is not checked, so a curve on an unknown name
        // can still be built and read. EXPECT is used because ASSERT needs a function that returns
        // void.
        EXPECT_TRUE(binding.GenerateBinding(path, referenceCurve, bound.attribute)) << path;
        binding.BindValue(bound.attribute);
        return bound;
    }

    std::vector<int> m_Objects;
    TestRenderer* m_Renderer = nullptr;
    // Both bindings belong to the registry; the fixture borrows them and does not destroy them.
    IAnimationBinding* m_Slots = nullptr;
    IAnimationBinding* m_Properties = nullptr;
};

TEST_F(RendererAnimationBindingTest, PathsBindSlotsOrPropertyComponents) {
    // The hash is or-ed in unmasked below, so it has to leave the top four bits free for the kind
    // and the component.
    const uint32_t hash = Quillet::ComputePropertyNameHash("_Color");
    struct Case {
        const char* path;
        bool referenceCurve;
        bool slots;
        bool binds;
        uint32_t attribute;
    };
    // For properties, bits 30 and 31 hold the kind: 1 for r, g, b, a components, 0 for x, y, z, w
    // and 2 for a path without component. Bits 28 and 29 hold the component. So ".a" gives
    // 0x70000000 | hash and ".z" gives 0x20000000 | hash. For slots the word is the plain index.
    // Slots take reference curves, properties take value curves, and the other kind is refused.
    const Case cases[] = {
        {"m_Materials.Array.data[2]", true, true, true, 2u},
        {"m_Materials.Array.data[2]", false, true, false, 0u},
        {"m_Materials.Array.data[-1]", true, true, false, 0u},
        {"m_Materials.Array.size", true, true, false, 0u},
        {"material._Color.a", false, false, true, (1u << 30) | (3u << 28) | hash},
        {"material._Color.z", false, false, true, (0u << 30) | (2u << 28) | hash},
        {"material._Color", false, false, true, (2u << 30) | hash},
        {"material._Color.ab", false, false, false, 0u},
        {"material._Color.q", false, false, false, 0u},
        {"material._Color", true, false, false, 0u},
        {"materials._Color", false, false, false, 0u},
    };
    for (const Case& c : cases) {
        const IAnimationBinding& binding = c.slots ? *m_Slots : *m_Properties;
        uint32_t attribute = 0;
        EXPECT_EQ(binding.GenerateBinding(c.path, c.referenceCurve, attribute), c.binds) << c.path;
        if (c.binds) {
            EXPECT_EQ(attribute, c.attribute) << c.path;
        }
    }
    uint32_t attribute = 0;
    EXPECT_EQ(m_Slots->BindValue(attribute), kMaterialReferenceValueType);
    // Binding swaps the low 28 bits from hash to property index and keeps the top four, so kind
    // and component survive.
    attribute = (1u << 30) | (3u << 28) | hash;
    EXPECT_EQ(m_Properties->BindValue(attribute), MessageIdentifier::kFloat);
    EXPECT_EQ(attribute, (1u << 30) | (3u << 28) | (static_cast<uint32_t>(Id("_Color")) & 0x0FFFFFFFu));
    // A name no shader property has does not bind, and the word stays as it was.
    const uint32_t unknown = (2u << 30) | Quillet::ComputePropertyNameHash("_NoPropertyHasThisName");
    attribute = unknown;
    EXPECT_EQ(m_Properties->BindValue(attribute), -1);
    EXPECT_EQ(attribute, unknown);
}

TEST_F(RendererAnimationBindingTest, SlotCurvesOnlyReachExistingSlots) {
    Material& material = MakeMaterial();
    // Slots 0 and 1 exist, which makes index 2 the first one outside.
    m_Renderer->SetMaterialCount(2);
    const BoundCurve third = Bind(*m_Slots, "m_Materials.Array.data[2]", true);
    // A write outside the list is dropped instead of growing it, and reading the same curve gives
    // 0, the id of no object.
    m_Slots->SetPPtrValue(third, material.GetInstanceID());
    EXPECT_EQ(m_Renderer->GetMaterialCount(), 2);
    EXPECT_EQ(m_Slots->GetPPtrValue(third), 0);
    const BoundCurve second = Bind(*m_Slots, "m_Materials.Array.data[1]", true);
    m_Slots->SetPPtrValue(second, material.GetInstanceID());
    EXPECT_EQ(m_Slots->GetPPtrValue(second), material.GetInstanceID());
    EXPECT_EQ(m_Renderer->GetMaterial(1).Get(), &material);
}

TEST_F(RendererAnimationBindingTest, PropertyCurvesWriteTheBlockAndReadTheMaterialsOtherwise) {
    Material& material = MakeMaterial();
    // Each channel has its own value, so reading 0.5 proves that green was picked.
    material.SetColor(Id("_Color"), ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f));
    m_Renderer->SetMaterialCount(2);
    // Slot 0 stays empty, so the read has to go past it to find the material in slot 1.
    m_Renderer->SetMaterial(&material, 1);
    const BoundCurve green = Bind(*m_Properties, "material._Color.g", false);
    EXPECT_FLOAT_EQ(m_Properties->GetFloatValue(green), 0.5f);
    const BoundCurve missing = Bind(*m_Properties, "material._Nowhere", false);
    EXPECT_FLOAT_EQ(m_Properties->GetFloatValue(missing), 0.0f);

    // The first write creates the property block. From then on reads take the block's value, while
    // the material, which other renderers may share, keeps its 0.5.
    m_Properties->SetFloatValue(green, 0.125f);
    ASSERT_NE(m_Renderer->GetCustomProperties(), nullptr);
    EXPECT_NE(m_Renderer->GetCustomPropertiesHash(), 0u);
    EXPECT_FLOAT_EQ(m_Properties->GetFloatValue(green), 0.125f);
    EXPECT_FLOAT_EQ(material.GetColor(Id("_Color")).g, 0.5f);
    // Binding finds names the engine already knows.
    const int32_t shininessID = Id("_Shininess");
    // A path without a component addresses a single float, so the value lands in the block's float
    // entry.
    const BoundCurve shininess = Bind(*m_Properties, "material._Shininess", false);
    m_Properties->SetFloatValue(shininess, 0.75f);
    EXPECT_FLOAT_EQ(*m_Renderer->GetCustomProperties()->GetFloat(shininessID), 0.75f);
    EXPECT_FLOAT_EQ(m_Properties->GetFloatValue(shininess), 0.75f);
}

TEST_F(RendererAnimationBindingTest, AColourCurveInLinearSpaceStoresLinearAndReadsBackGamma) {
    const ScopedLinearRendering linear;

    const int32_t tint = Id("_Tint");
    const BoundCurve red = Bind(*m_Properties, "material._Tint.r", false);
    // The curve value is gamma: 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about 0.214, in the
    // block. Reading converts back, and the tighter tolerance there requires the two conversions
    // to undo each other.
    m_Properties->SetFloatValue(red, 0.5f);
    const float* stored = m_Renderer->GetCustomProperties()->GetVector(tint);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored[0], 0.214f, 0.002f);
    EXPECT_NEAR(m_Properties->GetFloatValue(red), 0.5f, 1e-4f);
}

}}  // namespace ::ORVEX_FILE_ID
