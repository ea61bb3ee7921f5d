// Engine classes of the serialization tests: a component holding references (to objects,
// transforms and through a nested struct) and an asset that records how it was awakened.
#pragma once
#include <string>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
// Component.h's inline accessors need GameObject complete.
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/PPtr.h"

class Transform;

namespace SerializeTest {

constexpr int kClassLinker = 214;
constexpr int kClassTestAsset = 215;
constexpr int kClassTestLevelManager = 216;

struct LinkGroup {
    std::string m_Label;
    std::vector<PPtr<Object>> m_Members;

    static const char* GetTypeString() { return "LinkGroup"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class Linker : public Component {
public:
    explicit Linker(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassLinker; }
    void FinishLoad(int awakeMode) override;

    ORVEX_DECLARE_OBJECT_SERIALIZE(Linker)

    PPtr<Object> m_Target;
    std::vector<PPtr<Transform>> m_Transforms;
    LinkGroup m_Group;
    int32_t m_Count = 0;
    // Where the transform was when this component was awakened.
    Vector3f m_AwakePosition{0, 0, 0};
    // Run after each write of a linker when set, as a script's callback before it is written.
    static void (*s_WrittenHook)(Linker& linker);
};

class TestAsset : public NamedObject {
public:
    explicit TestAsset(MemoryLabel label) : NamedObject(label) {}
    int GetClassID() const override { return kClassTestAsset; }
    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override;
    void CheckConsistency() override;

    ORVEX_DECLARE_OBJECT_SERIALIZE(TestAsset)

    // Run after each FinishLoad, as each consistency step and as each loading-thread finishing
    // step when set; tests use them to act in the middle of an integration or a load.
    static void (*s_FinishLoadHook)(TestAsset& asset);
    static void (*s_CheckConsistencyHook)(TestAsset& asset);
    static void (*s_LoadingThreadHook)(TestAsset& asset);

    std::vector<float> m_Values;
    PPtr<Object> m_Strong;
    std::vector<int> m_AwakeModes;
};

// A level manager with no fields, as levels carry them.
class TestLevelManager : public LevelGameManager {
public:
    explicit TestLevelManager(MemoryLabel label) : LevelGameManager(label) {}
    int GetClassID() const override { return kClassTestLevelManager; }
};

}  // namespace SerializeTest
