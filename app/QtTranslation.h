#pragma once

#include "Translation.h"

#include <string>

namespace velimora {

// The model's texts through Qt's translators: whatever language is installed when a text is
// shown, so a change of language reaches the next refresh and report.
class QtTranslation : public Translation {
public:
    std::string text(const char* context, const char* source) const override;
};

} // namespace velimora
