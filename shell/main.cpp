// The game's entry point. It reads no arguments and always ends with status 0.
#include "shell/startup.h"

int main()
{
    return run_program();
}
