/*
 * Table-driven checks of the two ways to derive the settings file's path, each row passing plain
 * strings and comparing the whole result, so letter case and slashes count too.
 */
#include "SettingsPaths.h"

#include <gtest/gtest.h>

using namespace velimora;

// Only a last dot inside the file name, and not its first character, starts an extension:
// "/opt/app.tar.gz" loses just ".gz", while "/opt/.velimora" keeps its name and gains ".INI".
TEST(SettingsPathBesideExecutable, ReplacesOrAddsTheExtension) {
    struct Case {
        const char* exe;
        const char* ini;
    };
    // clang-format off
    const Case cases[] = {
        {"/opt/velimora/velimora", "/opt/velimora/velimora.INI"},
        {"/opt/velimora/velimora.exe", "/opt/velimora/velimora.INI"},
        {"x/app.exe", "x/app.INI"},
        {"velimora", "velimora.INI"},
        {"/home/anna/v1.2/velimora", "/home/anna/v1.2/velimora.INI"},  // a dot in a folder
        {"/opt/app.tar.gz", "/opt/app.tar.INI"},
        {"/opt/app.", "/opt/app.INI"},
        {"/opt/.velimora", "/opt/.velimora.INI"},                      // a hidden file
        {"/opt/Velimora.EXE", "/opt/Velimora.INI"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(settingsPathBesideExecutable(c.exe), QString(c.ini)) << c.exe;
}

// An absolute first argument wins even when the home is empty; an empty or relative one falls back
// to ".config" under the home. A trailing slash on either is not doubled.
TEST(SettingsPathInUserConfig, FollowsTheXdgRule) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        // Empty when neither folder is absolute; QString's == also accepts a null string here.
        const char* ini;
    };
    // clang-format off
    const Case cases[] = {
        {"/home/anna/.cfg", "/home/anna", "/home/anna/.cfg/velimora/velimora.INI"},
        {"/home/anna/.cfg/", "/home/anna", "/home/anna/.cfg/velimora/velimora.INI"},
        {"", "/home/anna", "/home/anna/.config/velimora/velimora.INI"},
        {"relative/cfg", "/home/anna", "/home/anna/.config/velimora/velimora.INI"},
        {"", "/home/anna/", "/home/anna/.config/velimora/velimora.INI"},
        {"", "", ""},
        {"", "relative", ""},
        {"/cfg", "", "/cfg/velimora/velimora.INI"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(settingsPathInUserConfig(c.xdgConfigHome, c.home), QString(c.ini))
            << '"' << c.xdgConfigHome << "\" \"" << c.home << '"';
}
