-- dbHanryoku.mdb: the product database of the reaction-structure library.
--
-- Where the values come from (authored data, not any maker's catalogue):
--   RC pressure plates (RCPlateTBL): square precast plates in 100 mm steps of
--     side from 1.0 m to 2.5 m, each in the four thicknesses 300, 400, 500 and
--     600 mm that the automatic GRASP sizing tries. The nominal names are the
--     first two digits of side and thickness (1500 x 300 -> "15", "30").
--   Steel base plates (BasePlateTBL): SS400 plates (JIS G 3101) of side 400 to
--     800 mm, the sides the GRASP sizing tries in rows 1-5, each with three
--     thicknesses from the standard thickness series of hot-rolled plates
--     (JIS G 3193: 22, 25, 28, 32, 36, 40, 45 mm). Prices in yen per plate are
--     estimates: mass (7.85 t/m3) at about 250 yen/kg plus cutting, drilling
--     and hot-dip galvanizing, rounded to 1 000 yen.
--   Lower bed plates (KabuShikiitaTBL): exactly two rows, one per drilling
--     type (row drilling type + 1): type 0 for drilling diameters up to
--     φ100 mm (side 200 mm), type 1 from φ101 mm (side 250 mm; the usual bits
--     reach φ165 mm). Two rows, because the GRASP drilling choice and the
--     bed-plate sheet of the GRASP member dialog know exactly these two
--     ranges; a third row would never be chosen. The side (辺長) is the hole
--     diameter D0 the GRASP check takes for the base plate, whose cantilever is
--     (Bp - D0) / 2: 200 and 250 mm leave the smallest base plate (400 mm) a
--     cantilever of 100 and 75 mm, and a wider drilling needs the wider hole.
--     The GRASP choice delivered in GRASP.dat names the first row with its
--     200 mm. Prices estimated as above.
--   Standard frame sections (GenbaDanmenTBL, GenbaFrameTBL): ten sections per
--     framed kind in ascending size, from the sizes in common use for slope
--     frames, blocks and slabs. Covers and clear spacings follow the concrete
--     standard of the Japan Society of Civil Engineers (コンクリート標準示方書: clear
--     spacing of main bars at least 20 mm and the bar diameter, cover to the
--     bar centre about 70 mm for cast-in-place and 60 mm for sprayed frames).
--   The bar-size indices are rows of KoIkei.dat (1 D10, 2 D13, 3 D16, 4 D19,
--   5 D22, 6 D25, ...). Unset values: -1E+38 (single columns), -32768 (16-bit
--   columns), -2147483648 (b, h, d).

CREATE TABLE RCPlateTBL (
    ID INTEGER PRIMARY KEY,
    IndexRC辺長 INTEGER NOT NULL,
    辺長呼び名 TEXT NOT NULL,
    RC辺長 REAL NOT NULL,
    厚さ呼び名 TEXT NOT NULL,
    RC厚さ REAL NOT NULL
);

-- The plates in ascending side, then thickness: the first plate whose side is
-- at least the required side is the smallest that fits.
CREATE VIEW RCPlateQuery AS
    SELECT ID, 辺長呼び名, 厚さ呼び名, IndexRC辺長, RC辺長, RC厚さ
    FROM RCPlateTBL
    ORDER BY IndexRC辺長, RC厚さ, ID;

CREATE TABLE BasePlateTBL (
    ID INTEGER PRIMARY KEY,
    呼び名 TEXT NOT NULL,
    辺長 REAL NOT NULL,
    厚さ1 REAL NOT NULL,
    厚さ2 REAL NOT NULL,
    厚さ3 REAL NOT NULL,
    金額 INTEGER NOT NULL
);

CREATE TABLE KabuShikiitaTBL (
    ID INTEGER PRIMARY KEY,
    呼び名 TEXT NOT NULL,
    辺長 REAL NOT NULL,
    厚さ REAL NOT NULL,
    抜き穴半径 REAL NOT NULL,
    金額 INTEGER NOT NULL,
    削孔タイプ INTEGER NOT NULL,
    削孔条件 TEXT NOT NULL
);

CREATE TABLE GenbaDanmenTBL (
    HanType INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    IsSelect INTEGER NOT NULL,
    b INTEGER NOT NULL,
    h INTEGER NOT NULL,
    d INTEGER NOT NULL,
    HaitiLen REAL NOT NULL,
    ShinKaburi REAL NOT NULL,
    TekkinIndexMin INTEGER NOT NULL,
    TekkinIndexMax INTEGER NOT NULL,
    TekkinMaxNum INTEGER NOT NULL,
    StirrupIsSelect INTEGER NOT NULL,
    StirrupIndex INTEGER NOT NULL,
    StirrupNum INTEGER NOT NULL,
    StirrupMinSpan INTEGER NOT NULL,
    StirrupMaxSpan INTEGER NOT NULL,
    PRIMARY KEY (HanType, ID)
);

CREATE TABLE GenbaFrameTBL (
    HanType INTEGER PRIMARY KEY,
    CheckType INTEGER NOT NULL,
    StirrupMarume REAL NOT NULL,
    SuiheiAki REAL NOT NULL,
    MinKaburi REAL NOT NULL
);

INSERT INTO RCPlateTBL (ID, IndexRC辺長, 辺長呼び名, RC辺長, 厚さ呼び名, RC厚さ) VALUES
    (1, 1, '10', 1000, '30', 300),
    (2, 1, '10', 1000, '40', 400),
    (3, 1, '10', 1000, '50', 500),
    (4, 1, '10', 1000, '60', 600),
    (5, 2, '11', 1100, '30', 300),
    (6, 2, '11', 1100, '40', 400),
    (7, 2, '11', 1100, '50', 500),
    (8, 2, '11', 1100, '60', 600),
    (9, 3, '12', 1200, '30', 300),
    (10, 3, '12', 1200, '40', 400),
    (11, 3, '12', 1200, '50', 500),
    (12, 3, '12', 1200, '60', 600),
    (13, 4, '13', 1300, '30', 300),
    (14, 4, '13', 1300, '40', 400),
    (15, 4, '13', 1300, '50', 500),
    (16, 4, '13', 1300, '60', 600),
    (17, 5, '14', 1400, '30', 300),
    (18, 5, '14', 1400, '40', 400),
    (19, 5, '14', 1400, '50', 500),
    (20, 5, '14', 1400, '60', 600),
    (21, 6, '15', 1500, '30', 300),
    (22, 6, '15', 1500, '40', 400),
    (23, 6, '15', 1500, '50', 500),
    (24, 6, '15', 1500, '60', 600),
    (25, 7, '16', 1600, '30', 300),
    (26, 7, '16', 1600, '40', 400),
    (27, 7, '16', 1600, '50', 500),
    (28, 7, '16', 1600, '60', 600),
    (29, 8, '17', 1700, '30', 300),
    (30, 8, '17', 1700, '40', 400),
    (31, 8, '17', 1700, '50', 500),
    (32, 8, '17', 1700, '60', 600),
    (33, 9, '18', 1800, '30', 300),
    (34, 9, '18', 1800, '40', 400),
    (35, 9, '18', 1800, '50', 500),
    (36, 9, '18', 1800, '60', 600),
    (37, 10, '19', 1900, '30', 300),
    (38, 10, '19', 1900, '40', 400),
    (39, 10, '19', 1900, '50', 500),
    (40, 10, '19', 1900, '60', 600),
    (41, 11, '20', 2000, '30', 300),
    (42, 11, '20', 2000, '40', 400),
    (43, 11, '20', 2000, '50', 500),
    (44, 11, '20', 2000, '60', 600),
    (45, 12, '21', 2100, '30', 300),
    (46, 12, '21', 2100, '40', 400),
    (47, 12, '21', 2100, '50', 500),
    (48, 12, '21', 2100, '60', 600),
    (49, 13, '22', 2200, '30', 300),
    (50, 13, '22', 2200, '40', 400),
    (51, 13, '22', 2200, '50', 500),
    (52, 13, '22', 2200, '60', 600),
    (53, 14, '23', 2300, '30', 300),
    (54, 14, '23', 2300, '40', 400),
    (55, 14, '23', 2300, '50', 500),
    (56, 14, '23', 2300, '60', 600),
    (57, 15, '24', 2400, '30', 300),
    (58, 15, '24', 2400, '40', 400),
    (59, 15, '24', 2400, '50', 500),
    (60, 15, '24', 2400, '60', 600),
    (61, 16, '25', 2500, '30', 300),
    (62, 16, '25', 2500, '40', 400),
    (63, 16, '25', 2500, '50', 500),
    (64, 16, '25', 2500, '60', 600);

INSERT INTO BasePlateTBL (ID, 呼び名, 辺長, 厚さ1, 厚さ2, 厚さ3, 金額) VALUES
    (1, 'BP40', 400, 22, 25, 28, 28000),
    (2, 'BP50', 500, 25, 28, 32, 41000),
    (3, 'BP60', 600, 28, 32, 36, 59000),
    (4, 'BP70', 700, 32, 36, 40, 84000),
    (5, 'BP80', 800, 36, 40, 45, 116000);

INSERT INTO KabuShikiitaTBL (ID, 呼び名, 辺長, 厚さ, 抜き穴半径, 金額, 削孔タイプ, 削孔条件) VALUES
    (1, '敷板A', 200, 9, 60, 4000, 0, '削孔径φ100mm以下'),
    (2, '敷板B', 250, 12, 90, 6000, 1, '削孔径φ101mm以上');

-- The standard sections: HanType 1 cast-in-place frame, 2 sprayed frame,
-- 3 flat block, 4 cross block, 5 continuous slab. The flat block and the slab
-- take their width from the effective width, so b and the placement inputs
-- are not set. HaitiLen = b - 2 x cover + 16 (a D16 bar).
INSERT INTO GenbaDanmenTBL (HanType, ID, IsSelect, b, h, d, HaitiLen, ShinKaburi,
    TekkinIndexMin, TekkinIndexMax, TekkinMaxNum, StirrupIsSelect, StirrupIndex, StirrupNum,
    StirrupMinSpan, StirrupMaxSpan) VALUES
    (1, 1, 1, 300, 300, 230, 176, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 2, 1, 400, 400, 330, 276, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 3, 1, 500, 500, 430, 376, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 4, 1, 600, 600, 530, 476, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 5, 1, 700, 700, 630, 576, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 6, 1, 800, 800, 730, 676, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 7, 0, 900, 900, 830, 776, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 8, 0, 1000, 1000, 930, 876, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 9, 0, 1100, 1100, 1030, 976, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (1, 10, 0, 1200, 1200, 1130, 1076, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 1, 1, 150, 150, 90, 46, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 2, 1, 200, 200, 140, 96, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 3, 1, 300, 300, 240, 196, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 4, 1, 400, 400, 340, 296, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 5, 1, 500, 500, 440, 396, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 6, 1, 600, 600, 540, 496, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 7, 0, 700, 700, 640, 596, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 8, 0, 800, 800, 740, 696, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 9, 0, 900, 900, 840, 796, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (2, 10, 0, 1000, 1000, 940, 896, 60, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 1, 1, -2147483648, 250, 180, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 2, 1, -2147483648, 300, 230, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 3, 1, -2147483648, 350, 280, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 4, 1, -2147483648, 400, 330, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 5, 1, -2147483648, 450, 380, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 6, 1, -2147483648, 500, 430, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 7, 1, -2147483648, 550, 480, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 8, 1, -2147483648, 600, 530, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 9, 0, -2147483648, 700, 630, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (3, 10, 0, -2147483648, 800, 730, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 1, 1, 300, 300, 230, 176, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 2, 1, 350, 350, 280, 226, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 3, 1, 400, 400, 330, 276, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 4, 1, 450, 450, 380, 326, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 5, 1, 500, 500, 430, 376, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 6, 1, 550, 550, 480, 426, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 7, 1, 600, 600, 530, 476, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 8, 1, 700, 700, 630, 576, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 9, 0, 800, 800, 730, 676, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (4, 10, 0, 900, 900, 830, 776, 70, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 1, 1, -2147483648, 250, 180, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 2, 1, -2147483648, 300, 230, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 3, 1, -2147483648, 350, 280, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 4, 1, -2147483648, 400, 330, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 5, 1, -2147483648, 450, 380, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 6, 1, -2147483648, 500, 430, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 7, 1, -2147483648, 550, 480, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 8, 1, -2147483648, 600, 530, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 9, 0, -2147483648, 700, 630, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300),
    (5, 10, 0, -2147483648, 800, 730, -1E+38, -1E+38, 2, 6, -32768, 1, 1, 2, 100, 300);

INSERT INTO GenbaFrameTBL (HanType, CheckType, StirrupMarume, SuiheiAki, MinKaburi) VALUES
    (1, 1, 10, 25, 40),
    (2, 1, 10, 25, 40),
    (3, 0, 10, 25, 40),
    (4, 1, 10, 25, 40),
    (5, 0, 10, 25, 40);
