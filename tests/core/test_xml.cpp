/*
 * Checks the XML parser of TXMLDoc against a table of malformed and edge-case texts, comparing
 * each EXMLException message with the expected one and requiring that any failed parse leaves no
 * nodes and an empty declaration version. Further tests walk a parsed tree through its
 * declaration, top-level comment and PI, root attributes, children and siblings. They also check
 * that text nodes keep the raw value while their name holds the decoded text, and that nodes,
 * declarations and attribute lists reject invalid names and values. The remaining tests cover
 * reparsing, the nesting limit, loading from a file and long attribute lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/xmlparser.h"

using namespace tormid;

namespace {

/// Parses `texto`; returns the message of the error, or "" when it parsed.
std::string erroao(TXMLDoc &doc, const std::string &texto) {
  // Only EXMLException is caught, so any other exception escapes and fails the calling test
  // instead of being read as a parse message.
  try {
    doc.SetXML(texto);
  } catch (const EXMLException &e) {
    return e.what();
  }
  return "";
}

// One table row; nome is streamed into every failed expectation so the failing row can be told
// apart.
struct Caso {
  const char *nome;
  std::string texto;
  std::string erro;  // "" when the text must parse
};

}  // namespace

TEST(XML, EdgeCasesTable) {
  const std::string fin = "End of tag '%s' missing (%s).";
  // The two repeated-attribute rows differ only in order: the fault met first, reading left to
  // right, is the one reported. Messages for unclosed constructs name the opening token and the
  // closing one expected, e.g. "<a>" gives "End of tag '<a>' missing (</a>)." Empty text parses,
  // while blanks alone or text without any element raise smainempty.
  const Caso casos[] = {
      {"empty text", "", ""},
      {"blanks only", " \n\t ", xmlmsg::smainempty},
      {"no <", "hello", xmlmsg::smainempty},
      {"bytes before the first <", "\xEF\xBB\xBFjunk<a/>", ""},
      {"bom before the declaration", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", ""},
      {"declaration only", "<?xml version=\"1.0\"?>", xmlmsg::smainempty},
      {"repeated attribute", "<a x=\"1\" x=\"2\"/>", "Attribute x already used."},
      {"repeated attribute, then a fault", "<a x=\"1\" x=\"2\" y=3/>", "Attribute x already used."},
      {"a fault, then a repeated attribute", "<a x=\"1\" y=3 x=\"2\"/>", xmlmsg::sattrquote},
      {"attribute without =", "<a x \"1\"/>", xmlmsg::sattrequal},
      {"attribute without quote", "<a x=1/>", xmlmsg::sattrquote},
      {"attribute value not closed", "<a x=\"1/>", xmlmsg::sattrquote},
      {"single quotes", "<a x='1\"2'/>", ""},
      {"text ends in element", "<a>", "End of tag '<a>' missing (</a>)."},
      {"wrong end tag", "<a></b>", xmlmsg::swrongname},
      {"end tag with a longer name", "<a></ab>", xmlmsg::swrongname},
      {"end tag with blanks", "<a></a  \n>", ""},
      {"start tag not closed", "<a x=\"1\"", "End of tag '<' missing (>)."},
      {"bad name", "<1a/>", xmlmsg::swrongname},
      {"second root", "<a/><b/>", xmlmsg::smainempty},
      {"text after the root", "<a/>x", xmlmsg::smainempty},
      {"text before the root", "<?xml version=\"1.0\"?> x <a/>", xmlmsg::smainempty},
      {"doctype", "<!DOCTYPE a>\n<a/>", xmlmsg::sdtd},
      {"declaration without encoding", "<?xml version=\"1.0\"?><a/>", ""},
      {"declaration with two blanks", "<?xml  version=\"1.0\"?><a/>", xmlmsg::sdeclwrong},
      {"version 1.1", "<?xml version=\"1.1\"?><a/>", xmlmsg::sdeclverunknown},
      {"bad encoding", "<?xml version=\"1.0\" encoding=\"8bit\"?><a/>", xmlmsg::sdeclencwrong},
      {"encoding not closed", "<?xml version=\"1.0\" encoding=\"utf-8?><a/>", xmlmsg::sattrquote},
      {"standalone yes", "<?xml version=\"1.0\" standalone=\"yes\"?><a/>", ""},
      {"standalone maybe", "<?xml version=\"1.0\" standalone=\"maybe\"?><a/>", xmlmsg::sdeclsdwrong},
      {"declaration not ended", "<?xml version=\"1.0\" foo?><a/>", "End of tag '<?xml' missing (?>)."},
      {"late declaration", "<a><?xml version=\"1.0\"?></a>", xmlmsg::sdeclpos},
      {"pi named XML", "<?XmL x?><a/>", xmlmsg::spitargetxml},
      {"pi without target", "<? x?><a/>", xmlmsg::spitargetmissing},
      {"pi not ended", "<a><?p x</a>", "End of tag '<?' missing (?>)."},
      {"comment with --", "<!-- a -- b --><a/>", xmlmsg::scommentwrong},
      {"comment ending in -", "<!-- a ---><a/>", xmlmsg::scommentwrong},
      {"comment not ended", "<a><!-- x</a>", "End of tag '<!--' missing (-->)."},
      {"cdata not ended", "<a><![CDATA[x</a>", "End of tag '<![CDATA[' missing (]]>)."},
      {"reference without ;", "<a>&#65 x;</a>", xmlmsg::srefmissingend},
      {"reference without digits", "<a>&#;</a>", xmlmsg::srefwrong},
      {"hex reference without digits", "<a>&#xg;</a>", xmlmsg::srefwrong},
      {"bad reference name", "<a>a & b;</a>", xmlmsg::srefwrong},
      {"number too large", "<a>&#99999999999;</a>", "'99999999999' is not a valid integer value."},
      {"nul ends the text", std::string("<a/>\0<b/>", 9), ""},
      {"nul inside an element", std::string("<a>x\0</a>", 9), "End of tag '<a>' missing (</a>)."},
  };
  // A fresh document per row keeps a tree left by an earlier row from hiding a failure to clear.
  for (const Caso &c : casos) {
    TXMLDoc doc;
    EXPECT_EQ(erroao(doc, c.texto), c.erro) << c.nome;
    // Rows expected to parse skip this check, so the empty-text row is not required to be empty
    // here.
    if (!c.erro.empty()) {
      // Every error leaves the document empty.
      EXPECT_EQ(doc.Nodes().Count(), 0) << c.nome;
      EXPECT_EQ(doc.Declaration().Version(), "") << c.nome;
    }
  }
}

// The name is decoded and trimmed while the value stays raw apart from trimming. Unknown entities
// like &nbsp; stay as they are, and a lone "& " loses only the ampersand ("a  b"). A numeric
// reference keeps its low byte (0x263 gives 0x63, 'c'). Spaces made by &#32; are trimmed from the
// name too.
TEST(XML, TextKeepsRawValueAndDecodedName) {
  struct {
    const char *xml, *nome, *valor;
  } casos[] = {
      {"<t> Tom &amp; Jerry </t>", "Tom & Jerry", "Tom &amp; Jerry"},
      {"<t>&nbsp;x</t>", "&nbsp;x", "&nbsp;x"},
      {"<t>a & b</t>", "a  b", "a & b"},
      {"<t>&lt;&gt;&apos;&quot;</t>", "<>'\"", "&lt;&gt;&apos;&quot;"},
      {"<t>&#65;&#x42;&#x263;</t>", "ABc", "&#65;&#x42;&#x263;"},
      {"<t>&#32;x&#32;</t>", "x", "&#32;x&#32;"},
  };
  for (const auto &c : casos) {
    TXMLDoc doc;
    doc.SetXML(c.xml);
    const TXMLNode *t = doc.Root()->Child(0);
    ASSERT_NE(t, nullptr) << c.xml;
    EXPECT_EQ(t->TagType(), ttText);
    EXPECT_EQ(t->Name(), c.nome) << c.xml;
    EXPECT_EQ(t->Value(), c.valor) << c.xml;
  }
}

// SetValue leaves the name decoded at parse time in place, while SetName replaces it, and FindNode
// then matches the text node by that new name.
TEST(XML, TextNameIsTheValueReadWhenParsed) {
  // The decoded name belongs to the text as parsed: a later value or name does not mix with it.
  for (const char *xml : {"<t>a &amp; b</t>", "<t>a e b</t>"}) {
    TXMLDoc doc;
    doc.SetXML(xml);
    TXMLNode *t = doc.Root()->Child(0);
    // The expected decoded name depends on whether this input holds an entity.
    const std::string nome = std::string(xml).find('&') != std::string::npos ? "a & b" : "a e b";
    t->SetValue("x &amp; y");
    EXPECT_EQ(t->Name(), nome) << xml;
    EXPECT_EQ(t->Value(), "x &amp; y");
    t->SetName("z");
    EXPECT_EQ(t->Name(), "z");
    EXPECT_EQ(doc.Root()->FindNode("z"), t);
  }
}

// Bytes before the first '<', including a BOM, are skipped. The top-level list keeps the comment,
// the PI, the root and the trailing comment, so it holds 4 items with the root at index 2, and
// indexes outside 0..3 return nullptr.
TEST(XML, TreeOfADocument) {
  TXMLDoc doc;
  doc.SetXML(
      "junk\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\n"
      "<!-- first -->\n<?estilo a=1 ?>\n"
      "<zuk version=\"4.1\" v=\"a&amp;b\n c\">\n"
      "  <t><![CDATA[ <b>hi</b> ]]></t>\n"
      "  <e/>\n"
      "  text  \n"
      "</zuk>\n<!-- last -->");
  EXPECT_EQ(doc.Declaration().Version(), "1.0");
  EXPECT_EQ(doc.Declaration().Encoding(), "ISO-8859-1");
  EXPECT_EQ(doc.Declaration().Standalone(), "no");
  ASSERT_EQ(doc.Nodes().Count(), 4);
  EXPECT_EQ(doc.Nodes().Item(0)->TagType(), ttComment);
  EXPECT_EQ(doc.Nodes().Item(0)->Name(), " first ");
  EXPECT_EQ(doc.Nodes().Item(1)->TagType(), ttPI);
  EXPECT_EQ(doc.Nodes().Item(1)->Name(), "estilo");
  // The PI value is the text after the target, with its trailing blank kept.
  EXPECT_EQ(doc.Nodes().Item(1)->Value(), "a=1 ");
  EXPECT_EQ(doc.Nodes().Item(4), nullptr);
  EXPECT_EQ(doc.Nodes().Item(-1), nullptr);

  const TXMLNode *zuk = doc.Root();
  ASSERT_NE(zuk, nullptr);
  EXPECT_EQ(zuk->Name(), "zuk");
  EXPECT_EQ(zuk->Index(), 2);
  EXPECT_EQ(zuk->Parent(), nullptr);
  ASSERT_EQ(zuk->AttributeCount(), 2);
  EXPECT_EQ(zuk->Attribute(1)->Name, "v");
  EXPECT_EQ(zuk->Attribute(1)->Value, "a&amp;b\n c");  // undecoded, line feed kept
  EXPECT_EQ(zuk->Attribute(2), nullptr);
  ASSERT_EQ(zuk->ChildCount(), 3);
  const TXMLNode *t = zuk->Child(0);
  ASSERT_EQ(t->ChildCount(), 1);
  EXPECT_EQ(t->Child(0)->TagType(), ttCDATA);
  // CDATA keeps its inner blanks and markup unparsed.
  EXPECT_EQ(t->Child(0)->Name(), " <b>hi</b> ");
  EXPECT_FALSE(t->Child(0)->HasChildren());
  EXPECT_EQ(t->Child(0)->Attributes(), nullptr);
  EXPECT_EQ(t->Parent(), zuk);
  EXPECT_EQ(t->NextSibling()->Name(), "e");
  EXPECT_EQ(t->PreviousSibling(), nullptr);
  EXPECT_FALSE(zuk->Child(1)->HasChildren());
  EXPECT_FALSE(zuk->Child(1)->HasAttributes());
  // The loose text "  text  \n" becomes a text node named with the blanks trimmed.
  EXPECT_EQ(zuk->Child(2)->Name(), "text");
  EXPECT_EQ(zuk->Child(2)->NextSibling(), nullptr);
  EXPECT_EQ(zuk->Child(3), nullptr);
  EXPECT_EQ(zuk->FindNode("e"), zuk->Child(1));
  EXPECT_EQ(zuk->FindNode("nada"), nullptr);
  EXPECT_TRUE(doc.XML().empty());  // parsing consumes the text
}

// Parsing the same text twice must not pile up children. After the failed parse neither the tree
// nor the declaration survives, and empty text parses to an empty document.
TEST(XML, SettingTheTextAgainParsesAgainAndAnErrorEmptiesTheDocument) {
  TXMLDoc doc;
  doc.SetXML("<a><b/></a>");
  doc.SetXML("<a><b/></a>");
  ASSERT_NE(doc.Root(), nullptr);
  EXPECT_EQ(doc.Root()->ChildCount(), 1);
  EXPECT_THROW(doc.SetXML("<?xml version=\"1.0\"?><a><b></a>"), EXMLException);
  EXPECT_EQ(doc.Nodes().Count(), 0);
  EXPECT_EQ(doc.Declaration().Version(), "");
  doc.SetXML("<a/>");
  doc.SetXML("");
  EXPECT_EQ(doc.Nodes().Count(), 0);
}

// Comment text may not hold "--" or end in "-", CDATA may not hold "]]>", and a PI target may not
// be "xml" in any letter case or begin with a digit. A fresh declaration reports version "1.0".
TEST(XML, NodeAndDeclarationValidation) {
  TXMLNode c(ttComment);
  EXPECT_THROW(c.SetName("a--b"), EXMLException);
  EXPECT_THROW(c.SetName("a-"), EXMLException);
  c.SetName("a - b");
  TXMLNode cd(ttCDATA);
  EXPECT_THROW(cd.SetName("x]]>"), EXMLException);
  TXMLNode pi(ttPI);
  EXPECT_THROW(pi.SetName("xML"), EXMLException);
  EXPECT_THROW(pi.SetName("1x"), EXMLException);
  pi.SetName("estilo");

  TXMLDeclaration d;
  EXPECT_THROW(d.SetVersion("2.0"), EXMLException);
  d.SetEncoding("utf-8");
  EXPECT_EQ(d.Version(), "1.0");
  EXPECT_THROW(d.SetEncoding("-x"), EXMLException);
  EXPECT_THROW(d.SetStandalone("si"), EXMLException);
  d.SetStandalone("yes");
  EXPECT_EQ(d.Standalone(), "yes");

  // Adding by hand gives the same duplicate message as the parser, an empty name is refused, and
  // names differing only in case count as distinct.
  TXMLAttributes a;
  a.Add("x", "1");
  try {
    a.Add("x", "2");
    FAIL();
  } catch (const EXMLException &e) {
    EXPECT_STREQ(e.what(), "Attribute x already used.");
  }
  EXPECT_THROW(a.Add("", "2"), EXMLException);
  a.Add("X", "3");  // names are compared with their case
  EXPECT_EQ(a.Count(), 2);
}

// FindOrAdd returns the existing child on a second call. Index is renumbered after a deletion, so
// b moves from 2 to 1.
TEST(XML, BuildingAndDeletingNodes) {
  TXMLNode raiz(ttElement);
  raiz.SetName("r");
  TXMLNode *a = raiz.FindOrAdd("a");
  EXPECT_EQ(raiz.FindOrAdd("a"), a);
  raiz.AddChild(ttText, "t");
  TXMLNode *b = raiz.AddChild(ttElement, "b");
  EXPECT_EQ(b->Index(), 2);
  raiz.Children()->Delete(0);
  EXPECT_EQ(b->Index(), 1);
  EXPECT_EQ(raiz.Child(0)->Name(), "t");
  EXPECT_EQ(raiz.Child(0)->AddChild(ttText, "x"), nullptr);  // only elements have children
  // A deep tree built by hand is freed without recursion.
  TXMLNode *n = b;
  for (int i = 0; i < 100000; ++i) n = n->AddChild(ttElement, "f");
  raiz.Children()->Clear();
  EXPECT_EQ(raiz.ChildCount(), 0);
}

// 100000 levels exceed the limit and raise sdeep with nothing kept. Exactly kProfundidadeMaxima
// levels parse, while wrapping them in one more element is refused.
TEST(XML, DeepNestingIsRefusedWithAMessage) {
  std::string texto;
  for (int i = 0; i < 100000; ++i) texto += "<a>";
  for (int i = 0; i < 100000; ++i) texto += "</a>";
  TXMLDoc doc;
  EXPECT_EQ(erroao(doc, texto), xmlmsg::sdeep);
  EXPECT_EQ(doc.Nodes().Count(), 0);

  // The deepest accepted nesting still parses.
  std::string ok;
  for (int i = 0; i < kProfundidadeMaxima; ++i) ok += "<a>";
  for (int i = 0; i < kProfundidadeMaxima; ++i) ok += "</a>";
  EXPECT_EQ(erroao(doc, ok), "");
  std::string mais = "<b>" + ok + "</b>";
  EXPECT_EQ(erroao(doc, mais), xmlmsg::sdeep);
}

// A missing file raises EXMLException. The fixture path is compiled in through TORMID_FIXTURES,
// and FileName reports the path as given.
TEST(XML, LoadFromFile) {
  TXMLDoc doc;
  EXPECT_THROW(doc.LoadFromFile("/nonexistent/x.xml"), EXMLException);
  doc.LoadFromFile(std::string(TORMID_FIXTURES) + "/lector/outro.zuk");
  EXPECT_EQ(doc.FileName(), std::string(TORMID_FIXTURES) + "/lector/outro.zuk");
  ASSERT_NE(doc.Root(), nullptr);
  EXPECT_EQ(doc.Root()->Name(), "zuk");
  EXPECT_EQ(doc.Root()->Child(1)->ChildCount(), 3);
}

// 20000 distinct attributes must parse, and a repeat of the last one is still found. The short
// case repeats a name after others in between.
TEST(XML, ManyAttributesStayFastAndRepeatsAreFound) {
  std::string texto = "<a";
  for (int i = 0; i < 20000; ++i) texto += " n" + std::to_string(i) + "=\"\"";
  TXMLDoc doc;
  EXPECT_EQ(erroao(doc, texto + "/>"), "");
  EXPECT_EQ(doc.Root()->AttributeCount(), 20000);
  EXPECT_EQ(erroao(doc, texto + " n19999='x'/>"), "Attribute n19999 already used.");
  EXPECT_EQ(erroao(doc, "<a b='' c='' d='' b=''/>"), "Attribute b already used.");
}
