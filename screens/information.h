// The information screen: the readme text of the datafile, scrolled.
#pragma once

void information();
