// Path text operations; the separator is "/" only.
#pragma once
#include <string>

// `path` and `name` with exactly one "/" between them; either alone when the other is empty.
std::string PathJoin(const std::string& path, const std::string& name);
std::string AppendPathNameExtension(const std::string& name, const std::string& extension);
// The text after the last "." of the last component; empty when it has none.
std::string GetPathNameExtension(const std::string& path);
std::string DeletePathNameExtension(const std::string& path);
// The text after the last "/"; the whole path when there is none.
std::string PathLastComponent(const std::string& path);
// The text before the last "/"; empty when there is none.
std::string DeleteLastPathNameComponent(const std::string& path);
