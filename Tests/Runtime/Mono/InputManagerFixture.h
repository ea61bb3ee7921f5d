// A test's own input manager in the manager slot, over a 100x100-point view on a 100x100-pixel
// screen, with a fresh touch table; the previous manager is put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Classes/InputManager.h"
#include "Classes/TouchTable.h"
#include "Platform/Device/DeviceModel.h"
#include "Platform/Device/DeviceTouch.h"

namespace OrvexTest {

class InputManagerFixture : public testing::Test {
protected:
    void SetUp() override {
        m_Previous = GetInputManagerPtr();
        m_Input = std::make_unique<InputManager>(kMemManager);
        m_Input->Reset();
        SetManagerPtrInContext(kInputManagerIndex, m_Input.get());
        m_View.frame = m_View.bounds = {0, 0, 100, 100};
        SetTouchCoordinateSpace(&m_View, 100, 100);
        InitTouchTable();
    }
    void TearDown() override {
        ResetTouchTable();
        SetManagerPtrInContext(kInputManagerIndex, m_Previous);
    }

    std::unique_ptr<InputManager> m_Input;
    InputManager* m_Previous = nullptr;
    DeviceView m_View;
};

}  // namespace OrvexTest
