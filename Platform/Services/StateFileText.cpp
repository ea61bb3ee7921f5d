/*
 * Writes and reads text entries of a UserDefaults file; StateText returns a pointer into the value
 * that Find gave, not a copy of the text.
 */
#include "Platform/Services/StateFileText.h"

#include "Platform/Device/UserDefaults.h"

void SetStateText(UserDefaults& file, const std::string& key, const std::string& text) {
    UserDefaultsValue value;
    value.kind = UserDefaultsValue::kString;
    value.stringValue = text;
    file.Set(key, value);
}

const std::string* StateText(const UserDefaults& file, const std::string& key) {
    const UserDefaultsValue* value = file.Find(key);
    return value != nullptr && value->kind == UserDefaultsValue::kString ? &value->stringValue : nullptr;
}
