// The units in the settings file: a section "Unita" only while they are not millilitres.
#include "DefaultSettingsFile.h"
#include "IniFile.h"
#include "StoredSettings.h"
#include "TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using velimora::testing::fileBytes;
using velimora::testing::writeBytes;

using namespace velimora;

namespace {

constexpr QSize kScreen(1024, 768);

using velimora::testing::kDefaultFile;

StoredSettings inUnits(UnitSystem units) {
    StoredSettings s;
    s.height = 640;
    s.width = 853;
    s.options.units = units;
    return s;
}

class UnitSettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath("velimora.INI"); }
    std::string saved(const std::string& before, const StoredSettings& stored) {
        writeBytes(path(), before);
        IniFile ini(path());
        writeStoredSettings(ini, stored);
        return fileBytes(path());
    }
    UnitSystem read(const std::string& bytes) {
        writeBytes(path(), bytes);
        return readStoredSettings(IniFile(path()), kScreen).options.units;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

// Each system is written as its key and reads back; millilitres take the section away again, and
// leave a file that never had one as it was.
TEST_F(UnitSettingsTest, theSectionIsWrittenOnlyAwayFromMillilitres) {
    EXPECT_EQ(saved(kDefaultFile, inUnits(UnitSystem::Millilitres)), kDefaultFile);
    const std::pair<UnitSystem, const char*> systems[] = {{UnitSystem::Litres, "l"},
                                                          {UnitSystem::UsGallons, "usgal"},
                                                          {UnitSystem::ImperialGallons, "impgal"}};
    for (const auto& [units, key] : systems) {
        const std::string file = saved(kDefaultFile, inUnits(units));
        EXPECT_EQ(file, kDefaultFile + "[Unita]\r\nSistema=" + key + "\r\n");
        EXPECT_EQ(read(file), units) << key;
        EXPECT_EQ(saved(file, inUnits(UnitSystem::Millilitres)), kDefaultFile) << key;
    }
}

// A system the file does not name reads as millilitres and, saved as millilitres, stays as it
// was; saving off writes no options, the units among them.
TEST_F(UnitSettingsTest, anUnknownSystemReadsAsMillilitres) {
    for (const char* value : {"", "ml", "gal", "USGAL", "1"}) {
        const std::string file = kDefaultFile + "[Unita]\r\nSistema=" + value + "\r\n";
        EXPECT_EQ(read(file), UnitSystem::Millilitres) << value;
        EXPECT_EQ(saved(file, inUnits(UnitSystem::Millilitres)), file) << value;
    }
    StoredSettings off = inUnits(UnitSystem::UsGallons);
    off.options.saveOnExit = false;
    EXPECT_EQ(saved("", off).find("Unita"), std::string::npos);
}
