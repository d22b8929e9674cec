"""Every picture of the tile sheet: codes 1..160, each with its variation.

About half of the cells of a room show the variation picture instead of the
main one, chosen by a fixed pseudo-random pattern, so a variation is the same
tile worn differently (a crack, a moss patch, another brick joint) and never a
different shape: walls stay walls, items keep their silhouette, stairs keep
their slope exactly, scrolling pictures keep their outline.

Light falls from the top left: lit edges on top and left, shadow on the bottom
and right.  Tiles drawn in front of the actors are kept light and see-through;
background tiles may be fuller and are kept a little darker.

Each entry: code, zone, what it shows, ramps, drawing (see tiles_draw).
"""

from tiles_draw import split_art, parse, spawn_marker, direction_marker, stair, pebbles
from tiles_props import DIRECTIONS, enemy_type

ART = {}


def T(code, zone, name, ramps, text):
    where = "code %d (%s)" % (code, name)
    if code in ART:
        raise ValueError("%s drawn twice" % where)
    ramps = ramps.split()
    main, var = split_art(text, where)
    ART[code] = {"zone": zone, "name": name, "ramps": ramps, "text": (main, var),
                 "main": parse(main, ramps, where), "var": parse(var, ramps, where)}


def S(code, zone, name, ramps, main, var):
    """A tile given as two generated pictures."""
    T(code, zone, name, ramps, "\n".join(a + " " + b for a, b in zip(main, var)))


# ---------------------------------------------------------------- castle ---
# Blue-grey dressed stone, dark oak, red cloth and gold trim.

T(1, "castle", "castle brick wall", "slate moss", """
66666652 66666652
65555542 65525542
54444432 54442432
22222222 22222222
66526666 66526666
55426555 55426535
44325444 44325434
22222222 22222222
""")

T(2, "castle", "dressed stone block", "slate", """
66666653 66666653
65555543 65555543
65545543 65545543
65555443 65553443
65455543 65535543
65555443 65355443
54444332 54444332
33333221 33333221
""")

T(7, "castle", "rough inner stonework", "slate", """
55541551 55541551
54431431 54331431
43321321 43321321
11111111 11111111
41554155 41554155
31543154 31543144
21432143 21422143
11111111 11111111
""")

T(9, "castle", "stone column", "slate", """
25765431 25765431
25765431 25765431
25765431 25763431
25765431 25765331
25765431 25765431
25765431 25765431
14544321 14544321
25765431 25765431
""")

T(15, "castle", "flagstone floor edge", "slate", """
77777776 77777776
66666653 66656653
22222222 22222222
66666652 66666652
65555542 65555542
54444432 54434432
44444432 44444432
22222222 22222222
""")

T(31, "castle", "mossy castle brick", "slate moss", """
dcd66dc2 66dcd652
cbc55b42 655cb542
5b444432 5444b432
2b222222 2222b222
66526666 6652666d
55426555 55426c55
4432b444 4432b444
22222222 22222222
""")

T(3, "castle", "stone ledge", "slate", """
77777775 77777775
65555553 65535553
22222222 22222222
..6542.. ..6542..
...52... ...52...
........ ........
........ ........
........ ........
""")

T(4, "castle", "oak beam (background)", "earth", """
55555554 55555554
44434443 44444443
33333332 33323332
11111111 11111111
.3....2. .3....2.
.2....1. .2....1.
........ ........
........ ........
""")

T(5, "castle", "wooden plank", "earth grey", """
77777776 77777776
5f555545 5f555545
44454444 44324444
21111111 21111111
........ ........
........ ........
........ ........
........ ........
""")

T(6, "castle", "gilded beam", "earth straw", """
eeeeeeed eeeeeeed
cccccccb cccccccb
5444d443 5444d443
4333c332 4333c332
bbbbbbba bbbbbbba
........ ........
........ ........
........ ........
""")

T(8, "castle", "stone balustrade", "slate", """
77777776 77777776
55555554 55555554
33333332 33333332
.64..64. .64..64.
.53..53. .53..53.
.64..64. .64..64.
.53..53. .53..53.
.64..64. .64..64.
""")

T(12, "castle", "shelf on a bracket", "earth", """
77777776 77777776
54444443 54444543
21111111 21111111
.5431... .5431...
.541.... .541....
.51..... .51.....
.1...... .1......
........ ........
""")

T(13, "castle", "carpeted walkway", "fire straw", """
43333333 43333333
33433343 33433343
22222222 22222222
dcdcdcdc dcdcdcdc
b.b.b.b. b.b.b.b.
........ ........
........ ........
........ ........
""")

T(16, "castle", "arched window (background)", "slate blue", """
..6775.. ..6775..
.6bccb3. .6bbcb3.
6bcWbbb3 6bcbbbb3
6cbbbcb3 6cbbbWb3
6bbbbbb3 6bbbcbb3
6bbcbbb3 6bbbbbb3
76666664 76666664
33333332 33333332
""")

T(40, "castle", "hanging chain", "grey", """
...64... ...64...
..6..3.. ..6..3..
...53... ...53...
...64... ...64...
..6..3.. ..6..3..
...53... ...53...
...64... ...64...
..6..3.. ..6..3..
""")

T(68, "castle", "wall torch", "fire earth", """
...6.... ....6...
..67.... ...76...
..564... ..465...
..343... ..343...
..ede... ..ede...
...c.... ...c....
...b.... ...b....
........ ........
""")

T(69, "castle", "iron bars", "grey", """
.64..64. .64..64.
.53..53. .53..53.
.53..53. .53..43.
.64..64. .64..64.
.53..53. .53..53.
.53..53. .43..53.
.53..53. .53..53.
.42..42. .42..42.
""")

T(14, "castle", "floor spikes", "grey fire", """
.7...7.. .7...7..
.7...7.. .7...7..
.73..73. .73..73.
.63..63. .63..63.
764.764. 764.764.
76437643 76437643
44444444 44444444
22222222 22222222
""")

T(64, "castle", "flames", "fire", """
...5.... ...5....
..55..4. ..45..5.
.565.45. .545.55.
.5665654 .5656654
45676654 45667654
34566543 34566543
23455432 23455432
.233332. .233332.
""")

# ----------------------------------------------------------------- caves ---
# Warm brown rock, moss, violet crystals and lava.

S(34, "caves", "rough rock", "earth",
  pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (0.5, 6)]),
  pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (1.2, 5.3)]))

S(35, "caves", "rock floor edge", "earth",
  ["77677767", "55565555"] + pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (0.5, 6)])[2:],
  ["76777677", "55555655"] + pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (1.2, 5.3)])[2:])

S(36, "caves", "deep rock", "earth",
  pebbles([(2, 1.5), (6.5, 3), (2.5, 5.5)], "1123344"),
  pebbles([(2, 1.5), (6.5, 3), (2.5, 5.5), (5, 6.5)], "1123344"))

S(42, "caves", "rock with crystals", "earth plum",
  ["55515431", "54315431", "5431e331", "5331fe11", "5515d515", "43154315", "4g153315", "fe111555"],
  ["55515431", "54315g31", "54315fe1", "53315d11", "55154515", "43154315", "43153315", "33111555"])

T(43, "caves", "layered sandstone", "earth", """
77777777 77777777
66666666 66656666
55555555 55555555
33333333 33333333
66666666 66666666
55555555 55545555
44444444 44444444
22222222 22222222
""")

T(70, "caves", "packed clay", "earth bone", """
45444454 45444454
44443444 44444434
34444434 34cb4444
44cb4444 44334454
44334454 54444443
54444443 44454344
44454344 44444cb4
43444444 43444334
""")

S(72, "caves", "rubble", "earth",
  pebbles([(2, 2.5), (6, 3), (3, 6.5)], "1234566"),
  pebbles([(2, 2.5), (6, 3.5), (3, 6.5)], "1234566"))

T(37, "caves", "mine scaffold (background)", "earth", """
44444443 44444443
33333332 33333332
1.1111.1 1.1111.1
32....23 32....23
.32..23. .32..23.
..3223.. ..3223..
..2332.. ..2332..
.23..32. .23..32.
""")

T(38, "caves", "rock ledge", "earth", """
77677767 77767776
65565556 56556565
44543445 45434454
33432234 34323343
.2321.23 .23221.2
..21...1 ..21...1
........ ........
........ ........
""")

T(39, "caves", "mossy ledge", "earth leaf", """
feffegff ffgfeffe
deedefde edefdede
c44dc54d 4cd45dc4
3c432c3c 3c43c23c
.2c21.2c .2c21.c2
..c1...b ..c1...b
........ ........
........ ........
""")

T(41, "caves", "mine rails on sleepers", "grey earth", """
77777777 77777777
44444444 44444444
dddddddd dddddddd
cefcccec cfecccec
bbbbbbbb bbbbbbbb
........ ........
........ ........
........ ........
""")

T(65, "caves", "fungus cap", "plum bone", """
56666655 55666665
4565c564 45c65654
44444443 44444443
.233332. .233332.
...bc... ...bc...
...bc... ...bc...
........ ........
........ ........
""")

T(74, "caves", "stalactite", "earth", """
4665543. .4665543
.56543.. ..56543.
.5543... ..5543..
..543... ..543...
..54.... ...54...
..43.... ...43...
...3.... ....3...
...2.... ....2...
""")

T(84, "caves", "glowing crystals (background)", "plum earth", """
........ ........
.....5.. ..5.....
..6..54. .45..6..
..65.43. .34.56..
.5654432 2344565.
.4543332 2333454.
bcc33cbb bbc33ccb
abbbbbba abbbbbba
""")

T(95, "caves", "hanging roots", "earth", """
4.34.4.3 34.4.34.
.4.3..4. .3.4..4.
.4.3..3. .3..4.3.
..3...3. .3..3..3
..3..3.. ..3.3..3
..2..2.. ..2..2..
...2.... ..2.....
........ ........
""")

T(71, "caves", "lava pool", "fire", """
........ ........
.6....6. .5....7.
56656655 55666566
45545444 44554544
34434433 34443434
33433343 33343343
23323322 23332322
22222222 22222222
""")

T(98, "caves", "ceiling spikes", "grey", """
55555554 55555554
33333332 33333332
76437643 76437643
764.764. 764.764.
.63..63. .63..63.
.73..73. .73..73.
.7...7.. .7...7..
.7...7.. .7...7..
""")

# --------------------------------------------------------------- factory ---
# Riveted steel, teal machinery, rust, warning stripes, belts and sparks.

T(73, "factory", "riveted steel plate", "grey", """
55555554 55555554
56444463 56444463
54444443 54443443
54444443 54434443
54444443 54344443
54444443 54444443
56444463 56444463
43333332 43333332
""")

T(79, "factory", "warning stripes block", "straw grey", """
4455aa44 4455aa44
455aa445 455aa445
55aa4455 55aa4455
5aa4455a 5aa4455a
aa4455aa aa4455aa
a4455aa4 a4455aa4
4455aa44 4455aa44
33aa3322 33aa3322
""")

T(86, "factory", "vent grille", "grey", """
66666665 66666665
63333334 63333334
65555553 65555553
63333334 63333334
65555553 65555553
63333334 63333334
65555553 65555553
53333332 53333332
""")

T(87, "factory", "machine casing", "grey teal", """
33333332 33333332
3dddd332 33333332
3d22d332 3333e332
3d22d332 33333332
3dddd332 3eee3332
33333332 33333332
33322332 33322332
22222221 22222221
""")

T(93, "factory", "control panel", "grey teal fire", """
66666665 66666665
61111113 61111113
61fe1113 611fe113
611fe1f3 61e11fe3
61111113 61111113
65555553 65555553
6F5E5D53 6E5F5D53
53333332 53333332
""")

T(94, "factory", "wooden crate", "earth", """
77777776 77777776
76555574 74555564
75655743 75455643
75567543 75546543
75576543 75564543
75745643 75654743
74555543 76555573
64444432 64444432
""")

T(97, "factory", "rusty plate", "grey rust", """
5555d554 55555c54
56c444cd 5644d4c3
5cdc4443 544444d3
54c444d3 5444444d
5444ccd3 544c4443
5444d443 54cdc443
56444c6c 564c4463
4333c3c2 433333c2
""")

T(83, "factory", "catwalk mesh (background)", "grey", """
55555554 55555554
33333332 33333332
3.3.3.3. 3.3.3.3.
.3.3.3.3 .3.3.3.3
3.3.3.3. 3.3.3.3.
22222222 22222222
.2....2. .2....2.
.2....2. .2....2.
""")

T(85, "factory", "steel girder", "grey", """
77777776 77777776
44444443 44444443
...53... ...53...
...53... ...53...
...53... ...53...
66666665 66666665
33333332 33333332
........ ........
""")

T(96, "factory", "floor grating", "grey", """
66666666 66666666
53535353 53535353
3.3.3.3. 3.3.3.3.
22222222 22222222
........ ........
........ ........
........ ........
........ ........
""")

T(109, "factory", "truss girder", "rust grey", """
55555554 55555554
44444443 44444443
43....34 43....34
.43..34. .43..34.
..4334.. ..4334..
.34..43. .34..43.
33333332 33333332
........ ........
""")

T(110, "factory", "pipe", "teal grey", """
77777777 77777777
66666666 66666666
55555555 5555f555
44444444 4444e444
33333333 33333333
22222222 22222222
........ ........
........ ........
""")

T(111, "factory", "striped ledge", "straw grey", """
55555555 55555555
455aa445 455aa445
55aa4455 55aa4455
cccccccc cccccccc
........ ........
........ ........
........ ........
........ ........
""")

T(112, "factory", "steel shelf", "grey", """
77777776 77777776
55555553 55555553
22222222 22222222
.63..... .63.....
.5.3.... .5.3....
.4..3... .4..3...
.3...... .3......
........ ........
""")

T(66, "factory", "conveyor belt carrying left", "grey straw", """
66666666 66666666
54545454 54545454
22222222 22222222
22d222d2 22d222d2
2d222d22 2d222d22
22d222d2 22d222d2
11111111 11311131
........ ........
""")

T(67, "factory", "conveyor belt carrying right", "grey straw", """
66666666 66666666
54545454 54545454
22222222 22222222
2d222d22 2d222d22
22d222d2 22d222d2
2d222d22 2d222d22
11111111 13111311
........ ........
""")

T(81, "factory", "pipe with valve (background)", "teal fire", """
.23542.. .23542..
.23542.. .23542..
.23542.. .23542..
.1ccd1.. .23542..
cdeedcc. .23542..
.1ccb1.. .23542..
.23542.. .1ccb1..
.23542.. .23542..
""")

T(132, "factory", "hanging cables", "grey fire", """
.3...c.. .3...c..
.3...c.. .3...c..
..3..c.. .3...c..
..3...c. ..3..c..
..3...c. ..3...c.
.3....c. ..3...c.
.3...c.. ..3..c..
.3...c.. .3...c..
""")

T(133, "factory", "crane hook", "grey", """
...64... ...64...
...53... ...53...
..7654.. ..7654..
..5432.. ..5432..
....5... ....5...
.5..5... .5..5...
.5..4... .5..4...
..543... ..543...
""")

T(33, "factory", "electric field", "blue", """
..6...7. ..7...6.
.7.7.6.. .6.6.7..
7...6..7 6...7..6
...7.7.6 ...6.6.7
.67...7. .76...6.
7..6.7.. 6..7.6..
.7..7..6 .6..6..7
6.7...7. 7.6...6.
""")

T(82, "factory", "flowing water channel (background)", "blue", """
........ ........
........ ........
55665544 45566554
44556644 54455665
44445544 44554444
34443344 33444334
33333333 33333333
22222222 22222222
""")

T(88, "factory", "waterfall", "blue", """
.67..54. .65..56.
.75..65. .54..67.
.64..76. .65..76.
.56..65. .56..65.
.45..56. .45..56.
.34..47. .34..45.
.45..35. .47..34.
.56..45. .56..45.
""")

# ---------------------------------------------------------------- garden ---
# Turf and soil, hedges, logs, flowers, brambles.

T(108, "garden", "grass-topped earth", "earth leaf", """
fgfgffgf gffgfgff
efeefdef fedfeffe
dedccdcd dcdedcdc
c43c3dc3 3cd3c4c3
3c333c33 33c33c33
33343333 33333343
43333233 33323333
33233334 43333323
""")

T(117, "garden", "soil", "earth bone", """
33343333 33333343
43333233 33323333
33233334 43333323
33a33333 33333433
32333433 33433333
33333323 323333a3
34333333 33333323
33332334 33233333
""")

T(118, "garden", "hedge", "leaf", """
56656655 65566565
65545456 54656546
54434545 45545454
45343434 54434345
34656543 43565643
54545434 55454543
43434323 34343232
32323232 23232322
""")

T(127, "garden", "tree trunk", "earth leaf", """
36554532 36554532
35654432 35654432
25645532 25645532
36545432 35645d32
35545532 36545c32
36554432 35654432
25644532 25644532
36545432 36545432
""")

T(128, "garden", "red brick garden wall", "fire bone", """
43333332 43333332
33333322 33332322
32222221 32222221
aaaaaaaa aaaaaaaa
33324333 33324333
33223333 33223333
22212222 22212222
aaaaaaaa aaaaaaaa
""")

T(129, "garden", "cobbled path stone", "grey earth", """
65c65543 65c65543
54c54432 54c54432
43c43321 43c43321
ccc5cccc ccc5cccc
c6554c65 c6554c65
c5443c54 c5443c54
c4332c43 c4332c43
cccccccc cccccccc
""")

T(143, "garden", "log wall", "earth", """
76666654 76666654
65555543 65555443
54444432 54444432
13333321 13333321
76666654 76655654
65555543 65564543
54444432 54444432
13333321 13333321
""")

T(80, "garden", "hay bale (soft landing)", "straw earth", """
55555554 55555554
45454543 45545443
44343443 43434343
dddddddc dddddddc
54545453 54455453
43443433 44344343
43434332 43343432
32222221 32222221
""")

T(113, "garden", "leafy branch", "earth leaf", """
66666666 66666666
44444444 44444444
2f22222f 22f222f2
.ee..fe. ..ef.ee.
..d...d. .d...d..
........ ........
........ ........
........ ........
""")

T(114, "garden", "turf ledge", "earth leaf", """
fgfgffgf gffgfgff
efeefdef fedfeffe
dedccdcd dcdedcdc
4c54c45c 4c45cd54
.44345.4 .44534.4
..23..3. ..32..3.
........ ........
........ ........
""")

T(115, "garden", "fence rail", "earth", """
77777776 77777776
44444443 44444443
.6....6. .6....6.
.5....5. .5....5.
.5....5. .5....5.
.4....4. .4....4.
.4....4. .4....4.
.3....3. .3....3.
""")

T(119, "garden", "rope bridge", "earth straw", """
66656665 66566656
44434443 44344434
cc....cc cc....cc
..cccc.. ..cccc..
........ ........
........ ........
........ ........
........ ........
""")

T(120, "garden", "flower box", "earth plum leaf", """
6e6fee6f 6fe6fe6e
DDEDDEDD DEDDDEDD
77777776 77777776
65555553 65555553
54444432 54444432
.22222.. .22222..
........ ........
........ ........
""")

T(121, "garden", "log", "earth", """
66666667 66666667
55555556 55555576
44544547 44454447
33333336 33333336
22222223 22222223
........ ........
........ ........
........ ........
""")

T(122, "garden", "treetop canopy", "leaf", """
66766766 67667667
55655565 56556556
44544454 45445445
.344.43. .34.443.
..3...3. ..3..3..
........ ........
........ ........
........ ........
""")

T(148, "garden", "grass tuft", "leaf", """
........ ........
........ ........
........ ........
........ ........
.6...... ......6.
.5..6.6. .6.6..5.
56.656.5 5.656.65
45445454 45454454
""")

T(149, "garden", "flowers", "plum leaf straw", """
........ ........
.6...... ......E.
6E6..... .....EWE
.6d..5.. ..5..dE.
.d..5D5. .5D5..d.
.d...d.. ..d...d.
cd.d.dc. .cd.d.dc
dcd.cdc. .cdc.dcd
""")

T(151, "garden", "ivy", "leaf", """
.56..... .56.....
..5..... .5......
..56.... .54.....
..4..... ..5.....
.45..... ..56....
..5..... ..4.....
..46.... .54.....
..4..... ..4.....
""")

T(153, "garden", "picket fence", "earth bone", """
........ ........
.c...c.. .c...c..
cb..cb.. cb..cb..
cb..cb.. cb..ab..
cbbbcbbb cbbbcbbb
cb..cb.. cb..cb..
cb..cb.. ca..cb..
ba..ba.. ba..ba..
""")

T(99, "garden", "thorn bramble", "leaf fire", """
........ ........
..5...4. ..4...5.
.4c4.4.c .c4c.4.4
4...4..4 4...4..4
.c.4.c4. .4.c.4c.
4.4.4..4 4.c.4..4
.4.c4.4. .4.4c.4.
4.4..4.4 4.4..4.4
""")

# ------------------------------------------------------------------- ice ---
# Glassy ice, packed snow, frozen brick, icicles.

T(144, "ice", "ice block", "ice", """
44444443 44444443
43222422 43222222
43224222 43222222
43242222 43224222
43422222 43242222
43222222 43422222
43222221 43222221
32111111 32111111
""")

S(145, "ice", "snow-capped rock", "slate ice",
  ["eeeeeeee", "deedeede", "dd7dd6dd"] + pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (0.5, 6)], "1234456")[3:],
  ["eeeeeeee", "edeedeed", "d6dd7ddd"] + pebbles([(1.5, 2), (5.5, 1), (4.5, 5.5), (1.2, 5.3)], "1234456")[3:])

T(146, "ice", "packed snow", "ice", """
55555455 55455555
54545545 45555454
45554555 55545545
55455454 54554555
54555545 45545545
45545555 55455455
55554545 45555545
45455554 55554554
""")

T(147, "ice", "deep ice", "blue ice", """
33333332 33333332
32222221 32222221
322a2221 3222a221
3222a221 3222a221
32222a21 322a2221
32222221 32a22221
32222221 32222221
21111111 21111111
""")

T(154, "ice", "frozen brick", "ice blue", """
55555541 55555541
54444431 54443431
43333321 43333321
11111111 11111111
55415555 55415555
44314444 44314344
33213333 33213333
11111111 11111111
""")

T(155, "ice", "ice crystal block", "ice", """
55555453 55554553
54443343 54434343
54334233 54343233
43345332 43345332
54453343 54445343
43344533 43354533
43333442 43334442
32222221 32222221
""")

T(160, "ice", "glacier wall (background)", "ice blue", """
3333332e 3333332e
33233e2e 3323332e
323e2e2e 32332e2e
3e2e2e1e 3e2e2e1e
2e2e1e1e 2e2e1e1e
2e1e1e1e 2e1e1e1e
1e1e1e1e 1e1e1e1e
1d1d1d1d 1d1d1d1d
""")

T(123, "ice", "ice shelf", "ice", """
55555555 55555555
44444444 44454444
33333333 33333333
.2.22.2. .22.2.2.
........ ........
........ ........
........ ........
........ ........
""")

T(124, "ice", "snowy plank", "ice earth", """
55555555 55555555
45454545 54545454
ffffffff ffffffff
dddddddd dddddddd
bbbbbbbb bbbbbbbb
........ ........
........ ........
........ ........
""")

T(125, "ice", "ledge with icicles", "ice slate", """
55555555 55555555
eeeeeeee eeeeeeee
cccccccc cccccccc
4.43.4.3 .43.4.43
4..3.4.. .4..4..3
3....3.. .3...3..
.....3.. .3......
........ ........
""")

T(126, "ice", "snowy pine branch", "leaf ice earth", """
eeeeeeee eeeeeeee
deddedde ddeddedd
CDCCCDCC CCDCCCDC
3.34.3.3 3.3.43.3
.2..2..2 2..2..2.
........ ........
........ ........
........ ........
""")

T(142, "ice", "ice bridge (background)", "ice blue", """
44444443 44444443
33333332 33333332
22222221 22222221
.b2..2b. .b2..2b.
..b22b.. ..b22b..
...bb... ...bb...
........ ........
........ ........
""")

T(150, "ice", "cloud", "ice", """
.555555. .555555.
55555555 55555555
55545555 55554555
44444444 44444444
.3.333.3 3.333.3.
........ ........
........ ........
........ ........
""")

T(152, "ice", "frosted stone slab", "slate ice", """
eeeeeeee eeeeeeee
dd7d66d6 d6d7dd66
55555553 55555553
33333332 33333332
11111111 11111111
........ ........
........ ........
........ ........
""")

T(156, "ice", "icicles", "ice", """
45543454 45453454
.45.345. .54.345.
.4..34.. .4..35..
.4...3.. .4...4..
.3...3.. .3...3..
.....3.. ......3.
........ ........
........ ........
""")

T(157, "ice", "snowflakes", "ice", """
........ ........
.5...... ......5.
545..... .....545
.5...... ......5.
.....4.. ..4.....
....434. .434....
.....4.. ..4.....
........ ........
""")

# ----------------------------------------------------------- every zone ---

T(32, "any", "phantom ledge (falls through)", "plum", """
7.6.7.6. .7.6.7.6
.5.5.5.5 5.5.5.5.
4.4.4.4. .4.4.4.4
........ ........
........ ........
........ ........
........ ........
........ ........
""")

# Items: drawn in the flashing colour with ink detail; the variation keeps the
# silhouette and moves only the detail.
T(44, "item", "gem", "grey", """
........ ........
.XXXXXX. .XXXXXX.
XXKXXKXX XKXXXXKX
XXXXXXXX XXXXXXXX
.XXKXXX. .XXXKXX.
..XKXX.. ..XXKX..
...XX... ...XX...
........ ........
""")

T(45, "item", "coin", "grey", """
........ ........
..XXXX.. ..XXXX..
.XXKKXX. .XXKXXX.
.XKXXXX. .XXKXXX.
.XKXXXX. .XXKXXX.
.XXKKXX. .XXKXXX.
..XXXX.. ..XXXX..
........ ........
""")

T(46, "item", "key", "grey", """
........ ........
.XXX.... .XXX....
XKXKX... XKKKX...
XXXXXXXX XKXKXXXX
.XXX.XKX .XXX.XKX
.....X.X .....X.X
........ ........
........ ........
""")

T(47, "item", "star", "grey", """
...XX... ...XX...
...XX... ...XX...
XXXXXXXX XXXXXXXX
.XXKKXX. .XKXXKX.
..XKKX.. ..XXXX..
.XXXXXX. .XXXXXX.
.XX..XX. .XX..XX.
X......X X......X
""")

T(48, "item", "potion", "grey", """
...KK... ...KK...
...XX... ...XX...
..XXXX.. ..XXXX..
.XXXXXX. .XKKKKX.
.XKKKKX. .XXXXXX.
.XXXXXX. .XXKKXX.
.XXXXXX. .XXXXXX.
..XXXX.. ..XXXX..
""")

T(49, "item", "crown", "grey", """
........ ........
X..X..X. X..X..X.
XX.X.XX. XX.X.XX.
XXXXXXX. XXXXXXX.
XKXKXKX. XXKXKXX.
XXXXXXX. XXXXXXX.
KKKKKKK. KKKKKKK.
........ ........
""")

T(75, "item", "ring", "grey", """
...XX... ...XX...
..XKKX.. ..XXXX..
..XXXX.. ..XKKX..
.XX..XX. .XX..XX.
.X....X. .X....X.
.XX..XX. .XX..XX.
..XXXX.. ..XXXX..
........ ........
""")

T(76, "item", "goblet", "grey", """
XXXXXXX. XXXXXXX.
XKKKKKX. XXXXXXX.
XXXXXXX. XKKKKKX.
.XXXXX.. .XXXXX..
..XXX... ..XXX...
...X.... ...X....
..XXX... ..XXX...
.XXXXX.. .XXXXX..
""")

T(77, "item", "bell", "grey", """
...XX... ...XX...
..XXXX.. ..XXXX..
..XKXX.. ..XXKX..
.XXKXXX. .XXXKXX.
.XXXXXX. .XXXXXX.
XXXXXXXX XXXXXXXX
...XX... ...XX...
........ ........
""")

T(78, "item", "apple", "grey", """
....X... ....X...
...X.XX. ...X.XX.
.XX.XX.. .XX.XX..
XXXXXXX. XXXXXXX.
XKXXXXX. XXKXXXX.
XKXXXXX. XXXXXXX.
XXXXXXX. XXXXXXX.
.XX.XX.. .XX.XX..
""")

T(89, "item", "heart", "grey", """
........ ........
.XX.XX.. .XX.XX..
XKXXXXX. XXKXXXX.
XKXXXXX. XXXXXXX.
XXXXXXX. XXXXXXX.
.XXXXX.. .XXXXX..
..XXX... ..XXX...
...X.... ...X....
""")

T(90, "item", "music note", "grey", """
...XXXX. ...XXXX.
...XXXX. ...XKKX.
...X..X. ...X..X.
...X..X. ...X..X.
.XXX.XX. .XXX.XX.
XXXXXXX. XXXXXXX.
XXX.XXX. XXX.XXX.
........ ........
""")

T(91, "item", "diamond", "grey", """
...XX... ...XX...
..XKXX.. ..XXKX..
.XKXXXX. .XXXXKX.
XKXXXXXX XXXXXXKX
XXXXXXXX XXXXXXXX
.XXXXXX. .XXXXXX.
..XXXX.. ..XXXX..
...XX... ...XX...
""")

T(92, "item", "pearl", "grey", """
........ ........
..XXXX.. ..XXXX..
.XXKXXX. .XXXXXX.
.XKXXXX. .XXXXKX.
.XXXXXX. .XXXKXX.
.XXXXXX. .XXXXXX.
..XXXX.. ..XXXX..
........ ........
""")

T(116, "item", "money bag", "grey", """
..X..X.. ..X..X..
...XX... ...XX...
..XKKX.. ..XKKX..
.XXXXXX. .XXXXXX.
XXXKXXXX XXKXXXXX
XXKKKXXX XKKKXXXX
XXXKXXXX XXKXXXXX
.XXXXXX. .XXXXXX.
""")

# ------------------------------------------------------------- stairs ---

_BRICK = ART[1]["text"]
S(10, "castle", "stone stair rising left", "slate moss",
  stair(_BRICK[0], False), stair(_BRICK[1], False))
S(11, "castle", "stone stair rising right", "slate moss",
  stair(_BRICK[0], True), stair(_BRICK[1], True))

_PLATE = ["66666665", "65555553", "65555553", "65555553",
          "65555553", "65555553", "65555553", "53333332"]
_PLATE_V = ["66666665", "65555553", "65575553", "65555553",
            "65555553", "65555553", "65555553", "53333332"]
S(130, "factory", "steel stair rising left", "grey straw",
  stair(_PLATE, False, "e", "d"), stair(_PLATE_V, False, "e", "d"))
S(131, "factory", "steel stair rising right", "grey straw",
  stair(_PLATE, True, "e", "d"), stair(_PLATE_V, True, "e", "d"))

_SOIL = ART[117]["text"]
S(158, "garden", "grassy slope rising left", "earth bone leaf",
  stair(_SOIL[0], False, "F", "E"), stair(_SOIL[1], False, "G", "E"))
S(159, "garden", "grassy slope rising right", "earth bone leaf",
  stair(_SOIL[0], True, "F", "E"), stair(_SOIL[1], True, "G", "E"))

# -------------------------------------------------------- editor marks ---

for _code in list(range(17, 27)) + list(range(50, 60)) + list(range(100, 108)) + list(range(134, 142)):
    _m = spawn_marker(enemy_type(_code))
    S(_code, "editor", "spawn point, enemy type %d" % enemy_type(_code), "grey", _m, _m)

for _code, (_dir, _speed) in DIRECTIONS.items():
    _m = direction_marker(_dir, _speed)
    S(_code, "editor", "direction mark: %s, speed %d" % (_dir, _speed), "grey", _m, _m)
