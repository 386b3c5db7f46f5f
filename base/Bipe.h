#pragma once
// The computer's beep. The core cannot sound it by itself: the program
// installs the window system's beep; until then it is silent.

inline void (*GanchoBipe)() = nullptr;

inline void Bipe()
{
    if (GanchoBipe) GanchoBipe();
}
