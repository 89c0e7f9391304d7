#pragma once
// 「テンドン選択」: the tendon choice of an exchange client. Four dependent
// lists (material, method, standard, nominal name) are filled straight from
// the catalogues dbTMST.mdb and dbTENDON.mdb of the program folder and
// pre-selected with the client's names; two boxes show the spare length and
// the drilling diameter of the chosen name. OK composes the reply text, which
// the server advises on "SET_TENDON"; Cancel leaves it empty.

#include "main/project/basdb.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;

namespace tervan {

class frmDDETendonSelect : public QDialog {
    Q_OBJECT
public:
    // request: the poked text (material, method, standard, designation, each
    // ended by a comma); folder: where dbTMST.mdb and dbTENDON.mdb are.
    frmDDETendonSelect(const QString& request, const QString& catalogFolder, QWidget* owner = nullptr);
    ~frmDDETendonSelect() override;

    // Shows the dialog modally over owner for the request in text; text
    // becomes the reply (empty unless confirmed). Returns the confirmation.
    static bool ShowForm(QString& text, QWidget* owner = nullptr);
    // The catalogue folder of the program: <program>/AnchorData/AncDB01.
    static QString defaultCatalogFolder();

    QString reply() const { return confirmed_ ? reply_ : QString(); }
    bool confirmed() const { return confirmed_; }

    void CloseRecordsets();

private:
    bool OpenCatalogs();
    void FillMaterials();
    void FillMethods(int16_t materialCode);
    void FillStandards(int16_t materialCode, int16_t methodCode);
    void FillDesignations(int16_t materialCode, int16_t methodCode, int16_t standardIndex);
    void SelectRequested();
    static bool ListContains(const QComboBox& list, const QString& text);
    void showValues(int index);
    void clearValues();

    void CmbKouzai_Click();
    void CmbKouhouName_Click();
    void CmbKikaku_Click();
    void CmbYobina_Click();
    void OKButton_Click();

    QString folder_;
    bool loading_ = false;
    int16_t materialCode_ = -1;
    int16_t methodCode_ = -1;
    int16_t standardIndex_ = -1;
    QStringList valueTexts_;
    std::vector<int16_t> remains_;
    std::vector<int16_t> diameters_;
    QString requested_[4];
    QString reply_;
    bool confirmed_ = false;
    bool connectFailed_ = false;
    prj::basDB::DbConnection tmst_;
    prj::basDB::DbConnection tendon_;

    QComboBox* CmbKouzai = nullptr;
    QComboBox* CmbKouhouName = nullptr;
    QComboBox* CmbKikaku = nullptr;
    QComboBox* CmbYobina = nullptr;
    QLineEdit* LblYotyou = nullptr;
    QLineEdit* LblSakukoukei = nullptr;
};

} // namespace tervan
