// The weight options in the settings file: the section "Pesi", written only once it says
// something the defaults do not, read key by key.
#include "IniFile.h"
#include "StoredSettings.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using velimora::testing::fileBytes;
using velimora::testing::writeBytes;

using namespace velimora;

namespace velimora {

void PrintTo(const WeightOptions& w, std::ostream* out) {
    const auto values = [out](const ComponentValues& v) {
        *out << v.alcohol << "/" << v.castor << "/" << v.synthetic << "/" << v.nitromethane;
    };
    *out << "{densities ";
    values(w.densities);
    *out << ", report " << w.inReport << ", limit " << w.maxNitroByWeight << ", prices ";
    values(w.prices);
    *out << "}";
}

} // namespace velimora

namespace {

constexpr QSize kScreen(1024, 768);

// What the program writes today with everything at its defaults, saving on.
const std::string kDefaultFile = "[Form]\r\nTop=10\r\nLeft=10\r\nHeight=640\r\nWidth=853\r\n"
                                 "Maximized=0\r\n[Opitons]\r\nLoaded=1\r\n[Options]\r\n"
                                 "Aggiungi=0\r\nMaxOlio=20\r\nMaxNitro=10\r\n[Components]\r\n"
                                 "Qta=0\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\nNitrometano=0\r\n";

StoredSettings defaults() {
    StoredSettings s;
    s.height = 640;
    s.width = 853;
    return s;
}

class WeightSettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("velimora.INI"); }
    // A save of `stored` over `before`; the file as it is afterwards.
    std::string saved(const std::string& before, const StoredSettings& stored, char separator) {
        writeBytes(path(), before);
        IniFile ini(path(), QChar(separator));
        writeStoredSettings(ini, stored);
        return fileBytes(path());
    }
    WeightOptions loaded(const std::string& file, char separator) {
        writeBytes(path(), file);
        return readStoredSettings(IniFile(path(), QChar(separator)), kScreen).weights;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(WeightSettingsTest, AFileAtTheDefaultsIsByteForByteWhatItWas) {
    EXPECT_EQ(saved("", defaults(), ','), kDefaultFile);
    EXPECT_EQ(saved(kDefaultFile, defaults(), '.'), kDefaultFile);
    // A section that reads as the defaults, broken or partial, is left as it stands.
    const std::string partial = kDefaultFile + "[Pesi]\r\nAlcool=0.7918\r\nRicino=-2\r\n";
    EXPECT_EQ(saved(partial, defaults(), '.'), partial);
}

TEST_F(WeightSettingsTest, OneOptionChangedWritesTheWholeSectionAtTheEndAndItReadsBack) {
    StoredSettings s = defaults();
    s.weights.densities.synthetic = 1.02;
    s.weights.inReport = true;
    s.weights.maxNitroByWeight = 15;
    s.weights.prices = {2.5, 12, 25.75, 60};
    // The number rule: the locale's separator.
    const std::string comma = saved("", s, ',');
    EXPECT_EQ(comma, kDefaultFile + "[Pesi]\r\n"
                                    "Alcool=0,7918\r\n"
                                    "Ricino=0,961\r\n"
                                    "Sintetico=1,02\r\n"
                                    "Nitrometano=1,1371\r\n"
                                    "Rapporto=1\r\n"
                                    "MaxNitroPeso=15\r\n"
                                    "PrezzoAlcool=2,5\r\n"
                                    "PrezzoRicino=12\r\n"
                                    "PrezzoSintetico=25,75\r\n"
                                    "PrezzoNitrometano=60\r\n");
    EXPECT_EQ(loaded(comma, ','), s.weights);
    const std::string period = saved("", s, '.');
    EXPECT_NE(period.find("Alcool=0.7918\r\n"), std::string::npos);
    EXPECT_EQ(loaded(period, '.'), s.weights);

    // Back at the defaults, the section follows, so the next start does not bring the old
    // values back; the other sections are as today.
    const std::string reset = saved(comma, defaults(), ',');
    EXPECT_EQ(reset.substr(0, kDefaultFile.size()), kDefaultFile);
    EXPECT_NE(reset.find("Rapporto=0\r\n"), std::string::npos);
    EXPECT_EQ(loaded(reset, ','), WeightOptions{});

    // Saving off: the options are not written, these neither.
    StoredSettings off = s;
    off.options.saveOnExit = false;
    EXPECT_EQ(saved(kDefaultFile, off, ','),
              std::string(kDefaultFile).replace(kDefaultFile.find("Loaded=1"), 8, "Loaded=0"));
}

TEST_F(WeightSettingsTest, AHandBrokenSectionGivesTheDefaultsKeyByKey) {
    const WeightOptions d;
    struct Case {
        const char* lines;
        WeightOptions expected;
    };
    const auto with = [&d](auto change) {
        WeightOptions w = d;
        change(w);
        return w;
    };
    // clang-format off
    const Case cases[] = {
        {"", d},
        {"[Pesi]\r\n", d},
        {"[Pesi]\r\nAlcool=0\r\nRicino=-0,9\r\nSintetico=abc\r\nNitrometano=\r\n", d},
        {"[Pesi]\r\nAlcool=1E400\r\nRicino=0,5 g\r\nSintetico=1.05\r\n", d},
        {"[Pesi]\r\nNitrometano=1,2\r\n", with([](WeightOptions& w) { w.densities.nitromethane = 1.2; })},
        {"[pesi]\r\n  sintetico = 1,05 \r\n", with([](WeightOptions& w) { w.densities.synthetic = 1.05; })},
        {"[Pesi]\r\nRapporto=yes\r\nMaxNitroPeso=-3\r\n", d},
        {"[Pesi]\r\nRapporto=2\r\nMaxNitroPeso=0x10\r\n", with([](WeightOptions& w) { w.inReport = true; w.maxNitroByWeight = 16; })},
        {"[Pesi]\r\nMaxNitroPeso=0\r\n", with([](WeightOptions& w) { w.maxNitroByWeight = 0; })},
        {"[Pesi]\r\nPrezzoAlcool=-1\r\nPrezzoRicino=3,5\r\nPrezzoSintetico=x\r\nPrezzoNitrometano=0\r\n", with([](WeightOptions& w) { w.prices.castor = 3.5; })},
        {"[Pesi]\r\nAlcool=0,8\r\n[Pesi]\r\nAlcool=0,9\r\n", with([](WeightOptions& w) { w.densities.alcohol = 0.8; })},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string file = kDefaultFile + c.lines;
        EXPECT_EQ(loaded(file, ','), c.expected);
        // Nothing else in the file changes.
        EXPECT_EQ(readStoredSettings(IniFile(path(), QChar(',')), kScreen).options, MixOptions{});
    }
}
