#pragma once
// The dialogs and menus that Qt draws itself (print dialog, page setup, the context menu of a text
// box) speak Portuguese like the rest of the program, whatever the user's language is.

class QCoreApplication;

namespace zirta::qt {

// Installs Qt's own Portuguese (Brazil) translations into the application. Numbers are untouched:
// a translator changes texts only, never the number locale. False when the translation files are
// not installed (the dialogs then stay in Qt's English).
bool installPortugueseTranslations(QCoreApplication& app);

} // namespace zirta::qt
