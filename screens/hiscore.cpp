// Placeholder: the hall of fame is being written.
#include "screens/hiscore.h"

void hiscore(int) {}
