// The engine's precompiled set plus GoogleTest, shared by every test executable.
#pragma once
#include "EnginePch.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
