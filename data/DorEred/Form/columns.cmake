# The column edges of the cost tables on A4 portrait (0.01 mm), shared by the
# column headings and the row layouts: the money and day-breakdown tables
# (7 columns) and the calendar-day summary (8 columns).
set(COLS_MONEY 1500 5600 8400 9600 11400 13500 16000 19500)
set(HEAD_MONEY 名称 規格 単位 数量 単価 金額 摘要)
set(HEAD_DAYS 名称 規格 単位 数量 日数/単位 施工日数 摘要)
set(COLS_CAL 1500 5300 7900 9000 10700 12300 13900 15500 19500)
set(HEAD_CAL 名称 規格 単位 数量 日数/単位 施工日数 暦日数 摘要)
