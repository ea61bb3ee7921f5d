#include "Tests/Support/ObjectModelSetup.h"

#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/Object.h"

void OrvexTest::StartObjectModel(void (*registerClasses)(), void (*registerHandlers)()) {
    Object::StaticInitialize();
    Object::InitializeAllClasses();
    if (registerClasses != nullptr) {
        registerClasses();
        Object::InitializeAllClasses();  // rebuilds the derived-class table with the added classes
    }
    InitializeMessageIdentifiers();
    Object::CallInitializeClass();
    Object::CallPostInitializeClass();
    if (registerHandlers != nullptr) registerHandlers();
    BuildMessageTable();
}
