// The process arguments, kept for the whole run (not copied), with lookups of "-name" switches.
#pragma once
#include <string>
#include <vector>

void SetCommandLine(int argc, const char* const* argv);
// Some argument is "-" + `name`, in any letter case.
bool HasCommandLineArgument(const char* name);
// Neither "-batchmode" nor "-automated" was given.
bool IsInteractiveSession();
// The arguments after the first "-" + `name` up to the next one that begins with "-".
std::vector<std::string> GetCommandLineValues(const char* name);
// The first of those values, or "".
std::string GetFirstCommandLineValue(const char* name);
