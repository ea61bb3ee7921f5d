// A fresh quality settings manager with a seventh level (index 6), stood in for a test's run as the
// game's start picks a level by index; the manager it stood in for is put back afterwards.
#pragma once
#include "Runtime/Core/Memory/MemoryLabels.h"
#include "Runtime/Core/Objects/ClassIDs.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Settings/QualitySettings.h"

namespace OrvexTest {

class StandInQuality {
public:
    void Install() {
        m_Previous = GetManagerPtrFromContext(kQualitySettingsIndex);
        m_Quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Quality->Reset();
        m_Quality->GetLevels().push_back(m_Quality->GetLevels().back());
        SetManagerPtrInContext(kQualitySettingsIndex, m_Quality);
    }
    void Restore() {
        SetManagerPtrInContext(kQualitySettingsIndex, m_Previous);
        Object::DestroySingleObject(m_Quality);
        m_Quality = nullptr;
        m_Previous = nullptr;
    }

private:
    QualitySettings* m_Quality = nullptr;
    Object* m_Previous = nullptr;
};

}  // namespace OrvexTest
