// The least engine the shell runs on until the engine's own start-up is installed: it checks
// that the data folder exists, creates the main display's context as the graphics device,
// and its frame clears the back buffer to one colour and presents it.
#pragma once
#include "Classes/ShellEngine.h"

// The stand-in frame's clear colour, 8 bits per channel.
constexpr unsigned char kStandInClearColor[4] = {51, 76, 102, 255};

ShellEngineCalls MakeStandInEngineCalls();
