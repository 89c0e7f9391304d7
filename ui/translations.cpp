#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

// The type column of the file dialogs names folders and drives through the
// file icon provider, whose few texts Qt's Japanese catalogue lacks; they are
// given here in the words the catalogue uses in the file dialog itself.
class FileTypeTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 || !sourceText)
            return {};
        static const struct {
            const char* source;
            const char16_t* text;
        } texts[] = {{"Folder", u"フォルダ"}, {"Drive", u"ドライブ"}, {"Alias", u"エイリアス"},
                     {"Shortcut", u"ショートカット"}, {"Unknown", u"不明"}};
        for (const auto& t : texts)
            if (qstrcmp(sourceText, t.source) == 0)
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
    return QCoreApplication::installTranslator(new FileTypeTranslator(owner ? owner : app));
}

} // namespace ui
