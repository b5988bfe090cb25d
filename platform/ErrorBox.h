#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace velimora {

// The text the box shows: the message, with a period added when its last
// character sorts after "." (letters and digits do, ".", ")", "'" and " " do not).
QString errorBoxText(const QString& message);

// Reports an error the one way this program reports errors: a modal stop box
// with a single OK button, captioned with the application title. Boxes never
// nest: an error raised while one is open is shown after it, unless it repeats
// the message open or already waiting, which is dropped.
void showErrorBox(const QString& message);

// The box for a caught exception. Never throws, whatever the exception or the box does.
void showErrorBoxFor(std::exception_ptr error) noexcept;

// Tests swap the modal box for a function that receives the final text;
// an empty function brings the real box back.
using ErrorBoxPresenter = std::function<void(const QString& text)>;
void setErrorBoxPresenter(ErrorBoxPresenter presenter);

} // namespace velimora
