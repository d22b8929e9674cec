// The completion sequence shown when every item has been collected.
#pragma once

void hinner();
