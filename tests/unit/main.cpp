// Runs every unit test headless: the library's null system, no window, no
// sound, no timer. Retrace waits only count (platform/pacing.h).
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/pacing.h"
#include "qzd_config.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    headless = true;
    packfile_password(qzd_data_password);
    return RUN_ALL_TESTS();
}
