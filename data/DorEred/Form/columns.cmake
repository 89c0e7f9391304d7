# The column edges of the cost tables on A4 portrait (0.01 mm), shared by the
# column headings and the row layouts: the money and day-breakdown tables
# (7 columns) and the calendar-day summary (8 columns).
#
# The tables take the 190 mm between 10 mm margins. The number columns hold
# their widest texts at 9 pt ("1,810,693,770", "9,876,543", "9999.999", the
# unit "空m" beside its superscript, the day values) and no more; the width
# left goes to the texts. A remark of up to 19 full-width characters
# ("機械損料・運搬費・諸雑費・労務費を含む") stands on one line at 7.3 pt or
# more, and a long name or 規格 text wraps onto two lines of the row.
set(COLS_MONEY 1000 4600 8200 9300 10800 12400 14650 20000)
set(HEAD_MONEY 名称 規格 単位 数量 単価 金額 摘要)
set(HEAD_DAYS 名称 規格 単位 数量 日数/単位 施工日数 摘要)
set(COLS_CAL 1000 4400 7800 8900 10400 11850 13300 14750 20000)
set(HEAD_CAL 名称 規格 単位 数量 日数/単位 施工日数 暦日数 摘要)
