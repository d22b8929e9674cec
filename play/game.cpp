// Placeholder: the game loop is being written.
#include "play/game.h"

#include <allegro.h>

#include "shell/text.h"

int cycle = 0;

frame_input sample_input()
{
    return frame_input{static_cast<std::uint8_t>(key[KEY_ESC] ? in_escape : 0)};
}

void game_setup() {}

game_end game_frame(frame_input input)
{
    return (input.bits & in_escape) ? game_end::abandoned : game_end::none;
}

void game()
{
    game_setup();
    while (game_frame(sample_input()) == game_end::none)
        vvsync();
    window("Game Over", 100);
}
