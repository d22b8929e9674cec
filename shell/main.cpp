// The game's entry point. It reads no arguments and always ends with status 0.
#include "qzd_icon_xpm.h"
#include "shell/startup.h"

// Allegro's X11 window takes its icon from here when it is created, which
// happens as the library starts.
extern "C" {
extern void* allegro_icon;
}

int main()
{
    allegro_icon = const_cast<char**>(qzd_icon_xpm);
    return run_program();
}
