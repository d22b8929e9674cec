// Enemy spawning: which spawn codes place which types, in what order, and the
// first step read from the direction codes around the start cell.
#include <array>
#include <vector>

#include "enemies_fixture.h"

namespace enemies_test {
namespace {

using SpawnTest = EnemiesTest;

// set_nastas frees every slot before it scans, so the type 7 left in slot 3 is gone even though
// the room places nothing. Code 29 is a direction code and code 1 is a plain tile.
TEST_F(SpawnTest, RoomWithoutSpawnCodesLeavesEverySlotFree)
{
    put(room, 10, 10, 29);  // direction codes and tiles alone spawn nothing
    put(room, 11, 10, 1);
    nasta[3].type = 7;      // left over from another room
    set_nastas();
    for (const auto& n : nasta)
        EXPECT_EQ(n.type, 0);
}

TEST_F(SpawnTest, SpawnCodeRangesGiveTheirTypes)
{
    struct spawn_case {
        int code;
        int type;  // 0: spawns nothing
    };
    // Each spawn range maps to types by a fixed offset: 17..26 give 1..10, 50..59 give 11..20,
    // 100..107 give 21..28 and 134..141 give 29..36. The table pins both ends of every range and
    // the codes just outside them.
    const spawn_case cases[] = {
        {16, 0},  {17, 1},  {18, 2},   {26, 10},  {27, 0},  {49, 0},   {50, 11},
        {59, 20}, {60, 0},  {99, 0},   {100, 21}, {107, 28}, {108, 0}, {133, 0},
        {134, 29}, {136, 31}, {137, 32}, {141, 36}, {142, 0}, {255, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The same cell is rewritten on each pass, so each scan sees only one code. Cell (6, 9)
        // lands at pixel (48, 72), eight pixels to a cell, and slot 1 staying free shows that the
        // previous pass was wiped.
        put(room, 6, 9, c.code);
        set_nastas();
        EXPECT_EQ(nasta[0].type, c.type);
        if (c.type) {
            EXPECT_EQ(nasta[0].x, 48);
            EXPECT_EQ(nasta[0].y, 72);
        }
        EXPECT_EQ(nasta[1].type, 0);
    }
}

TEST_F(SpawnTest, ElevenSpawnCodesPlaceTheFirstEightColumnByColumn)
{
    struct spot {
        int col, row, code;
    };
    // Put down in an order of their own; the scan order decides.
    const spot spots[] = {
        {30, 2, 17}, {3, 20, 18}, {3, 4, 50},  {0, 23, 100}, {12, 0, 134}, {39, 23, 19},
        {7, 7, 141}, {20, 10, 59}, {3, 5, 107}, {25, 1, 26},  {10, 15, 20},
    };
    for (const auto& s : spots)
        put(room, s.col, s.row, s.code);
    set_nastas();

    // The scan goes column by column and top to bottom inside a column: column 0 (row 23), then
    // column 3 at rows 4, 5 and 20, then columns 7, 10, 12 and 20. The codes at columns 25, 30 and
    // 39 find no slot left. Every step is zero because a neighbouring spawn code steers nothing.
    const std::array<nasta_slot, nasta_count> expected = {{
        {0, 184, 0, 0, 21},
        {24, 32, 0, 0, 11},
        {24, 40, 0, 0, 28},
        {24, 160, 0, 0, 2},
        {56, 56, 0, 0, 36},
        {80, 120, 0, 0, 4},
        {96, 0, 0, 0, 29},
        {160, 80, 0, 0, 20},
    }};
    for (int i = 0; i < nasta_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nasta[i].x, expected[i].x);
        EXPECT_EQ(nasta[i].y, expected[i].y);
        EXPECT_EQ(nasta[i].type, expected[i].type);
    }
}

TEST_F(SpawnTest, RowTwentyFourIsNeverScanned)
{
    // Only rows 0..23 are scanned, though a room holds 30 rows of 40. A code on row 24 places
    // nothing, while one on row 23 gives y 184.
    put(room, 5, 24, 17);
    set_nastas();
    EXPECT_EQ(nasta[0].type, 0);

    put(room, 5, 23, 18);
    set_nastas();
    EXPECT_EQ(nasta[0].type, 2);
    EXPECT_EQ(nasta[0].y, 184);
    EXPECT_EQ(nasta[1].type, 0);
}

TEST_F(SpawnTest, OnlyTheCurrentRoomIsScanned)
{
    // The same cell in the rooms on either side is not seen from room 51.
    put(room + 1, 5, 5, 17);
    put(room - 1, 5, 5, 17);
    set_nastas();
    EXPECT_EQ(nasta[0].type, 0);
}

// The first step from the four neighbours of the start cell (10, 10).
TEST_F(SpawnTest, FirstStepFromTheNeighbours)
{
    struct step_case {
        const char* name;
        int left, right, above, below;  // tile codes; 0 = empty
        int dx, dy;
    };
    // Codes 27..30 step by 1 and codes 60..63 step by 2, as up, down, right and left, and each
    // sets only its own axis. Neighbours are read left before right and above before below, first
    // in a slow pass and then in a fast pass, and a later read overwrites the same axis. So left
    // 62 with 30 below keeps dx 2, because the fast pass comes last.
    const step_case cases[] = {
        {"nothing around: stands still", 0, 0, 0, 0, 0, 0},
        {"up 1", 27, 0, 0, 0, 0, -1},
        {"down 1", 0, 28, 0, 0, 0, 1},
        {"right 1", 0, 0, 29, 0, 1, 0},
        {"left 1", 0, 0, 0, 30, -1, 0},
        {"up 2", 0, 60, 0, 0, 0, -2},
        {"down 2", 61, 0, 0, 0, 0, 2},
        {"right 2", 0, 0, 0, 62, 2, 0},
        {"left 2", 0, 0, 63, 0, -2, 0},
        {"down on the left, up below: the lower neighbour is read last", 28, 0, 0, 27, 0, -1},
        {"right above, fast left on the left: the second pass wins", 63, 0, 29, 0, -2, 0},
        {"down on one side, right on another: diagonal", 28, 0, 29, 0, 1, 1},
        {"fast up, slow right: diagonal at mixed speeds", 0, 60, 0, 29, 1, -2},
        {"right then left in one pass: the last wins", 29, 30, 0, 0, -1, 0},
        {"right on the left, left below: below is last", 29, 0, 0, 30, -1, 0},
        {"slow after fast on one axis: fast still wins", 62, 0, 0, 30, 2, 0},
        {"two fast codes: the later wins", 62, 63, 0, 0, -2, 0},
        {"fast up above, slow down below", 0, 0, 60, 28, 0, -2},
        {"all four slow: the later of each axis", 27, 28, 29, 30, -1, 1},
        {"plain tiles are no direction", 1, 33, 80, 255, 0, 0},
        {"spawn codes are no direction", 17, 50, 100, 134, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The map is wiped for each case so that no code lingers. The start cell (10, 10) sits at
        // pixel (80, 80), which is how the loop below finds its enemy.
        std::memset(map, 0, sizeof map);
        put(room, 10, 10, 17);
        put(room, 9, 10, c.left);
        put(room, 11, 10, c.right);
        put(room, 10, 9, c.above);
        put(room, 10, 11, c.below);
        set_nastas();
        // A neighbour that is itself a spawn code places an enemy of its own
        // (column 9 comes first); find the one on (10, 10).
        const nasta_slot* at = nullptr;
        for (const auto& n : nasta)
            if (n.type && n.x == 80 && n.y == 80)
                at = &n;
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(at->dx, c.dx);
        EXPECT_EQ(at->dy, c.dy);
    }
}

// Only the four cells that share an edge steer. The four diagonal cells and (12, 10) all hold
// codes, yet the enemy stands still.
TEST_F(SpawnTest, DiagonalNeighboursDoNotSteer)
{
    put(room, 10, 10, 17);
    put(room, 9, 9, 29);
    put(room, 11, 9, 28);
    put(room, 9, 11, 30);
    put(room, 11, 11, 27);
    put(room, 12, 10, 29);  // two cells away
    set_nastas();
    EXPECT_EQ(nasta[0].dx, 0);
    EXPECT_EQ(nasta[0].dy, 0);
}

// Neighbours past the room's edge read on through the world's linear layout.
TEST_F(SpawnTest, NeighboursPastTheEdgeReadTheLinearLayout)
{
    struct edge_case {
        const char* name;
        int in_room, col, row;           // the spawn cell
        int code_room, code_col, code_row, code;
        int dx, dy;
    };
    // A cell's index is room * 1200 + row * 40 + col, and its neighbours are index ±1 and ±40 with
    // no clamping to the room. Column 39 + 1 is column 0 of the next row, and row 0 − 40 is row 29
    // of the room before. For room 99, column 39, row 23, the right neighbour is index 119760,
    // which is row 24, column 0 of room 99.
    const edge_case cases[] = {
        {"column 39 sees column 0 of the next row", room, 39, 5, room, 0, 6, 29, 1, 0},
        {"column 39 does not see column 0 of its own row", room, 39, 5, room, 0, 5, 29, 0, 0},
        {"column 0 sees column 39 of the row above", room, 0, 5, room, 39, 4, 30, -1, 0},
        {"row 0 sees row 29 of the room before", room, 5, 0, room - 1, 5, 29, 28, 0, 1},
        {"row 23 sees row 24 below", room, 5, 23, room, 5, 24, 27, 0, -1},
        {"room 99's last rows stay inside the world", 99, 39, 23, 99, 0, 24, 62, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(map, 0, sizeof map);
        // set_nastas scans the player's room, so the room is set before the codes are placed.
        zundo.room = c.in_room;
        put(c.in_room, c.col, c.row, 17);
        put(c.code_room, c.code_col, c.code_row, c.code);
        set_nastas();
        ASSERT_EQ(nasta[0].type, 1);
        EXPECT_EQ(nasta[0].dx, c.dx);
        EXPECT_EQ(nasta[0].dy, c.dy);
    }
}

TEST_F(SpawnTest, AboveTheFirstRoomReadsAsNoDirection)
{
    // Above (5, 0) of room 0 is position -35; the world's last bytes must not
    // stand in for it.
    zundo.room = 0;
    put(0, 5, 0, 17);
    // A read that wrapped round the end of map would find code 28 (down) at either byte. Getting
    // dx 0 and dy 0 shows that the negative index reads as no direction.
    map[world_bytes - 35] = 28;
    map[world_bytes - 1] = 28;
    set_nastas();
    ASSERT_EQ(nasta[0].type, 1);
    EXPECT_EQ(nasta[0].dx, 0);
    EXPECT_EQ(nasta[0].dy, 0);
}

TEST_F(SpawnTest, AddNastaFillsTheLowestFreeSlotAndRefusesWhenFull)
{
    // add_nasta(32, 48, 5) targets cell (4, 6), that is 32 / 8 and 48 / 8, so this code gives it
    // dx 1. The first adds land on cells (12..13, 6), which have no codes around them, and stay
    // still.
    put(room, 5, 6, 29);  // right of (4, 6)
    for (int i = 0; i < nasta_count; ++i)
        EXPECT_EQ(add_nasta(100 + i, 50, 3), 1);
    // With every slot taken, add_nasta returns 0 and, as the loop below checks, leaves each slot
    // as it was.
    EXPECT_EQ(add_nasta(32, 48, 5), 0);
    for (int i = 0; i < nasta_count; ++i) {
        EXPECT_EQ(nasta[i].x, 100 + i);
        EXPECT_EQ(nasta[i].type, 3);
    }

    // Freeing slot 2 makes it the lowest free slot, so the next add fills it instead of failing.
    nasta[2].type = 0;
    EXPECT_EQ(add_nasta(32, 48, 5), 1);
    EXPECT_EQ(nasta[2].x, 32);
    EXPECT_EQ(nasta[2].y, 48);
    EXPECT_EQ(nasta[2].type, 5);
    EXPECT_EQ(nasta[2].dx, 1);
    EXPECT_EQ(nasta[2].dy, 0);
}

TEST_F(SpawnTest, AddNastaStartsFromRestWhateverTheSlotHeld)
{
    // Type 0 marks the slot as free. Its leftover step of -2, 2 must not survive, since cell (5,
    // 5) has no codes around it.
    nasta[0] = nasta_slot{7, 7, -2, 2, 0};
    ASSERT_EQ(add_nasta(40, 40, 9), 1);
    EXPECT_EQ(nasta[0].dx, 0);
    EXPECT_EQ(nasta[0].dy, 0);
}

TEST_F(SpawnTest, ClearingFreesTheSlotsAndKeepsTheirFields)
{
    nasta[4] = nasta_slot{12, 34, -1, 2, 6};
    // clear_nastas only zeroes the type, so the old position and step stay until set_nastas or
    // add_nasta writes over them.
    clear_nastas();
    EXPECT_EQ(nasta[4].type, 0);
    EXPECT_EQ(nasta[4].x, 12);
    EXPECT_EQ(nasta[4].y, 34);
    EXPECT_EQ(nasta[4].dx, -1);
    EXPECT_EQ(nasta[4].dy, 2);
}

TEST_F(SpawnTest, EnteringARoomAgainGivesTheSameEnemies)
{
    const int other = room + 1;
    // Slot 0 starts at (4, 6), steered right by the 29 beside it. Slot 1 is type 13 from code 52,
    // with 61 below giving dy 2. Slot 2 is type 22 from code 101. Forty moves then take them away
    // from their start cells.
    put(room, 4, 6, 17);
    put(room, 5, 6, 29);
    put(room, 20, 3, 52);
    put(room, 20, 4, 61);
    put(room, 30, 12, 101);
    put(other, 8, 8, 18);

    set_nastas();
    std::array<nasta_slot, nasta_count> first;
    std::copy(std::begin(nasta), std::end(nasta), first.begin());
    for (int i = 0; i < 40; ++i)
        move_nastas();

    zundo.room = other;
    set_nastas();
    EXPECT_EQ(nasta[0].type, 2);
    EXPECT_EQ(nasta[1].type, 0);

    // Coming back rescans the map, so the enemies reappear as they first started, not where they
    // were when the player left.
    zundo.room = room;
    set_nastas();
    for (int i = 0; i < nasta_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nasta[i].type, first[i].type);
        if (first[i].type) {
            EXPECT_EQ(nasta[i].x, first[i].x);
            EXPECT_EQ(nasta[i].y, first[i].y);
            EXPECT_EQ(nasta[i].dx, first[i].dx);
            EXPECT_EQ(nasta[i].dy, first[i].dy);
        }
    }
    EXPECT_EQ(nasta[0].dx, 1);
    EXPECT_EQ(nasta[1].dy, 2);
}

// init_frames as the sheet layout reads it: each type's first image, its mode
// and where it lies in the sprite sheet.
TEST_F(SpawnTest, EachTypeStartsAtItsCellOfTheSheet)
{
    struct type_case {
        int type, mode, first, x, y;
    };
    // Mode 0 ignores the direction, mode 1 depends on it, and mode 2 shows a single image. Cell 12
    // lies in band 0, at x 16 * (12 % 8) = 64 and y 16 * (2 + 12 / 8) = 48, and cell 160 lies in
    // band 2 at (288, 32). Types 32 and 36 start on cell -1, one cell left of the sheet at (-16,
    // 32).
    const type_case cases[] = {
        {1, 0, 12, 64, 48},    {2, 0, 8, 0, 48},      {3, 0, 16, 0, 64},
        {4, 1, 24, 0, 80},     {5, 1, 32, 0, 96},     {6, 0, 40, 0, 112},
        {7, 1, 48, 0, 128},    {8, 1, 56, 0, 144},    {9, 0, 64, 0, 160},
        {10, 1, 72, 0, 176},   {11, 1, 0, 0, 32},     {12, 1, 80, 144, 32},
        {13, 1, 88, 144, 48},  {14, 1, 96, 144, 64},  {15, 0, 104, 144, 80},
        {16, 0, 112, 144, 96}, {17, 0, 120, 144, 112}, {18, 1, 128, 144, 128},
        {19, 0, 136, 144, 144}, {20, 1, 144, 144, 160},
        {21, 2, 152, 144, 176}, {22, 2, 153, 160, 176}, {23, 2, 154, 176, 176},
        {24, 2, 155, 192, 176}, {25, 2, 156, 208, 176}, {26, 2, 157, 224, 176},
        {27, 2, 158, 240, 176}, {28, 2, 159, 256, 176},
        {29, 1, 160, 288, 32},  {30, 1, 168, 288, 48},  {31, 1, 176, 288, 64},
        {32, 0, -1, -16, 32},   {36, 0, -1, -16, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(mir[c.type], c.mode);
        EXPECT_EQ(nasta_cell(c.type, 0, 0), c.first);
        const sheet_point at = nasta_sheet_point(nasta_cell(c.type, 0, 0));
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
        // Mode 1 turns to its second four while moving left; the others
        // ignore the direction; only mode 2 ignores the phase.
        EXPECT_EQ(nasta_cell(c.type, -1, 0), c.first + (c.mode == 1 ? 4 : 0));
        // With dx 2 and phase 3, modes 0 and 1 advance three images: type 4 gives 24 + 3 = 27,
        // while type 21 stays on 152.
        EXPECT_EQ(nasta_cell(c.type, 2, 3), c.first + (c.mode == 2 ? 0 : 3));
    }
    // Entry 0, the type of a free slot, holds no image and mode 0.
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(mir[0], 0);
}

}  // namespace
}  // namespace enemies_test
