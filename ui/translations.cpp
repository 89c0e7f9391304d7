#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

// Texts of Qt's own dialogs that Qt's Japanese catalogue lacks, given in the
// words the catalogue uses for their neighbours:
// - the type column of the file dialogs names folders and drives through the
//   file icon provider;
// - the print dialog's page-range choice, its duplex group (the catalogue has
//   "Long side" and "Short side" but not the captions the dialog shows) and
//   the advanced tab of the printer properties.
class MissingTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (!context || !sourceText)
            return {};
        static const struct {
            const char* context;
            const char* source;
            const char16_t* text;
        } texts[] = {
            {"QAbstractFileIconProvider", "Folder", u"フォルダ"},
            {"QAbstractFileIconProvider", "Drive", u"ドライブ"},
            {"QAbstractFileIconProvider", "Alias", u"エイリアス"},
            {"QAbstractFileIconProvider", "Shortcut", u"ショートカット"},
            {"QAbstractFileIconProvider", "Unknown", u"不明"},
            {"QPrintSettingsOutput", "Pages", u"ページ指定"},
            {"QPrintSettingsOutput", "Double Sided Printing", u"両面印刷"},
            {"QPrintSettingsOutput", "Off", u"しない"},
            {"QPrintSettingsOutput", "Long side binding", u"長辺綴じ"},
            {"QPrintSettingsOutput", "Short side binding", u"短辺綴じ"},
            {"QPrintPropertiesWidget", "Advanced", u"詳細設定"},
            {"QPrintPropertiesDialog", "Advanced", u"詳細設定"},
        };
        for (const auto& t : texts)
            if (qstrcmp(context, t.context) == 0 && qstrcmp(sourceText, t.source) == 0)
                return QString::fromUtf16(t.text);
        return {};
    }
};

} // namespace

bool installQtTranslations(QObject* owner)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto* translator = new QTranslator(owner ? owner : app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    return QCoreApplication::installTranslator(new MissingTextsTranslator(owner ? owner : app));
}

} // namespace ui
