// Quarter turns of a layer (MAWASI) and of the whole cube (KAITEN). They only
// change the CubeState: no drawing, counting or waiting happens here.
#pragma once

#include "model/CubeState.h"

namespace tavio {

// letter: U R F D B L f r u; suffix '+' or '-'. Anything else leaves the stickers
// and labels as they are (the strips and snapshots are still refreshed).
void MAWASI(CubeState& cube, char32_t letter, char32_t suffix);

// letter: X Y Z; suffix '+' or '-'. Anything else changes nothing.
void KAITEN(CubeState& cube, char32_t letter, char32_t suffix);

bool isLayerLetter(char32_t letter);     // U R F D B L f r u
bool isRotationLetter(char32_t letter);  // X Y Z

}  // namespace tavio
