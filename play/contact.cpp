// Placeholder: contact and death are being written.
#include "play/contact.h"

void contact_scan() {}
void zundo_die() {}
