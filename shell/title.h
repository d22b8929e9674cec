// The title menu: between start-up and shutdown, until X is held.
#pragma once

void title_menu();
