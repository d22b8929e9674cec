// Placeholder: the information screen is being written.
#include "screens/information.h"

void information() {}
