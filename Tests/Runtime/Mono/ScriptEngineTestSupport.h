// Engine start-up and shutdown for the test executables that run scripts: the object model, the
// message table and the script domain; then, for those that load script assemblies, a data folder
// with their stubs and the MonoManager that reads it.
#pragma once
#include <string>
#include <vector>

namespace OrvexTest {

// As engine start-up does; registerStandIns, when given, runs once the classes are first
// initialised (to register test classes in place of ones the engine lacks). False on failure.
bool StartScriptEngine(void (*registerStandIns)() = nullptr);
void StopScriptEngine();

// A temporary data folder, made the current directory, with the stubs of the engine assembly and
// of the test image (as testFileName) under "Managed/", and a MonoManager that loads assemblyNames
// from it. False on failure.
bool StartScriptManager(const std::string& testImage, const std::string& testFileName,
                        const std::vector<std::string>& assemblyNames);
void StopScriptManager();
const std::string& ScriptDataFolder();

// The script runtime with the engine assembly loaded by a MonoManager, over an object model the
// caller started. False on failure.
bool StartEngineAssembly();
void StopEngineAssembly();

}  // namespace OrvexTest
