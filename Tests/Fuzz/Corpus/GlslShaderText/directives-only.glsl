#version 100
#define X