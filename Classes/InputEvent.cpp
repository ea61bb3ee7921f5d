#include "Classes/InputEvent.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

char* CopyName(const char* name) {
    if (name == nullptr) return nullptr;
    const size_t size = std::strlen(name) + 1;
    char* copy = new char[size];
    std::memcpy(copy, name, size);
    return copy;
}

}}  // namespace ::ORVEX_FILE_ID

InputEvent::InputEvent(const InputEvent& other)
    : type(other.type),
      mousePosition{other.mousePosition[0], other.mousePosition[1]},
      delta{other.delta[0], other.delta[1]},
      button(other.button),
      modifiers(other.modifiers),
      pressure(other.pressure),
      clickCount(other.clickCount),
      character(other.character),
      keyCode(other.keyCode),
      commandName(ORVEX_FILE_ID::CopyName(other.commandName)) {}

InputEvent& InputEvent::operator=(const InputEvent& other) {
    if (this == &other) return *this;
    type = other.type;
    mousePosition[0] = other.mousePosition[0];
    mousePosition[1] = other.mousePosition[1];
    delta[0] = other.delta[0];
    delta[1] = other.delta[1];
    button = other.button;
    modifiers = other.modifiers;
    pressure = other.pressure;
    clickCount = other.clickCount;
    character = other.character;
    keyCode = other.keyCode;
    SetCommandName(other.commandName);
    return *this;
}

InputEvent::~InputEvent() { delete[] commandName; }

void InputEvent::SetCommandName(const char* name) {
    char* copy = ORVEX_FILE_ID::CopyName(name);
    delete[] commandName;
    commandName = copy;
}
