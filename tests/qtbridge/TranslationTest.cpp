// Qt's own dialogs and menus speak Portuguese, and the translation leaves numbers alone.

#include "QtTestSupport.h"

#include "qtbridge/Translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace zirta;
using namespace zirta::qt::testing;

namespace {

// Searches the whole tree below the widget, hidden children included, and keeps the texts raw:
// mnemonic ampersands stay, so callers compare with strings such as "&Imprimir".
QStringList visibleTexts(const QWidget& w)
{
    QStringList texts;
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>())
        texts << l->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        texts << g->title();
    return texts;
}

class Translations : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qtApp();
        // The default locale's name is noted before the translators go in, so that a later
        // comparison shows whether installing them changed it.
        localeBefore = QLocale().name();
        installed = qt::installPortugueseTranslations(qtApp());
    }
    static inline bool installed = false;
    static inline QString localeBefore;
};

TEST_F(Translations, PrintDialogSpeaksPortuguese)
{
    ASSERT_TRUE(installed) << "Qt's Portuguese translations (qt6-translations-l10n) are not installed";
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    QStringList texts;
    // exec() blocks until the dialog closes, so the texts are read from a timer that fires inside
    // its event loop; without the reject() there the test would never go on.
    QTimer::singleShot(0, &dialog, [&] {
        texts = visibleTexts(dialog);
        dialog.reject();
    });
    dialog.exec();

    EXPECT_TRUE(texts.contains(QStringLiteral("&Imprimir"))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Cancelar"))) << texts.join(" | ").toStdString();
    // contains() matches whole strings, so a caption is listed both with and without its
    // ampersand.
    for (const char* english : {"Print", "&Print", "Cancel", "Properties", "P&roperties", "&Options >>",
                                "&Name:", "Output &file:", "Printer", "Copies:"})
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
}

TEST_F(Translations, TextBoxContextMenuSpeaksPortuguese)
{
    ASSERT_TRUE(installed);
    QLineEdit box;
    // The caller owns the menu. Declared after the box, it is destroyed first, before the box
    // could delete it as a child.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList entries;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            entries << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_TRUE(entries.contains(QStringLiteral("Copiar"))) << entries.join(" | ").toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Colar")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Desfazer")));
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        EXPECT_FALSE(entries.contains(QString::fromLatin1(english))) << english;
}

TEST_F(Translations, LeaveTheNumberLocaleAlone)
{
    ASSERT_TRUE(installed);
    // QLocale() is the default locale, so a call to QLocale::setDefault during installation would
    // show here as a different name.
    EXPECT_EQ(QLocale().name(), localeBefore);
    EXPECT_EQ(QString::number(2.25), QStringLiteral("2.25"));
    EXPECT_EQ(QLocale::c().toString(1.5), QStringLiteral("1.5"));
}

} // namespace
