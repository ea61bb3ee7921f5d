// Loaded with dlopen, as Mesa loads its driver and libLLVM, so its thread-local lives in a dynamic
// TLS block that the dynamic linker allocates on each thread's first access.
thread_local void* t_Held;

extern "C" void** LeakCheckModuleSlot() { return &t_Held; }
