// The transfer functions and awake step of the serialization tests' engine classes.
#include "Tests/Runtime/Serialize/SerializeTestObjects.h"

#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"

namespace SerializeTest {

// Each Transfer lists its class's fields once for every kind of transfer, base class first, so the
// order of the calls is the order in the data. After a load, FinishLoad records what the tests
// look at later, and the static hooks, null unless a test sets them, let it step in at that
// moment.
template <class TransferFunction>
void LinkGroup::Transfer(TransferFunction& transfer) {
    TRANSFER(m_Label);
    transfer.Transfer(m_Members, "m_Members", MetaStrongReference);
}

void Linker::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    // Without a game object or transform the position keeps its initial zeros.
    if (transform != nullptr) m_AwakePosition = transform->GetPosition();
}

template <class TransferFunction>
void Linker::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.Transfer(m_Target, "m_Target", MetaStrongReference);
    TRANSFER(m_Transforms);
    TRANSFER(m_Group);
    TRANSFER(m_Count);
    // Runs after the last field is passed on, so what the hook changes in this linker comes too
    // late for the current write.
    if constexpr (TransferFunction::IsWriting())
        if (s_WrittenHook != nullptr) s_WrittenHook(*this);
}
ORVEX_IMPLEMENT_OBJECT_SERIALIZE(Linker)

void (*Linker::s_WrittenHook)(Linker& linker) = nullptr;

void (*TestAsset::s_FinishLoadHook)(TestAsset& asset) = nullptr;
void (*TestAsset::s_CheckConsistencyHook)(TestAsset& asset) = nullptr;
void (*TestAsset::s_LoadingThreadHook)(TestAsset& asset) = nullptr;

void TestAsset::FinishLoadOnLoadingThread() {
    if (s_LoadingThreadHook != nullptr) s_LoadingThreadHook(*this);
}

void TestAsset::FinishLoad(int awakeMode) {
    // Noted before the hook runs, so a hook already sees the current mode at the end of the list.
    m_AwakeModes.push_back(awakeMode);
    if (s_FinishLoadHook != nullptr) s_FinishLoadHook(*this);
}

void TestAsset::CheckConsistency() {
    if (s_CheckConsistencyHook != nullptr) s_CheckConsistencyHook(*this);
}

// m_AwakeModes is left out on purpose of the data: it tells what happened to this instance in
// memory.
template <class TransferFunction>
void TestAsset::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    TRANSFER(m_Values);
    transfer.Transfer(m_Strong, "m_Strong", MetaStrongReference);
}
ORVEX_IMPLEMENT_OBJECT_SERIALIZE(TestAsset)

}  // namespace SerializeTest
