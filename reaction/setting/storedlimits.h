#pragma once
// What the boxes and cells of the section objects accept, one declaration
// per stored value: the reinforcement control of the calculation windows
// (cover and spacing, the main bars' count, the stirrups), the limit-state
// boxes and the safety-factor sheet of the settings dialog, and its back-fill
// boxes and price sheet. The windows build their boxes and cells from these,
// and the project loader holds the stored values to them.

namespace kovo::limits {

struct NumberLimit {
    const char* caption; // UTF-8: the box or cell as a message names it
    double minimum;
    double maximum;
    const char* format;  // how the box shows a value and its limits
    int decimals;        // the decimals a cell keeps
};

// --- the reinforcement control (UserCtrlTekkin): a typed 0 in a box or an
// emptied cell stores the unset marker.
inline constexpr NumberLimit MinKaburi{"最小かぶり", 0, 999, "##0", 0};
inline constexpr NumberLimit SuiheiAki{"最小水平あき", 0, 999, "##0", 0};
inline constexpr NumberLimit MaxNum{"主鉄筋 最大本数(片側)", 2, 20, "0", 0};
inline constexpr NumberLimit StirrupNum{"スターラップ 本数", 1, 9, "0", 0};
inline constexpr NumberLimit StirrupMinLen{"スターラップ 配置間隔 最小", 1, 999, "0", 0};
inline constexpr NumberLimit StirrupMaxLen{"スターラップ 配置間隔 最大", 1, 999, "0", 0};
inline constexpr NumberLimit StirrupMarume{"スターラップ 配置間隔 丸め", 1, 999, "0", 0};

// --- the limit-state boxes of the settings dialog (CDataSeinouKeisuu); an
// emptied box or a typed 0 stores the unset marker.
inline constexpr NumberLimit Fck{"設計基準強度　f'ck", 1, 50, "#0", 0};
inline constexpr NumberLimit Ec{"ヤング係数　Ec", 0.1, 99.9, "#0.0", 1};
inline constexpr NumberLimit Fyk{"軸方向鉄筋 fyk", 1, 999, "##0", 0};
inline constexpr NumberLimit Es{"軸方向鉄筋 Es", 1, 999, "##0", 0};
inline constexpr NumberLimit Fwyk{"スターラップ fwyk", 1, 999, "##0", 0};
inline constexpr NumberLimit K1{"曲げひび割れの照査 k1", 0.01, 9.99, "0.00", 2};
inline constexpr NumberLimit K2{"曲げひび割れの照査 k2", 0.01, 9.99, "0.00", 2};
inline constexpr NumberLimit Ecsd{"曲げひび割れの照査 εcsd", 1, 999, "##0", 0};
inline constexpr NumberLimit K4{"許容ひび割れ幅 k4", 0.0001, 0.0099, "0.0000", 4};
inline constexpr NumberLimit Sigmaa{"スターラップの応力度の制限値　σa", 1, 999, "##0", 0};
// Every cell of the safety-factor sheet; a typed 0 empties the cell.
inline constexpr NumberLimit SafetyFactor{"安全係数", 0, 99.99, "0.00", 2};

// --- the back-fill page of the settings dialog (CDataUragome)
inline constexpr NumberLimit Ritu{"施工率", 0, 100, "##0", 0};
inline constexpr NumberLimit MortarH{"固定値", 0, 999, "##0", 0};
// The price sheet: the mean mortar thickness, and per class the plate size,
// the price and the daily output, for the classes the sheet shows.
inline constexpr int PriceSheetClasses = 5;
inline constexpr NumberLimit SetMortarH{"モルタルの平均厚さ", 0, 999, "0", 0};
inline constexpr NumberLimit SetSize{"受圧板寸法 L", 0, 9999, "0", 0};
inline constexpr NumberLimit SetPrice{"単価(円/基)", 0, 99999999, "0", 0};
inline constexpr NumberLimit SetDay{"施工量(基/日)", 0, 999.99, "0.00", 2};

} // namespace kovo::limits
