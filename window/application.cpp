/*
 * Sets up a Qt application once: desktop entry name, carried fonts, then the Japanese translator,
 * which the application owns.
 */
#include "application.h"

#include "fonts.h"

#include <QGuiApplication>
#include <QTranslator>

void PrepareApplication(QCoreApplication& application)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("numorika"));
    AddCarriedFonts();
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/qtbase_ja.qm")))
        QCoreApplication::installTranslator(translator);
}
