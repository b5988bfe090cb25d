// The weight options in the settings file: the section "Pesi", written only once it says
// something the defaults do not, read key by key.
#include "DefaultSettingsFile.h"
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

using velimora::testing::kDefaultFile;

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
        {"[Pesi]\r\nAlcool=1E400\r\nRicino=0,5 g\r\nSintetico=1,0,5\r\n", d},
        // Beyond what the options page takes typed: no value either.
        {"[Pesi]\r\nAlcool=1E308\r\nRicino=1,79769313486232E308\r\nSintetico=1E17\r\nNitrometano=1E-16\r\n", d},
        {"[Pesi]\r\nPrezzoAlcool=1E-16\r\nPrezzoRicino=123456789012345678901234567890\r\nPrezzoSintetico=INF\r\n", d},
        // Its limits are values.
        {"[Pesi]\r\nAlcool=1E16\r\nRicino=0,000000000000001\r\nPrezzoNitrometano=10000000000000000\r\n", with([](WeightOptions& w) { w.densities.alcohol = 1e16; w.densities.castor = 1e-15; w.prices.nitromethane = 1e16; })},
        // Either separator, whatever the locale's.
        {"[Pesi]\r\nSintetico=1.05\r\nPrezzoAlcool=2,5\r\nPrezzoRicino=3.5\r\n", with([](WeightOptions& w) { w.densities.synthetic = 1.05; w.prices.alcohol = 2.5; w.prices.castor = 3.5; })},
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

// A figure the reader does not take stays in the file as it is, also once the section is written
// for another change; so does every entry that already reads as its value. The user's change
// replaces it.
TEST_F(WeightSettingsTest, AFigureOutOfRangeStaysUntilTheUserChangesIt) {
    const std::string stored = kDefaultFile + "[Pesi]\r\nAlcool=1E308\r\nRicino=0.961\r\n"
                                              "PrezzoRicino=123456789012345678901234567890\r\n";
    EXPECT_EQ(loaded(stored, ','), WeightOptions{});
    EXPECT_EQ(saved(stored, defaults(), ','), stored);

    StoredSettings report = defaults();
    report.weights.inReport = true;
    EXPECT_EQ(saved(stored, report, ','),
              kDefaultFile + "[Pesi]\r\nAlcool=1E308\r\nRicino=0.961\r\n"
                             "PrezzoRicino=123456789012345678901234567890\r\nSintetico=0,99\r\n"
                             "Nitrometano=1,1371\r\nRapporto=1\r\nMaxNitroPeso=16\r\n"
                             "PrezzoAlcool=0\r\nPrezzoSintetico=0\r\nPrezzoNitrometano=0\r\n");

    StoredSettings changed = report;
    changed.weights.densities.alcohol = 0.8;
    changed.weights.prices.castor = 3.5;
    const std::string after = saved(fileBytes(path()), changed, ',');
    EXPECT_NE(after.find("[Pesi]\r\nAlcool=0,8\r\nRicino=0.961\r\nPrezzoRicino=3,5\r\n"),
              std::string::npos)
        << after;
    EXPECT_EQ(loaded(after, ','), changed.weights);
}

// Written under one locale, read under the run's (ctest runs this in C, en_US.UTF-8 and
// it_IT.UTF-8): the same weights, in both directions.
TEST(SystemLocale, WeightsWrittenUnderAnyLocaleReadBackTheSame) {
    struct Writer {
        const char* locale;
        char separator;
    };
    const Writer writers[] = {{"C", '.'}, {"en_US.UTF-8", '.'}, {"it_IT.UTF-8", ','}};
    StoredSettings s = defaults();
    s.weights.densities = {0.7961, 0.96, 0.994, 1.14};
    s.weights.inReport = true;
    s.weights.maxNitroByWeight = 12;
    s.weights.prices = {2.5, 12.4, 25.75, 0.5};
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.locale);
        QTemporaryDir dir;
        const QString path = dir.filePath("velimora.INI");
        IniFile written(path, QChar(writer.separator));
        writeStoredSettings(written, s);
        EXPECT_NE(fileBytes(path).find(std::string("PrezzoAlcool=2") + writer.separator + "5"),
                  std::string::npos);
        const StoredSettings read = readStoredSettings(IniFile(path), kScreen);
        EXPECT_EQ(read.weights, s.weights);
        EXPECT_EQ(read, s);
    }
}
