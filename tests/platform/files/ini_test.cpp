/*
 * Checks that settings survive being read, written and read again, whatever the values, the locale
 * or the damage to the file. Most tests pass text through parse and toText and compare what comes
 * out with what went in. The locale test first switches the whole process to a decimal comma and
 * restores it when its guard is destroyed.
 */
#include "platform/files/ini.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <locale>

#include "support/mangler.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

// Mixes what editors and people leave behind: a byte order mark, both kinds of line end, stray
// blanks, a line without "=", a section opened twice and no final line break.
constexpr char kHandWritten[] =
    "\xEF\xBB\xBF[Settings]\r\n"
    "; Max FPS=1\r\n"
    "Max FPS=\"144.000000\"\r\n"
    "  Volume = 0.5 \n"
    "nonsense\n"
    "[ Keys ]\n"
    "Jump=\"\\\"\n"
    "Left=;\n"
    "[Settings]\n"
    "Volume=0.25";

TEST(Ini, ReadsQuotedAndPlainValuesAndTheLastOfARepeatedKey) {
  const Ini ini = Ini::parse(kHandWritten);
  // The commented-out key is absent, and the second [Settings] adds to the first: Volume is listed
  // once, with 0.25 in place of 0.5.
  EXPECT_EQ(ini.keys("Settings"), (std::vector<std::string>{"Max FPS", "Volume"}));
  EXPECT_EQ(ini.real("Settings", "Max FPS"), 144);
  EXPECT_EQ(ini.real("Settings", "Volume"), 0.25);
  // A backslash does not escape the closing quote, so the value is the backslash alone.
  EXPECT_EQ(ini.text("Keys", "Jump"), "\\");
  EXPECT_EQ(ini.text("Keys", "Left"), ";");
  EXPECT_EQ(ini.text("Keys", "Volume", "none"), "none");
}

TEST(Ini, WritesKeysInTheOrderTheyWereFirstSet) {
  Ini ini;
  ini.setReal("Z", "b", 1);
  ini.setText("A", "Level", "r_lvl1");
  ini.setReal("Z", "a", 0.5);
  ini.setReal("Z", "b", 100000);
  // Setting b again changes its value but not its place. Reals are written bare and without an
  // exponent here, texts in quotes.
  EXPECT_EQ(ini.toText(), "[Z]\nb=100000\na=0.5\n[A]\nLevel=\"r_lvl1\"\n");
}

TEST(Ini, RoundTripsAwkwardValues) {
  Ini ini;
  for (const char* text :
       {"", "\"", ";", "=", "[", "#", "\\", " a ", "Küldj ő", "\"\"", "$\"a\\n\"", "a\\n\r\n[B]\nk=\\"}) {
    // The last text holds a line break and a section heading, which would open section B if
    // written as they are.
    ini.setText("A", "k", text);
    EXPECT_EQ(Ini::parse(ini.toText()).text("A", "k", "missing"), text);
  }
  using Limits = std::numeric_limits<double>;
  // Compared exactly, so enough digits must be written: 0.1 + 0.2 has to come back as
  // 0.30000000000000004, not 0.3.
  for (const double real : {0.0, -1.0, 0.1 + 0.2, 1.0 / 3, 9007199254740991.0, Limits::lowest(), Limits::min()}) {
    ini.setReal("A", "k", real);
    EXPECT_EQ(Ini::parse(ini.toText()).real("A", "k", 7), real);
  }
}

/// Compiles a locale that has nothing but a decimal comma, since no such locale need be installed, and switches to it.
class CommaLocale {
 public:
  CommaLocale() {
    const std::string folder = folder_.path();
    std::ofstream(folder + "/charmap")
        << "<code_set_name> ASCII\n<escape_char> /\nCHARMAP\n<U0000>..<U007F> /x00\nEND CHARMAP\n";
    std::ofstream(folder + "/source")
        << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n";
    // It complains of the categories that are left out, and writes the locale all the same.
    std::ignore = std::system(
        fmt::format("cd '{}' && localedef -c -f ./charmap -i ./source ./comma 2>/dev/null", folder).c_str());
    ::setenv("LOCPATH", folder.c_str(), 1);
    // Sets the C side, which printf and strtod follow; the C++ global locale set next is what
    // streams follow.
    std::setlocale(LC_NUMERIC, "comma");
    // Not by name, for which the C library would leak its copy of LOCPATH.
    std::locale::global(std::locale(std::locale::classic(), new Comma));
  }
  ~CommaLocale() {
    // The classic locale has a name, so making it global resets the C locale as well.
    std::locale::global(std::locale::classic());
    ::unsetenv("LOCPATH");
  }

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };

  // Destroyed after the destructor's body, so the folder exists for as long as LOCPATH points to
  // it.
  TempFolder folder_;
};

TEST(Ini, RealsKeepTheirPointWhereTheLocaleHasAComma) {
  const CommaLocale locale;
  // Stops here if the locale could not be built, since the rest would then pass without proving
  // anything.
  ASSERT_EQ(std::to_string(0.5), "0,500000");
  Ini ini;
  ini.setReal("A", "k", 12345.25);
  EXPECT_EQ(ini.toText(), "[A]\nk=12345.25\n");
  EXPECT_EQ(Ini::parse(ini.toText()).real("A", "k"), 12345.25);
}

TEST(Ini, AMalformedNumberGivesTheFallback) {
  // The whole value has to be a finite number: "12x" is not read as 12, and 1e999 is too large for
  // a double.
  for (const std::string value : {"", "abc", "1,5", "12x", "nan", "inf", "1e999"}) {
    EXPECT_EQ(Ini::parse("[A]\nk=" + value).real("A", "k", 7), 7) << value;
  }
}

TEST(Ini, WhatIsReadFromAMangledFileSurvivesRewriting) {
  Mangler mangle;
  for (int i = 0; i < 3000; ++i) {
    const Ini ini = Ini::parse(mangle(kHandWritten));
    const Ini again = Ini::parse(ini.toText());
    for (const std::string& section : ini.sections()) {
      for (const std::string& key : ini.keys(section)) {
        ASSERT_EQ(again.text(section, key), ini.text(section, key));
        // A nan would not equal itself, so this also relies on such values giving the fallback.
        ASSERT_EQ(again.real(section, key), ini.real(section, key));
      }
    }
  }
}

}  // namespace
}  // namespace zephlin
