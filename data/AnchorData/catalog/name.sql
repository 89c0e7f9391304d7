-- dbNAME.mdb: plate and nut names of every tendon product (table NAME).
-- MT_PLATENO / MT_NUTNO n of a standard select NM_PLATE<n+1> / NM_NAT<n+1>.
-- The OPS and QSA names are those of the 13.03 catalogue layout.

CREATE TABLE NAME (
    NM_CODE INTEGER NOT NULL,
    NM_MECODE INTEGER NOT NULL,
    NM_PLATE1 TEXT DEFAULT '',
    NM_PLATE2 TEXT DEFAULT '',
    NM_PLATE3 TEXT DEFAULT '',
    NM_PLATE4 TEXT DEFAULT '',
    NM_PLATE5 TEXT DEFAULT '',
    NM_PLATE6 TEXT DEFAULT '',
    NM_PLATE7 TEXT DEFAULT '',
    NM_PLATE8 TEXT DEFAULT '',
    NM_PLATE9 TEXT DEFAULT '',
    NM_PLATE10 TEXT DEFAULT '',
    NM_NAT1 TEXT DEFAULT '',
    NM_NAT2 TEXT DEFAULT '',
    NM_NAT3 TEXT DEFAULT '',
    NM_NAT4 TEXT DEFAULT '',
    NM_NAT5 TEXT DEFAULT '',
    NM_NAT6 TEXT DEFAULT '',
    NM_NAT7 TEXT DEFAULT '',
    NM_NAT8 TEXT DEFAULT '',
    NM_NAT9 TEXT DEFAULT '',
    NM_NAT10 TEXT DEFAULT '',
    PRIMARY KEY (NM_CODE, NM_MECODE)
);
CREATE TABLE FileVersionTBL (ID INTEGER, FileVersion TEXT);
INSERT INTO FileVersionTBL VALUES (1, '13.03');

INSERT INTO NAME (NM_CODE, NM_MECODE, NM_PLATE1, NM_PLATE2, NM_NAT1, NM_NAT2) VALUES
    (1, 1, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 2, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 3, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 4, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 5, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 6, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 7, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 8, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 9, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 10, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 11, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 12, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 13, 'ｱﾝｶｰﾌﾟﾚｰﾄ(18N)', 'ｱﾝｶｰﾌﾟﾚｰﾄ(24N)', 'ｱﾝｶｰﾍｯﾄﾞ', ''),
    (1, 14, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 15, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 16, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 17, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 18, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 19, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (1, 20, 'f''ck=15MPa', '', 'ヘッドアダプター', ''),
    (2, 1, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (3, 1, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (3, 2, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (3, 3, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (3, 4, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (4, 1, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット'),
    (5, 1, '支圧板(標準)', '支圧板(厚板)', 'アンカーヘッド', 'ナット');
