#pragma once

// Everything the program keeps in its settings file, and the order in which it reads and writes
// the entries: the window copies its state to and from this record.

#include "LanguageRule.h"
#include "MixTypes.h"

#include <QSize>

#include <string>

namespace velimora {

class IniFile;
class IniText;

struct StoredSettings {
    bool maximized = false;
    // The window's outer rectangle, frame and title bar included.
    int top = 10;
    int left = 10;
    int height = 0;
    int width = 0;
    // Off when the window was never told where it stands (a Wayland compositor places windows
    // itself and keeps their position to itself): Top and Left are then left as the file has them.
    bool positionKnown = true;
    MixOptions options;
    WeightOptions weights; // saved with the options
    int quantity = 0;
    // As stored: the window truncates them and its fields clamp them.
    double alcoholOil = 0;
    double castor = 0;
    double synthetic = 0;
    double nitromethane = 0;
    // The interface's language by its locale name.
    std::string language = "it";

    bool operator==(const StoredSettings&) const = default;
};

// Every entry, each with its default, from one read of the file; the placement defaults to 10,10
// and five sixths of `screen`, the language to what `languages` reads. The numbers of "Components"
// follow the locale's decimal separator, the densities and prices of "Pesi" take either, within
// the ranges the options page takes.
StoredSettings readStoredSettings(const IniFile& ini, QSize screen,
                                  const LanguageRule& languages = {});

// The placement, the save flag and the maximized state; the options and the components only when
// `stored.options.saveOnExit` is on, the weight options' section "Pesi" among them only when the
// file would read back other weight options than those stored (and then without its entries that
// already read as their values), and the section "Unita" by the same rule (removed for
// millilitres); the language, whatever the save flag says, also only when the
// file would read back another by `languages`, so a file stays without an entry until the user
// chooses a language other than the system's. One after the other, as separate writes would leave
// them, into the text of the file; then the file is replaced once. Throws IniWriteError (or
// IniRefusedError) when the file cannot be replaced, which is then left as it was.
void writeStoredSettings(IniFile& ini, const StoredSettings& stored,
                         const LanguageRule& languages = {});
void writeStoredSettings(IniText& ini, const StoredSettings& stored,
                         const LanguageRule& languages = {});

} // namespace velimora
