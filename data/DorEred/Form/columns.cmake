# The column edges of the cost tables on A4 portrait (0.01 mm), shared by the
# column headings and the row layouts: the money and day-breakdown tables
# (7 columns) and the calendar-day summary (8 columns).
#
# The tables take the 190 mm between 10 mm margins. The number columns hold
# their widest texts at 9 pt ("1,810,693,770", "9,876,543", "9999.999", the
# unit "空m" beside its superscript, the day values) and no more. The name
# column holds the estimators' longest names of items and materials at the
# table's 9 pt on one line ("アンカー加工・組立、挿入工", thirteen full-width
# characters; "シャンクロッド(ハンマーサブ)"); the 規格 column of the money
# tables keeps the longest grade of a machine ("ボーリングマシン ロータリー
# パーカッション式 クローラ型") on two lines; the remark takes what is left,
# a remark of up to 19 full-width characters ("機械損料・運搬費・諸雑費・労務費
# を含む") on two lines. The calendar-day summary prints the general lines,
# whose grades are short: its 規格 column gives way to the day columns.
set(COLS_MONEY 1000 5600 9200 10300 11800 13400 15650 20000)
set(HEAD_MONEY 名称 規格 単位 数量 単価 金額 摘要)
set(HEAD_DAYS 名称 規格 単位 数量 日数/単位 施工日数 摘要)
set(COLS_CAL 1000 5600 8100 9200 10700 12150 13600 15050 20000)
set(HEAD_CAL 名称 規格 単位 数量 日数/単位 施工日数 暦日数 摘要)
