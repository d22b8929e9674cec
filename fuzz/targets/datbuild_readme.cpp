// The datafile builder's check of the information text. A text it accepts
// fits the information screen: at most 20000 bytes, lines within the 80
// columns, at most 250 rows, and a '*' marking the end of the scroll range.
#include "fuzz/fuzz_target.h"
#include "fuzz/support.h"
#include "tools/datbuild/content.h"

QZD_FUZZ_TARGET(datbuild_readme)
{
    if (datbuild::check_readme(fuzz::bytes(data, data + size)))
        return;
    if (size > 20000)
        fuzz::fail("datbuild_readme", "a text longer than the screen reads");
    int rows = 1;
    int column = 0;
    bool star = false;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = data[i];
        if (c == '\n') {
            ++rows;
            column = 0;
            continue;
        }
        if (c < 32 || c > 126)
            fuzz::fail("datbuild_readme", "a character outside the font was let through");
        star = star || c == '*';
        if (++column >= 80)
            fuzz::fail("datbuild_readme", "a line that wraps was let through");
    }
    if (rows > 250)
        fuzz::fail("datbuild_readme", "more rows than the screen holds");
    if (!star)
        fuzz::fail("datbuild_readme", "a text without its '*'");
}
