# The two packfile passwords: build settings shared by the game, the datafile
# builder and the fuzzers' build. A datafile only opens under the password it
# was built with, and a hall of fame only under its own.
set(QZD_DATA_PASSWORD "qz7d4t9f2k" CACHE STRING "packfile password of qzd.dat and sound.cfg (10 lower-case letters and digits)")
set(QZD_HISCORE_PASSWORD "Hall.0f.Fame.Qz7.K33p.All" CACHE STRING "packfile password of hiscore.dat (25 letters, digits and full stops)")
