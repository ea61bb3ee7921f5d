// A small scene of GUI script behaviours for the dispatch tests: behaviours are added by name and
// go at the end of each test, and frames are fed through the input event queue.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/InputEvent.h"

class GameObject;
class MonoBehaviour;

namespace OrvexTest {

InputEvent MouseEvent(uint32_t type, float x, float y, float dx = 0, float dy = 0);
InputEvent KeyEvent(uint16_t character, int32_t modifiers = 0);

class GUIScriptTest : public testing::Test {
protected:
    void TearDown() override;
    // A game object of that name with the GUI script, enabled.
    MonoBehaviour& Add(const char* name);
    // Queues the events, dispatches them and the repaint, as one frame does.
    void Frame(std::initializer_list<InputEvent> events);

private:
    std::vector<GameObject*> m_Objects;
};

}  // namespace OrvexTest
