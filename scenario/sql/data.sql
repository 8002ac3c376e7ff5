-- SPDX-FileCopyrightText: 2026 Telvor 2 contributors
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The town's figures. Current columns start equal to the initial ones; the
-- analysis screen resets them to the initial values whenever it opens.
--
-- A store serves a share of each neighbourhood that depends on its category:
-- the higher the category, the larger the share and the more neighbourhoods
-- it reaches. Even with every store in category 3, no neighbourhood is served
-- more than 100 % in total. Every store starts below the level mark of its
-- category (1000, 3000 and 5000 consumers), two of them close to it: Γ4 up
-- by a tenth (6800 -> 7480) takes Π4 from 924 to 1006 consumers, Γ7 up by
-- 600 takes Π5 from 2839 to 3007, and a uniform seasonal rise of 10 %
-- overloads both.

-- Neighbourhoods: inhabitants, and average monthly household income in
-- thousands of drachmas. Each population falls in a different class of the
-- population scale and the incomes spread over all six income classes.
INSERT INTO tbl_Neighborhood (Code, population1, population2, income1, income2) VALUES
  (1, 3200, 3200, 420, 420),   -- Γ1 Βόρεια: the old quarter on the hill
  (2, 5400, 5400, 260, 260),   -- Γ2 Πλατεία: flats around the main square
  (3, 2600, 2600, 610, 610),   -- Γ3 Πάρκο: detached houses by the park, the richest
  (4, 6800, 6800, 190, 190),   -- Γ4 Ποτάμι: the crowded riverside, the poorest
  (5, 4100, 4100, 330, 330),   -- Γ5 Κέντρο: the town centre
  (6, 1900, 1900, 520, 520),   -- Γ6 Ανατολικά: villas on the eastern edge
  (7, 7500, 7500, 230, 230);   -- Γ7 Νότια: the large working quarter in the south

-- Stores: category, centre on the 437 x 514 map panel (the town maps draw
-- the stores exactly here) and the price of the product in drachmas.
INSERT INTO tbl_Super (code, categ1, categ2, x, y, price1, price2) VALUES
  (1, 2, 2, 330,  60, 13800, 13800),  -- Π1: supermarket of the old quarter (Γ1)
  (2, 1, 1, 160, 205, 14900, 14900),  -- Π2: corner grocery on the square (Γ2)
  (3, 3, 3, 350, 300, 12600, 12600),  -- Π3: hypermarket on the eastern ring road (Γ6), the cheapest
  (4, 1, 1, 105, 330, 15200, 15200),  -- Π4: small shop by the river (Γ4), the dearest
  (5, 2, 2, 235, 440, 13500, 13500);  -- Π5: supermarket of the southern quarter (Γ7)

-- Service percentages of neighbourhoods Γ1..Γ7 per store and category, and
-- the radius of the service circle: 45, 65 and 85 for categories 1, 2, 3.
INSERT INTO tbl_SuperCategories
  (Supercode, categcode, prec1, prec2, prec3, prec4, prec5, prec6, prec7, radial) VALUES
  (1, 1, 18,  0,  6,  0,  0,  0,  0, 45),
  (1, 2, 35,  5, 18,  0,  0,  0,  0, 65),
  (1, 3, 50, 10, 28,  0,  0,  8,  0, 85),
  (2, 1,  0, 12,  0,  3,  0,  0,  0, 45),
  (2, 2,  6, 28,  8, 12,  6,  0,  0, 65),
  (2, 3, 10, 42, 15, 17, 12,  0,  4, 85),
  (3, 1,  0,  0,  5,  0,  6, 22,  0, 45),
  (3, 2,  0,  0, 12,  0, 14, 38,  5, 65),
  (3, 3,  6,  0, 20,  0, 24, 52, 10, 85),
  (4, 1,  0,  2,  0, 12,  0,  0,  0, 45),
  (4, 2,  0,  8,  0, 28,  4,  0,  6, 65),
  (4, 3,  0, 15,  0, 42, 10,  0, 12, 85),
  (5, 1,  0,  0,  0,  0,  5,  0, 14, 45),
  (5, 2,  0,  0,  0,  4, 10,  3, 28, 65),
  (5, 3,  0,  0,  0, 10, 22, 10, 42, 85);

-- Colour scales. Each runs from light yellow to a deep colour, so that more
-- always reads darker, and is built on colour-blind safe palettes: viridis
-- for population, plasma for income, ColorBrewer YlOrRd for the circles
-- (distinct from the neighbourhood fills beneath them).

-- Population (inhabitants): 8 classes.
INSERT INTO tbl_Colors (id, red, green, blue) VALUES
  (1, 253, 231,  37),
  (2, 160, 218,  57),
  (3,  74, 193, 109),
  (4,  31, 161, 135),
  (5,  39, 127, 142),
  (6,  54,  92, 141),
  (7,  70,  50, 126),
  (8,  68,   1,  84);
INSERT INTO tbl_ColorLimits (colid, l1, l2) VALUES
  (1,    0, 1999),
  (2, 2000, 2999),
  (3, 3000, 3999),
  (4, 4000, 4999),
  (5, 5000, 5999),
  (6, 6000, 6999),
  (7, 7000, 7999),
  (8,   -1, 7999);

-- Income (thousands of drachmas): 6 classes.
INSERT INTO tbl_ColorsIncome (id, red, green, blue) VALUES
  (1, 240, 249,  33),
  (2, 252, 166,  54),
  (3, 225, 100,  98),
  (4, 177,  42, 144),
  (5, 106,   0, 168),
  (6,  13,   8, 135);
INSERT INTO tbl_ColorlimIncome (colid, l1, l2) VALUES
  (1,   0, 199),
  (2, 200, 299),
  (3, 300, 399),
  (4, 400, 499),
  (5, 500, 599),
  (6,  -1, 599);

-- A store's share of the total served, in whole percent: 6 classes.
INSERT INTO tbl_ColorCircle (id, red, green, blue) VALUES
  (1, 255, 255, 178),
  (2, 254, 217, 118),
  (3, 254, 178,  76),
  (4, 253, 141,  60),
  (5, 240,  59,  32),
  (6, 189,   0,  38);
INSERT INTO tbl_ColorCircleLim (colid, l1, l2) VALUES
  (1,  0,  9),
  (2, 10, 19),
  (3, 20, 29),
  (4, 30, 39),
  (5, 40, 49),
  (6, -1, 49);

-- Level marks of the three store categories, in consumers.
INSERT INTO tbl_Levels (categ, level) VALUES
  (1, 1000),
  (2, 3000),
  (3, 5000);
