/*
 * Looks a text up in Qt's installed translators at each call, as UTF-8.
 */
#include "QtTranslation.h"

#include <QCoreApplication>

#include <string>

namespace velimora {

std::string QtTranslation::text(const char* context, const char* source) const {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace velimora
