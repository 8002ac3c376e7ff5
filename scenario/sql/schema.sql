-- SPDX-FileCopyrightText: 2026 Telvor 2 contributors
-- SPDX-License-Identifier: GPL-3.0-or-later

-- The scenario database data2000.mdb: tables and columns as the program uses
-- them. Every value the pupil can change has an initial column (ending in 1,
-- never written by the program) and a current column (ending in 2).
-- The program never creates, drops or alters anything here; it reads rows and
-- updates the current-value columns in place.

-- The seven neighbourhoods (Γ1 to Γ7).
CREATE TABLE tbl_Neighborhood (
  Code        INTEGER PRIMARY KEY,  -- neighbourhood 1 to 7
  population1 INTEGER,              -- inhabitants
  population2 INTEGER,
  income1     INTEGER,              -- average monthly household income, thousands of drachmas
  income2     INTEGER
);

-- The five stores (Π1 to Π5).
CREATE TABLE tbl_Super (
  code   INTEGER PRIMARY KEY,       -- store 1 to 5
  categ1 INTEGER,                   -- category 1, 2 or 3
  categ2 INTEGER,
  x      INTEGER,                   -- centre on the 437 x 514 map panel
  y      INTEGER,
  price1 INTEGER,                   -- product price, drachmas
  price2 INTEGER
);

-- What a store serves when it is of a category: the percentage of each
-- neighbourhood (0 = none) and the radius of its service circle on the map.
CREATE TABLE tbl_SuperCategories (
  Supercode INTEGER,
  categcode INTEGER,
  prec1 DOUBLE, prec2 DOUBLE, prec3 DOUBLE, prec4 DOUBLE,
  prec5 DOUBLE, prec6 DOUBLE, prec7 DOUBLE,
  radial INTEGER,
  PRIMARY KEY (Supercode, categcode)
);

-- Three colour scales, each a colour table and a limits table joined on
-- id = colid. Both limits are inclusive; l1 = -1 marks the open top class,
-- which holds every value above its l2.
CREATE TABLE tbl_Colors (id INTEGER PRIMARY KEY, red INTEGER, green INTEGER, blue INTEGER);
CREATE TABLE tbl_ColorLimits (colid INTEGER PRIMARY KEY, l1 INTEGER, l2 INTEGER);

CREATE TABLE tbl_ColorsIncome (id INTEGER PRIMARY KEY, red INTEGER, green INTEGER, blue INTEGER);
CREATE TABLE tbl_ColorlimIncome (colid INTEGER PRIMARY KEY, l1 INTEGER, l2 INTEGER);

CREATE TABLE tbl_ColorCircle (id INTEGER PRIMARY KEY, red INTEGER, green INTEGER, blue INTEGER);
CREATE TABLE tbl_ColorCircleLim (colid INTEGER PRIMARY KEY, l1 INTEGER, l2 INTEGER);

-- The level mark of each store category: the number of consumers up to which
-- a store of that category can serve. The results screen marks a store that
-- serves more. A file without this table gets 1000, 3000 and 5000.
CREATE TABLE tbl_Levels (
  categ INTEGER PRIMARY KEY,        -- category 1, 2 or 3
  level INTEGER                     -- consumers, a positive whole number
);
