"""The rooms' names, at most 30 characters each, by room number."""

NAMES = [
    # 0-9: the ice peaks
    "Frostbite Summit", "The Frozen Stair", "Wind of the Peaks", "Icicle Gallery", "Snowblind Ledge",
    "The Glacier Mouth", "Crown of Winter", "Avalanche Run", "Hall of the Cold King", "World's End Peak",
    # 10-19: the ice caverns
    "The Blue Grotto", "Frozen Waterfall", "Crystal Chimney", "Slippery Slope", "The Cold Shaft",
    "Snowdrift Hollow", "The Ice Palace Gate", "Hailstone Hall", "The Frost Garden", "Polar Night",
    # 20-29: garden heights and the factory roof
    "The Orchard Wall", "Tree Top Walk", "The Hanging Gardens", "Windmill Hill", "The Well Shaft",
    "Beehive Meadow", "The Greenhouse", "Smokestack Roof", "Water Tower", "The Crane Yard",
    # 30-39: castle upper floors, garden, factory
    "The Armoury", "Tower Stairwell", "The Library", "The Chapel Roof", "The Rose Garden",
    "Hedge Maze", "Potting Shed", "Boiler Room", "Pressure Valves", "The Foundry",
    # 40-49
    "Knights' Gallery", "The Bell Tower", "The Great Hall", "Throne Room", "The Kitchen Garden",
    "Fountain Court", "Compost Heap", "The Assembly Line", "Packing Floor", "Conveyor Chaos",
    # 50-59: the start row
    "The West Rampart", "Castle Gatehouse", "The Guard Room", "The Castle Moat", "The Garden Gate",
    "The Vegetable Patch", "The Old Greenhouse", "The Factory Gate", "Loading Bay", "The Generator",
    # 60-69
    "The Dungeon", "The Torture Chamber", "The Wine Cellar", "The Castle Well", "The Root Cellar",
    "Mole Tunnels", "The Drainage Pit", "Sewer Pumps", "Electric Avenue", "Robot Repair Shop",
    # 70-79: the upper caves and the factory's deep end
    "The Cave Mouth", "Dripping Gallery", "The Mushroom Grove", "Bats in the Belfry", "Crystal Cavern",
    "The Old Mine", "Rusty Rails", "The Scrap Heap", "Furnace Floor", "The Slag Pit",
    # 80-89: the middle caves
    "Underground Lake", "The Glowworm Hollow", "The Lava Tubes", "Spider's Parlour", "The Bone Yard",
    "The Deep Mine", "The Sunken Temple", "Scorpion Nest", "Magma Chamber", "Demon's Lair",
    # 90-99: the deepest caves
    "The Cold Depths", "Echo Chamber", "The Stone Forest", "The Lost Miners", "Fungus Forest",
    "The Abyss", "Obsidian Halls", "The Molten Core", "The Last Gem", "The Bottom of the World",
]

assert len(NAMES) == 100
