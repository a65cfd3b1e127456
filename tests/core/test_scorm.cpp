/*
 * Checks SCORM packaging: the player script from scriptscorm and the manifests from manifestoscorm
 * and manifestoscormweb. The helpers split a produced text into lines and look for a fragment
 * inside any single line, so the checks do not depend on indentation or on neighbouring
 * attributes. The tests cover the byte order mark and line endings, filling of template
 * placeholders, XML escaping of values, the blank line left when no metadata file is given, and
 * how SCORM 1.2 and 2004 packages differ in manifest and script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/scorm.h"

using namespace tormid;

namespace {

// getline splits on '\n' only, so a carriage return stays at the end of each line; `ten` still
// works because it searches for a substring and never compares whole lines.
std::vector<std::string> linhasde(const std::string &texto) {
  std::vector<std::string> out;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// True when one line contains `linha`; a fragment that crosses a line break never matches.
bool ten(const std::string &texto, const std::string &linha) {
  for (const auto &l : linhasde(texto))
    if (l.find(linha) != std::string::npos) return true;
  return false;
}

// The UTF-8 byte order mark, which both the script and the manifests must start with.
const std::string kBom = "\xEF\xBB\xBF";

}  // namespace

TEST(Scorm, ScriptIsUtf8WithBomAndCrLf) {
  const std::string t(scriptscorm());
  EXPECT_EQ(t.substr(0, 3), kBom);
  EXPECT_NE(t.find("\r\n"), std::string::npos);
  // The second '\n' must come right after a '\r'. In "ab\r\ncd\r\n" the first '\n' is at 3 and the
  // second at 7, so 6 must equal the position of "\r\n" searched from 4, which is 6.
  EXPECT_EQ(t.find("\n", t.find("\n") + 1) - 1, t.find("\r\n", t.find("\n") + 1));
  EXPECT_NE(t.find("function zuk_sc("), std::string::npos);
  EXPECT_NE(t.find("function salir("), std::string::npos);
}

TEST(Scorm, ManifestFromTemplate) {
  const std::string m = manifestoscorm("libro.zuk", "libro.html", "Os planetas", "/home/autor/lom.xml");
  // 3 + 21 is the three mark bytes plus the 21 characters of the XML declaration.
  EXPECT_EQ(m.substr(0, 3 + 21), kBom + "<?xml version=\"1.0\"?>");
  EXPECT_EQ(m.find('\r'), std::string::npos);  // lines end with a line feed only
  EXPECT_EQ(m.back(), '\n');
  EXPECT_TRUE(ten(m, "<manifest identifier=\"ZUK\" version=\"1.1\""));
  EXPECT_TRUE(ten(m, "xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\""));
  EXPECT_TRUE(ten(m, "xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\""));
  // The metadata path is cut to its file name, so "/home/autor/" does not appear.
  EXPECT_TRUE(ten(m, "<adlcp:location>lom.xml</adlcp:location>"));
  EXPECT_TRUE(ten(m, "<title>ZUK</title>"));
  EXPECT_TRUE(ten(m, "<title>Os planetas</title>"));
  EXPECT_TRUE(ten(m, "adlcp:scormtype=\"sco\" href=\"libro.html\">"));
  // The three files in order.
  const auto a = m.find("<file href=\"libro.html\"/>"), b = m.find("<file href=\"zuk.swf\"/>"),
             c = m.find("<file href=\"libro.zuk\"/>");
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  ASSERT_NE(c, std::string::npos);
  // No "[[" left means every placeholder in the template was replaced.
  EXPECT_EQ(m.find("[["), std::string::npos);
}

TEST(Scorm, NoMetadataFileLeavesBlankLine) {
  const auto l = linhasde(manifestoscorm("l.zuk", "l.html", "T", ""));
  const auto sv = std::find_if(l.begin(), l.end(), [](const std::string &s) {
    return s.find("<schemaversion>1.2</schemaversion>") != std::string::npos;
  });
  ASSERT_NE(sv, l.end());
  ASSERT_NE(sv + 1, l.end());
  EXPECT_FALSE((sv + 1)->empty());
  // The line after schemaversion must exist and be non-empty but hold only blanks, since
  // find_first_not_of(' ') finds nothing.
  EXPECT_EQ((sv + 1)->find_first_not_of(' '), std::string::npos);
}

TEST(Scorm, ValuesAreEscaped) {
  // Each argument carries characters that XML escaping must replace, including the file name taken
  // from the metadata path.
  const std::string m = manifestoscorm("a&b.zuk", "a<b>.html", "Sol & \"Lúa\"", "/x/l&m.xml");
  EXPECT_TRUE(ten(m, "<title>Sol &amp; &quot;Lúa&quot;</title>"));
  EXPECT_TRUE(ten(m, "<file href=\"a&amp;b.zuk\"/>"));
  EXPECT_TRUE(ten(m, "href=\"a&lt;b&gt;.html\""));
  EXPECT_TRUE(ten(m, "<adlcp:location>l&amp;m.xml</adlcp:location>"));
}

TEST(Scorm, PlaceholdersInOwnTemplate) {
  // A caller's own template with a mark and CRLF endings. In the expected text each CRLF becomes a
  // single '\n', and the "[[titulo]]" carried in by the web page name is replaced too, giving
  // "T.html".
  const std::string modelo = "\xEF\xBB\xBF[[nomezuk]]|[[nomeweb]]\r\n[[titulo]]\r\n[[metadata]]\r\n";
  EXPECT_EQ(manifestoscorm(modelo, "b.zuk", "[[titulo]].html", "T", "/l.xml"),
            kBom + "b.zuk|T.html\nT\n<adlcp:location>l.xml</adlcp:location>\n");
}

TEST(Scorm, PackageKinds) {
  struct Caso {
    int version;
    std::string schemaversion, espazo, sco, script;
  };
  // For each version, the schema version, root namespace, scormtype attribute (whose
  // capitalisation differs) and script version line that it must produce.
  const Caso casos[] = {
      {kScorm12, "<schemaversion>1.2</schemaversion>",
       "xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"", "adlcp:scormtype=\"sco\" href=\"l.html\"",
       "var zuk_versionscorm = \"1.2\";"},
      {kScorm2004, "<schemaversion>2004 4th Edition</schemaversion>",
       "xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"", "adlcp:scormType=\"sco\" href=\"l.html\"",
       "var zuk_versionscorm = \"2004\";"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.version);
    // Both the single-file manifest and the web manifest with its file list must pass the same
    // checks.
    for (const std::string &m :
         {manifestoscorm("l.zuk", "l.html", "T", "/x/lom.xml", c.version),
          manifestoscormweb("l.html", "T", "/x/lom.xml", {"l.html", "l.zuk"}, c.version)}) {
      EXPECT_TRUE(ten(m, c.schemaversion));
      EXPECT_TRUE(ten(m, c.espazo));
      EXPECT_TRUE(ten(m, c.sco));
      EXPECT_TRUE(ten(m, "<adlcp:location>lom.xml</adlcp:location>"));
      EXPECT_EQ(m.find("[["), std::string::npos);
    }
    const std::string s = scriptscorm(c.version);
    EXPECT_NE(s.find(c.script), std::string::npos);
    // Only the version line differs between the two.
    EXPECT_EQ(s.size(), scriptscorm(kScorm12).size() + (c.version == kScorm2004 ? 1 : 0));
  }
  // Called with no argument, scriptscorm must give the 1.2 script.
  EXPECT_EQ(scriptscorm(kScorm12), std::string(scriptscorm()));
}
