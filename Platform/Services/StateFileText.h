// The stand-ins keep their state as text entries of a user-defaults file.
#pragma once
#include <string>

class UserDefaults;

void SetStateText(UserDefaults& file, const std::string& key, const std::string& text);
// Null when the key holds no text.
const std::string* StateText(const UserDefaults& file, const std::string& key);
