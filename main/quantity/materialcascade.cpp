#include "main/quantity/materialcascade.h"

namespace tervan::quantity {

QString CatalogCombo::text() const { return {}; }
int16_t CatalogCombo::selectedData() const { return -1; }
int CatalogCombo::findText(const QString&) const { return -1; }
int CatalogCombo::findData(int16_t) const { return -1; }
MethodFrames KouhouFrames(int16_t, int16_t, int16_t) { return {}; }
QString BousyokuText(int16_t, int16_t, int16_t) { return {}; }
bool PlateEnabled(bool, int16_t) { return true; }
void MaterialCascade::SetKouzaiList() {}
void MaterialCascade::SetKouhouList(int16_t) {}
void MaterialCascade::SetKikakuList(int16_t, int16_t) {}
void MaterialCascade::SetYobinaList(int16_t, int16_t, int16_t) {}
void MaterialCascade::CmbKouzai_Click(int) {}
void MaterialCascade::CmbKouhouName_Click(int) {}
void MaterialCascade::CmbKikaku_Click(int) {}
void MaterialCascade::CmbYobina_Click(int) {}
void MaterialCascade::CmbHanryokuType_Click(int) {}
void MaterialCascade::SetKouhouFrames() {}
void MaterialCascade::BindFromData(CDataSuuryouJyouken&) {}
void MaterialCascade::WriteToData(CDataSuuryouJyouken&) const {}
bool MaterialCascade::materialChosen() const { return false; }
void MaterialCascade::notify() {}

} // namespace tervan::quantity
