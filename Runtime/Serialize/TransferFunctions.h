// The four transfer kinds, for the files that instantiate a class's transfer function.
#pragma once
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeTransfer.h"

// Transfers a field under its own name.
#define TRANSFER(field) transfer.Transfer(field, #field)
