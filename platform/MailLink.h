#pragma once

#include <QString>

namespace velimora {

// Asks the desktop to open a new mail to the address. Whether a mail program
// answers is not checked and nothing is reported.
void openMailLink(const QString& address);

} // namespace velimora
