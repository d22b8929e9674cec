// The completion sequence shown when every item has been collected.
//
// hinner() runs until ESC (or the window is closed): stars drifting from the
// right at speeds by depth over a grey ramp of palette entries 192..255, the
// player's first cell spinning at double size, item tiles falling like snow,
// four lines of text and the flashing colour 15. Every random value comes
// from the shared generator in a fixed order, so the same generator state
// gives the same frames. The ramp and entry 15 keep their values afterwards.
#pragma once

constexpr int hinner_stars = 200;
constexpr int hinner_tiles = 30;

void hinner();
