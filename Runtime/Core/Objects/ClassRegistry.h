// Class-callback table: each class registers its register, initialize, post-initialize and
// clean-up functions from a static initialiser; the start-up phases call them in class-ID order.
#pragma once

using ClassCallback = void (*)();

void RegisterClassCallbacks(int classID, ClassCallback registerClass, ClassCallback initialize,
                            ClassCallback postInitialize, ClassCallback cleanup);

// Registers "Object" (0, no base, abstract, no factory).
void RegisterObjectClass();

// In a class's .cpp: registers the class's callbacks at static initialisation.
#define ORVEX_REGISTER_CLASS_CALLBACKS(Name, classID, registerFn, initFn, postInitFn, cleanupFn)          \
    namespace { namespace ORVEX_FILE_ID {                                                                  \
    const int s_ClassCallbacks##Name = (RegisterClassCallbacks((classID), (registerFn), (initFn),         \
                                                               (postInitFn), (cleanupFn)), 0);            \
    }}
