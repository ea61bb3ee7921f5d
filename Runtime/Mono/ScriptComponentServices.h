// The bridge's answers to the component rules about script behaviours and their scripts: which
// script a class has, whether it can be added, which components its class requires
// (RequiredComponentAttribute) and which class forbids a second instance (DisallowMultipleAttribute).
#pragma once

// Installs them in the object model; run once the managed domain exists.
void InstallScriptComponentServices();
void UninstallScriptComponentServices();
