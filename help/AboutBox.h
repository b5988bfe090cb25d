#pragma once

#include <QString>

class QWidget;

namespace velimora {

// The operating system's name and version and its kernel's, on two lines.
QString operatingSystemText();

// The application's About box in the manner of the system's: the application text, the program's
// version, the notice (lines separated by "\n") and the operating system, with an OK button.
// Modal, owned by `owner`; returns when the user closes it.
void showAboutBox(QWidget* owner, const QString& application, const QString& notice);

} // namespace velimora
