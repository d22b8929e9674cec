// Placeholder: the completion sequence is being written.
#include "screens/hinner.h"

void hinner() {}
