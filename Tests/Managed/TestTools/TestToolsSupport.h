// Small helpers of the test tools' tests: the script side of scene objects and of the behaviours
// added to them, and the lines a run logged.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace TestToolsTests {

inline ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// The script instance of a behaviour of class T added to the object.
template <class T> ScriptRef<T> AddScript(OrvexTest::BehaviourScene& scene, GameObject& gameObject) {
    return ScriptRef<T>::FromObject(scene.Add(gameObject, T::StaticClass()).GetInstance());
}
template <class T> ScriptRef<T> MakeAsset(OrvexTest::BehaviourScene& scene, const char* name) {
    return ScriptRef<T>::FromObject(scene.MakeAsset(T::StaticClass(), name).GetInstance());
}

inline std::vector<std::string> Lines(const OrvexTest::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Get()) lines.push_back(line.message);
    return lines;
}

inline size_t CountContaining(const OrvexTest::LogCapture& log, const std::string& text) {
    size_t count = 0;
    for (const auto& line : log.Get()) count += line.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace TestToolsTests

namespace TestToolsTests {
// A managed exception that escapes a test names its class and message.
template <class Body> void Describing(Body&& body) {
    try {
        body();
    } catch (const ScriptException& e) {
        ADD_FAILURE() << e.GetException()->GetClass()->name << ": " << ToUtf8(e.GetException()->get_Message());
    }
}
}  // namespace TestToolsTests
