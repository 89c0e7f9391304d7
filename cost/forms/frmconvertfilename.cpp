/*
 * Runs the modal dialog that turns an old-format cost file into one of the current format under a
 * name the user gives. The constructor builds the controls, and fillLists loads the titles,
 * extension and both file lists of one kind, which kind_ keeps for the conversion that may follow.
 * onConvert passes that kind, the file picked on the left and the typed base name to convertfiles,
 * which first checks the request and then converts. Both steps answer with a message text, and an
 * empty text means success.
 */
#include "cost/forms/frmconvertfilename.h"

#include "cost/conditions/convertfiles.h"
#include "cost/files/costpaths.h"
#include "cost/forms/formregistry.h"

#include "platform/msg/messagebox.h"
#include "ui/fonts.h"
#include "ui/guard.h"
#include "ui/textbox.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qost {

namespace {

void inform(const QString& text)
{
    msg::MsgBox(text, msg::vbInformation | msg::vbOKOnly);
}

} // namespace

frmConvertFileName::frmConvertFileName(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConvertFileName"));
    setWindowTitle(QStringLiteral("歩掛・単価ファイルの変換"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::font(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral(" Version 11.00 / 11.01 の歩掛および単価ファイルを Version 11.02 以降の形式に変換"), this));
    v->addWidget(new QLabel(QStringLiteral("します。変換を行う旧ファイル名を選択してください。"), this));
    auto* note1 = new QLabel(QStringLiteral("※Version 11.02 から、歩掛および単価ファイルの形式を変更しております。"), this);
    auto* note2 = new QLabel(QStringLiteral("旧バージョン(11.00 / 11.01)をご利用の際は、以下の変換を行ってください。"), this);
    v->addWidget(note1);
    v->addWidget(note2);

    auto* frame = new QGroupBox(QStringLiteral("変換種別"), this);
    auto* fh = new QHBoxLayout(frame);
    OptConvtype[0] = new QRadioButton(QStringLiteral("歩掛ファイルの変換"), frame);
    OptConvtype[1] = new QRadioButton(QStringLiteral("単価ファイルの変換"), frame);
    for (int i = 0; i < 2; ++i) {
        OptConvtype[std::size_t(i)]->setObjectName(QStringLiteral("OptConvtype_%1").arg(i));
        fh->addWidget(OptConvtype[std::size_t(i)]);
    }
    fh->addStretch();
    v->addWidget(frame);

    LblTitle = new QLabel(this);
    LblTitle->setObjectName(QStringLiteral("LblTitle"));
    v->addWidget(LblTitle);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("(Version 11.00/11.01 の旧ファイル)"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("(Version 11.02 以降のファイル)"), this), 0, 2);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    for (QListWidget* l : {List1, List2})
        l->setFixedSize(230, 160);
    lists->addWidget(List1, 1, 0);
    lists->addWidget(new QLabel(QStringLiteral("⇒"), this), 1, 1);
    lists->addWidget(List2, 1, 2);
    v->addLayout(lists);

    auto* names = new QGridLayout;
    names->addWidget(new QLabel(QStringLiteral("保存先フォルダ ："), this), 0, 0);
    imTPath = new ui::TextBox(this);
    imTPath->setObjectName(QStringLiteral("imTPath"));
    imTPath->setReadOnly(true);
    names->addWidget(imTPath, 0, 1, 1, 2);
    names->addWidget(new QLabel(QStringLiteral("ファイル名(変換後) ："), this), 1, 0);
    imTSaveFilename = new ui::TextBox(this);
    imTSaveFilename->setObjectName(QStringLiteral("imTSaveFilename"));
    names->addWidget(imTSaveFilename, 1, 1);
    lblExt = new QLabel(this);
    lblExt->setObjectName(QStringLiteral("lblExt"));
    names->addWidget(lblExt, 1, 2);
    names->setColumnStretch(1, 1);
    v->addLayout(names);

    auto* convert = new QPushButton(QStringLiteral("変換"), this);
    convert->setObjectName(QStringLiteral("CmdConvert"));
    // Without auto-default neither button becomes the dialog's default, so Enter in the name box
    // does not start a conversion or close the dialog.
    convert->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CmdClose"));
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(convert);
    buttons->addWidget(close);
    v->addLayout(buttons);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // Loading: the cost data folder, labour rates first.
    imTSaveFilename->clear();
    // chopped(1) drops the last character, which relies on costFolder() ending in a separator;
    // without one the folder name would lose its last letter.
    imTPath->setText(QDir::toNativeSeparators(costFolder().chopped(1)));
    // setChecked emits toggled but not clicked, so the first fill has to be called here and does
    // not depend on the connections below.
    OptConvtype[0]->setChecked(true);
    fillLists(0);

    for (int i = 0; i < 2; ++i) {
        connect(OptConvtype[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { ui::guard(this, [this, i] { fillLists(uint8_t(i)); }); });
    }
    // Picking an old file proposes its base name and replaces whatever was typed before.
    // itemClicked comes from the mouse only, so moving through the list by keyboard leaves the
    // name as it is.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ui::guard(this, [this, item] { imTSaveFilename->setText(convertfiles::BaseName(item->text())); });
    });
    // The right list only shows what exists.
    connect(List2, &QListWidget::itemClicked, this, [this] {
        ui::guard(this, [this] {
            List2->clearSelection();
            List2->setCurrentRow(-1);
            List1->setFocus();
        });
    });
    connect(convert, &QPushButton::clicked, this, [this] { ui::guard(this, [this] { onConvert(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Kind 0 is labour rates, 1 unit prices. Refilling drops the selection in the left list, so a file
// must be picked again before the next conversion; the typed name is not touched.
void frmConvertFileName::fillLists(uint8_t kind)
{
    kind_ = kind;
    const convertfiles::KindTexts t = convertfiles::Texts(kind);
    List1->clear();
    List2->clear();
    LblTitle->setText(t.listTitle);
    lblExt->setText(t.currentExt);
    List1->addItems(convertfiles::OldFiles(kind));
    List2->addItems(convertfiles::CurrentFiles(kind));
}

void frmConvertFileName::onConvert()
{
    const QListWidgetItem* chosen = List1->currentItem();
    // The current item can be deselected and still be current, so it counts as chosen only while
    // it is selected. Otherwise the name stays empty and the check gets it that way.
    const QString oldName = chosen && chosen->isSelected() ? chosen->text() : QString();
    const QString newBase = imTSaveFilename->text();
    const QString refusal = convertfiles::CheckRequest(kind_, oldName, newBase);
    if (!refusal.isEmpty()) {
        inform(refusal);
        // The focus moves to the name box only when both names were given; with either one missing
        // it stays where it is.
        if (!oldName.isEmpty() && !newBase.isEmpty())
            imTSaveFilename->setFocus();
        return;
    }
    const QString failure = convertfiles::Convert(kind_, oldName, newBase);
    // Both lists are read again before the outcome is looked at, so they show the folder as it is
    // after a failure too. This deletes the list items, and chosen must not be used from here on;
    // oldName is a copy.
    fillLists(kind_);
    if (!failure.isEmpty()) {
        inform(failure);
        return;
    }
    // Only a success empties the name; after a failure it stays for another try.
    imTSaveFilename->clear();
    inform(QStringLiteral("変換完了しました。"));
}

void frmConvertFileName::ShowForm(QWidget* owner)
{
    frmConvertFileName dlg(owner);
    ui::showModal(dlg, formRegistry());
}

} // namespace qost
