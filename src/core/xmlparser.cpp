/*
 * Parses XML text into a TXMLDoc tree and holds that tree. SetXML, LoadFromFile and Analizar clear
 * the document, then run one AnalizadorXML pass that walks a pointer over the text: it fills the
 * declaration and the top-level node list, and it reads elements with an explicit stack. Any fault
 * throws EXMLException, and the caller clears the partial tree before rethrowing. TXMLNodes owns
 * its nodes and stores in each one its owner and index, which the sibling lookups read. When nodes
 * are freed, each node's children are moved onto a worklist before the node itself is destroyed.
 * Text nodes keep their raw value and decode references only when their name is first asked for.
 */
#include "core/xmlparser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace tormid {
namespace {

// Three 256-entry tables indexed by byte value: bytes that may start a name, bytes that may
// continue one, and the four XML blanks. Bytes 0xC0–0xD6, 0xD8–0xF6 and 0xF8–0xFF count as name
// starts along with ASCII letters, ':' and '_'.
struct Taboas {
  std::array<bool, 256> inicio{}, seguinte{}, branco{};
  Taboas() {
    for (int c = 0; c < 256; ++c) {
      const bool ini = c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8);
      inicio[static_cast<size_t>(c)] = ini;
      seguinte[static_cast<size_t>(c)] = ini || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7;
      branco[static_cast<size_t>(c)] = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }
  }
};
const Taboas kTaboas;

// The bytes are read as unsigned, so a char with its high bit set still indexes inside the table.
inline bool esbranco(char c) { return kTaboas.branco[static_cast<unsigned char>(c)]; }
inline bool inicio(char c) { return kTaboas.inicio[static_cast<unsigned char>(c)]; }
inline bool seguinte(char c) { return kTaboas.seguinte[static_cast<unsigned char>(c)]; }

// Every parse fault leaves through these overloads, so no parsing step returns a failure status.
[[noreturn]] void erro(const char *mensaxe) { throw EXMLException(mensaxe); }
// Declared ahead because the parser validates references with it; it is defined after NomeValido,
// which it uses.
void referencias(std::string_view s, std::string *saida);
[[noreturn]] void erro(const std::string &mensaxe) { throw EXMLException(mensaxe); }

// Trims every byte up to 32, meaning space and all control characters, which is wider than the
// four XML blanks. An all-blank input gives an empty view.
std::string_view recortar(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
  return s.substr(a, b - a);
}

// Case-insensitive test for exactly "xml": "XmL" is true, "xmls" is false.
bool minusculasxml(std::string_view s) {
  if (s.size() != 3) return false;
  auto m = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  return m(s[0]) == 'x' && m(s[1]) == 'm' && m(s[2]) == 'l';
}

}  // namespace

/// The parser proper: one pass over a zero-terminated copy; the text ends at its first NUL.
class AnalizadorXML {
 public:
  /// `texto` is followed by a NUL.
  AnalizadorXML(TXMLDoc &doc, std::string_view texto) : doc_(doc), p_(texto.data()), fin_(p_ + texto.size()) {
    // The scan stops at the first NUL, so any bytes after an embedded NUL are ignored and fin_
    // always points at a NUL.
    if (const void *nul = std::memchr(p_, 0, texto.size())) fin_ = static_cast<const char *>(nul);
  }

  // Skips everything before the first "<" and reads an optional declaration that must come first.
  // It then loops over the items around the root: processing instructions and comments anywhere,
  // blanks between, and exactly one element. A DOCTYPE, text outside the root, a second element or
  // no element at all throws.
  void executar() {
    const void *lt = std::memchr(p_, '<', static_cast<size_t>(fin_ - p_));
    if (!lt) erro(xmlmsg::smainempty);
    p_ = static_cast<const char *>(lt);
    // A blank must follow "<?xml", so "<?xml-stylesheet" goes to instrucion as an ordinary target.
    // p_[5] is readable because a NUL stands at fin_.
    if (comeza("<?xml") && esbranco(p_[5])) {
      p_ += 6;
      declaracion();
    }
    bool raiz = false;
    for (;;) {
      saltarbrancos();
      if (p_ >= fin_) break;
      if (comeza("<!DOCTYPE") && esbranco(p_[9])) erro(xmlmsg::sdtd);
      if (comeza("<?")) {
        instrucion(doc_.Nodes());
      } else if (comeza("<!--")) {
        comentario(doc_.Nodes());
      } else if (*p_ == '<' && !raiz) {
        elemento(doc_.Nodes());
        raiz = true;
      } else {
        erro(xmlmsg::smainempty);
      }
    }
    if (!raiz) erro(xmlmsg::smainempty);
  }

 private:
  // Has no length check because the NUL at fin_ stops the comparison. Callers advance p_ by the
  // literal's length once it matches.
  bool comeza(const char *lit) const {
    const char *q = p_;
    for (; *lit; ++lit, ++q)
      if (*q != *lit) return false;  // the terminating NUL never matches
    return true;
  }
  void saltarbrancos() {
    while (p_ < fin_ && esbranco(*p_)) ++p_;
  }
  // Uses only the continuation table; callers test the first byte with inicio beforehand.
  std::string_view nome() {
    const char *a = p_;
    while (p_ < fin_ && seguinte(*p_)) ++p_;
    return {a, static_cast<size_t>(p_ - a)};
  }
  // Searches only within [desde, fin_) and returns a pointer to the first byte of the match, or
  // null.
  const char *buscar(std::string_view que, const char *desde) const {
    std::string_view resto(desde, static_cast<size_t>(fin_ - desde));
    const size_t i = resto.find(que);
    return i == std::string_view::npos ? nullptr : desde + i;
  }
  /// "=" with optional blanks around it, then an opening quote; returns the quote.
  char igualecomiña() {
    saltarbrancos();
    if (*p_ != '=' || p_ >= fin_) erro(xmlmsg::sattrequal);
    ++p_;
    saltarbrancos();
    const char q = *p_;
    if ((q != '"' && q != '\'') || p_ >= fin_) erro(xmlmsg::sattrquote);
    ++p_;
    return q;
  }
  // Returns the raw bytes between the quotes, with no reference decoding: "a&amp;b" is stored as
  // written. The cursor ends just past the closing quote.
  std::string_view ataacomiña(char q) {
    const void *e = std::memchr(p_, q, static_cast<size_t>(fin_ - p_));
    if (!e) erro(xmlmsg::sattrquote);
    const std::string_view v(p_, static_cast<size_t>(static_cast<const char *>(e) - p_));
    p_ = static_cast<const char *>(e) + 1;
    return v;
  }

  // Called with p_ just past "<?xml" and one blank. It requires version first and takes the next
  // three characters as its value, then reads encoding and standalone in that fixed order. Each
  // setter validates its value and throws.
  void declaracion() {
    TXMLDeclaration &d = doc_.Declaration();
    if (!comeza("version")) erro(xmlmsg::sdeclwrong);
    p_ += 7;
    const char q = igualecomiña();
    std::string v;
    for (int i = 0; i < 3 && p_ < fin_; ++i) v.push_back(*p_++);
    d.SetVersion(v);
    if (*p_ != q || p_ >= fin_) erro(xmlmsg::sattrquote);
    ++p_;
    saltarbrancos();
    if (comeza("encoding")) {
      p_ += 8;
      const char qe = igualecomiña();
      d.SetEncoding(std::string(ataacomiña(qe)));
      saltarbrancos();
    }
    if (comeza("standalone")) {
      p_ += 10;
      const char qs = igualecomiña();
      d.SetStandalone(std::string(ataacomiña(qs)));
      saltarbrancos();
    }
    // Any other attribute, or encoding and standalone swapped, is reported here as a missing "?>".
    if (!comeza("?>")) erro(formatarxml(xmlmsg::smissingendtag, {"<?xml", "?>"}));
    p_ += 2;
  }

  // Stores the target as the name and everything from the first non-blank after it up to "?>" as
  // the value. A target of exactly "xml" is a misplaced declaration; any other case of "xml" is a
  // reserved target.
  void instrucion(TXMLNodes &lista) {
    p_ += 2;
    if (!inicio(*p_) || p_ >= fin_) erro(xmlmsg::spitargetmissing);
    const std::string_view alvo = nome();
    if (alvo == "xml") erro(xmlmsg::sdeclpos);
    if (minusculasxml(alvo)) erro(xmlmsg::spitargetxml);
    saltarbrancos();
    const char *e = buscar("?>", p_);
    if (!e) erro(formatarxml(xmlmsg::smissingendtag, {"<?", "?>"}));
    auto n = std::make_unique<TXMLNode>(ttPI);
    n->SetName(std::string(alvo));
    n->SetValue(std::string(p_, e));
    lista.Add(std::move(n));
    p_ = e + 2;
  }

  // The body becomes the node's name, and SetName rejects it when it contains "--" or ends in "-".
  // For example, "<!-- a - b -->" passes, while "<!-- a--b -->" throws.
  void comentario(TXMLNodes &lista) {
    const char *a = p_ + 4;
    const char *e = buscar("-->", a);
    if (!e) erro(formatarxml(xmlmsg::smissingendtag, {"<!--", "-->"}));
    auto n = std::make_unique<TXMLNode>(ttComment);
    n->SetName(std::string(a, e));
    lista.Add(std::move(n));
    p_ = e + 3;
  }

  // Assigns nome_ directly rather than calling SetName. SetName's "]]>" check cannot fail here,
  // because the body ends at the first "]]>".
  void cdata(TXMLNodes &lista) {
    const char *a = p_ + 9;
    const char *e = buscar("]]>", a);
    if (!e) erro(formatarxml(xmlmsg::smissingendtag, {"<![CDATA[", "]]>"}));
    auto n = std::make_unique<TXMLNode>(ttCDATA);
    n->nome_ = std::string(a, e);
    lista.Add(std::move(n));
    p_ = e + 3;
  }

  // Takes the run up to the next "<" (or fin_) and trims it. A run that is blank after trimming
  // makes no node, so the whitespace between tags is dropped.
  void texto(TXMLNodes &lista) {
    const void *lt = std::memchr(p_, '<', static_cast<size_t>(fin_ - p_));
    const char *e = lt ? static_cast<const char *>(lt) : fin_;
    const std::string_view bruto = recortar(std::string_view(p_, static_cast<size_t>(e - p_)));
    p_ = e;
    if (bruto.empty()) return;
    auto n = std::make_unique<TXMLNode>(ttText);
    // The references are checked now, as strictly as decoding them; the decoded text is only
    // made when the name is asked for (a book's pages read the raw value).
    if (bruto.find('&') != std::string_view::npos) referencias(bruto, nullptr);
    n->valor_ = std::string(bruto);
    // Tells nomedotexto to build the name from valor_ on first use.
    n->pendente_ = true;
    lista.Add(std::move(n));
  }

  /// A start tag at "<": adds the element to `lista`; true when it has content to read.
  bool etiqueta(TXMLNodes &lista, TXMLNode *&novo) {
    ++p_;
    if (!inicio(*p_) || p_ >= fin_) erro(xmlmsg::swrongname);
    auto n = std::make_unique<TXMLNode>(ttElement);
    n->nome_ = std::string(nome());
    // The element is in the list before its attributes are read, so after a fault it stays in the
    // tree until the caller clears the document.
    novo = lista.Add(std::move(n));
    atributos(*novo->Attributes());
    if (comeza("/>")) {
      p_ += 2;
      return false;
    }
    if (*p_ == '>' && p_ < fin_) {
      ++p_;
      return true;
    }
    // A byte after the attributes that is not "/>", ">" or a name start, as in "<a <b>", is
    // reported as a missing ">".
    erro(formatarxml(xmlmsg::smissingendtag, {"<", ">"}));
  }

  /// The attributes of a start tag, read first where they stand and then stored with room for
  /// all of them at once. A tag with a repeated name and a later fault reports the name, as
  /// when each attribute is stored as soon as it is read.
  void atributos(TXMLAttributes &attrs) {
    // lidos_ is reused for every tag. Its views point into the text of the current pass.
    lidos_.clear();
    try {
      for (;;) {
        saltarbrancos();
        if (p_ >= fin_ || !inicio(*p_)) break;
        const std::string_view n = nome();
        const char q = igualecomiña();
        lidos_.emplace_back(n, ataacomiña(q));
      }
    } catch (const EXMLException &) {
      gardaratributos(attrs);
      throw;
    }
    gardaratributos(attrs);
  }
  void gardaratributos(TXMLAttributes &attrs) {
    if (lidos_.empty()) return;
    attrs.Reservar(lidos_.size());
    for (const auto &[n, v] : lidos_) attrs.Add(std::string(n), std::string(v));
  }

  /// True when an end tag of `nome` stands at the position; moves past it.
  bool peche(const std::string &n) {
    if (p_[0] != '<' || p_[1] != '/') return false;
    const char *q = p_ + 2;
    if (static_cast<size_t>(fin_ - q) < n.size() || std::memcmp(q, n.data(), n.size()) != 0) return false;
    q += n.size();
    while (q < fin_ && esbranco(*q)) ++q;
    if (q >= fin_ || *q != '>') return false;
    p_ = q + 1;
    return true;
  }

  /// An element and all its content, with an explicit stack of open elements.
  void elemento(TXMLNodes &lista) {
    TXMLNode *novo = nullptr;
    if (!etiqueta(lista, novo)) return;
    std::vector<TXMLNode *> pila;
    pila.push_back(novo);
    while (!pila.empty()) {
      TXMLNode *actual = pila.back();
      // Running out of text with elements still open names the innermost one: "<a><b>" reports the
      // end tag of b as missing.
      if (p_ >= fin_) {
        const std::string &n = actual->Name();
        erro(formatarxml(xmlmsg::smissingendtag, {"<" + n + ">", "</" + n + ">"}));
      }
      if (*p_ != '<') {
        texto(*actual->Children());
        continue;
      }
      // Only the current element's end tag is tried here. A stray "</x>" falls through to
      // etiqueta, which rejects '/' as a name start.
      if (peche(actual->Name())) {
        pila.pop_back();
      } else if (comeza("<?")) {
        instrucion(*actual->Children());
      } else if (comeza("<!--")) {
        comentario(*actual->Children());
      } else if (comeza("<![CDATA[")) {
        cdata(*actual->Children());
      } else if (etiqueta(*actual->Children(), novo)) {
        // Tested after the child has been added. With the root at depth 1, a child that would make
        // pila deeper than kProfundidadeMaxima throws.
        if (static_cast<int>(pila.size()) >= kProfundidadeMaxima) erro(xmlmsg::sdeep);
        pila.push_back(novo);
      }
    }
  }

  TXMLDoc &doc_;
  // Read position. It only moves forward, and bound tests compare it with fin_.
  const char *p_;
  const char *fin_;
  std::vector<std::pair<std::string_view, std::string_view>> lidos_;  ///< attributes of the tag being read
};

// Replaces each "%s" in order with the next argument. Any "%s" left after the arguments run out
// stays literal, and extra arguments are ignored. For example, "%s then %s" with {"<?", "?>"}
// gives "<? then ?>".
std::string formatarxml(std::string_view modelo, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (size_t i = 0; i < modelo.size(); ++i) {
    if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] == 's' && arg != args.end()) {
      out.append(*arg++);
      ++i;
    } else {
      out.push_back(modelo[i]);
    }
  }
  return out;
}

bool NomeInicio(unsigned char c) { return kTaboas.inicio[c]; }
bool NomeSeguinte(unsigned char c) { return kTaboas.seguinte[c]; }
// An empty name is invalid. Every byte after the first must pass the continuation table.
bool NomeValido(std::string_view s) {
  if (s.empty() || !inicio(s[0])) return false;
  for (char c : s.substr(1))
    if (!seguinte(c)) return false;
  return true;
}

namespace {

/// Reads the references of a raw text, with the errors of `decodificarxml`; writes the decoded
/// text to `saida` unless it is null.
void referencias(std::string_view s, std::string *saida) {
  auto pon = [saida](std::string_view t) {
    if (saida) saida->append(t);
  };
  auto ponc = [saida](char c) {
    if (saida) saida->push_back(c);
  };
  // With saida null the same walk only validates, which is how texto checks references at parse
  // time.
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const size_t a = s.find('&', i);
    if (a == std::string_view::npos) {
      pon(s.substr(i));
      break;
    }
    pon(s.substr(i, a - i));
    const size_t pc = s.find(';', a + 1);
    if (pc == std::string_view::npos) {  // a lone "&": dropped
      pon(s.substr(a + 1));
      break;
    }
    // A numeric reference uses decimal digits, or hex after a lowercase "x". It needs at least one
    // digit and a ';' right after the digits, so "&#X41;" and "&#;" throw.
    if (a + 1 < n && s[a + 1] == '#') {
      size_t j = a + 2;
      const bool hex = j < n && s[j] == 'x';
      if (hex) ++j;
      size_t k = j;
      auto digito = [&](char c) {
        return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
      };
      while (k < n && digito(s[k])) ++k;
      if (k == j) erro(xmlmsg::srefwrong);
      if (k >= n || s[k] != ';') erro(xmlmsg::srefmissingend);
      long long v = 0;
      for (size_t m = j; m < k; ++m) {
        const char c = s[m];
        const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        v = v * (hex ? 16 : 10) + d;
        // Throws as soon as the running value passes 0x7FFFFFFF. Only the low eight bits are
        // written: "&#x41;" gives "A".
        if (v > 0x7FFFFFFF)
          erro("'" + std::string(hex ? "0x" : "") + std::string(s.substr(j, k - j)) +
               "' is not a valid integer value.");
      }
      ponc(static_cast<char>(v & 0xFF));
      i = k + 1;
      continue;
    }
    // A named reference must be a valid XML name. The five predefined ones are replaced; any
    // other, such as "&nbsp;", is copied through with its "&" and ";".
    const std::string_view ref = s.substr(a + 1, pc - a - 1);
    if (!NomeValido(ref)) erro(xmlmsg::srefwrong);
    if (ref == "lt")
      ponc('<');
    else if (ref == "gt")
      ponc('>');
    else if (ref == "amp")
      ponc('&');
    else if (ref == "apos")
      ponc('\'');
    else if (ref == "quot")
      ponc('"');
    else
      pon(s.substr(a, pc - a + 1));
    i = pc + 1;
  }
}

}  // namespace

std::string decodificarxml(std::string_view s) {
  std::string out;
  // Decoding never lengthens the text: each reference becomes one byte or is copied as written, so
  // the input size is enough.
  out.reserve(s.size());
  referencias(s, &out);
  return out;
}

// ---------------------------------------------------------------------------------------------

TXMLAttribute &TXMLAttributes::Add(std::string nome, std::string valor) {
  // Duplicates are found by a linear scan until the list would reach 16 entries. From then on, a
  // hash set of all names is built and used for every later Add. Either way, a repeated name
  // throws before anything is stored.
  if (nome.empty()) erro(xmlmsg::sattrempty);
  constexpr size_t kLinear = 16;
  if (nomes_) {
    if (!nomes_->insert(nome).second) erro(formatarxml(xmlmsg::sattrdouble, {nome}));
  } else {
    for (const auto &a : lista_)
      if (a.Name == nome) erro(formatarxml(xmlmsg::sattrdouble, {nome}));
    if (lista_.size() + 1 >= kLinear) {
      nomes_ = std::make_unique<std::unordered_set<std::string>>();
      for (const auto &a : lista_) nomes_->insert(a.Name);
      nomes_->insert(nome);
    }
  }
  lista_.push_back({std::move(nome), std::move(valor)});
  return lista_.back();
}

const TXMLAttribute *TXMLAttributes::Item(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return &lista_[static_cast<size_t>(i)];
}

// Returns the first exact, case-sensitive match. The scan is linear even when the set exists,
// because the set holds names only.
const TXMLAttribute *TXMLAttributes::Find(std::string_view nome) const {
  for (const auto &a : lista_)
    if (a.Name == nome) return &a;
  return nullptr;
}

// Clear frees through Liberar, so destroying a deep subtree never nests child-list destructors.
TXMLNodes::~TXMLNodes() { Clear(); }

// Stores the owner and position in the node for Index and the sibling lookups. The list keeps
// ownership; the returned pointer only borrows.
TXMLNode *TXMLNodes::Add(std::unique_ptr<TXMLNode> nodo) {
  nodo->dono_ = this;
  nodo->indice_ = Count();
  lista_.push_back(std::move(nodo));
  return lista_.back().get();
}

TXMLNode *TXMLNodes::Item(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return lista_[static_cast<size_t>(i)].get();
}

TXMLNode *TXMLNodes::Find(std::string_view nome) const {
  for (const auto &n : lista_)
    if (n->Name() == nome) return n.get();
  return nullptr;
}

// Before each node is destroyed, its children are moved onto the worklist, so the node's
// destructor finds an empty child list and the depth of the tree never nests the freeing.
void TXMLNodes::Liberar(std::vector<std::unique_ptr<TXMLNode>> pendentes) {
  while (!pendentes.empty()) {
    std::unique_ptr<TXMLNode> n = std::move(pendentes.back());
    pendentes.pop_back();
    if (n->elemento_) n->elemento_->fillos.Extraer(pendentes);
  }
}

// An out-of-range index does nothing. Later nodes shift left, so their indices are rewritten to
// match their new positions.
void TXMLNodes::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  std::vector<std::unique_ptr<TXMLNode>> un;
  un.push_back(std::move(lista_[static_cast<size_t>(i)]));
  lista_.erase(lista_.begin() + i);
  for (size_t k = static_cast<size_t>(i); k < lista_.size(); ++k) lista_[k]->indice_ = static_cast<int>(k);
  un.back()->dono_ = nullptr;
  Liberar(std::move(un));
}

void TXMLNodes::Clear() {
  if (lista_.empty()) return;
  std::vector<std::unique_ptr<TXMLNode>> todos;
  // Swapping first leaves this list empty before any node is freed.
  todos.swap(lista_);
  for (auto &n : todos) n->dono_ = nullptr;
  Liberar(std::move(todos));
}

// Leaves this list empty and every moved node detached. Liberar uses it to flatten a subtree onto
// its worklist.
void TXMLNodes::Extraer(std::vector<std::unique_ptr<TXMLNode>> &destino) {
  for (auto &n : lista_) {
    n->dono_ = nullptr;
    destino.push_back(std::move(n));
  }
  lista_.clear();
}

TXMLNode::TXMLNode(TTagType tipo) : tipo_(tipo) {
  // Only elements get the Elemento part with attributes and children. AddChild and FindOrAdd
  // return null, and AttributeValue returns empty, for other kinds.
  if (tipo == ttElement) elemento_ = std::make_unique<Elemento>(this);
}

TXMLNode::~TXMLNode() = default;

// Validates by kind: comment bodies without "--" or a trailing "-", CDATA without "]]>", and PI
// targets that are names other than any case of "xml". Setting a name clears pendente_, so later
// reads return this name rather than the decoded raw value.
void TXMLNode::SetName(std::string nome) {
  switch (tipo_) {
    case ttComment:
      if (nome.find("--") != std::string::npos || (!nome.empty() && nome.back() == '-'))
        erro(xmlmsg::scommentwrong);
      break;
    case ttCDATA:
      if (nome.find("]]>") != std::string::npos) erro(xmlmsg::scdatawrong);
      break;
    case ttPI:
      if (!NomeValido(nome) || minusculasxml(nome)) erro(xmlmsg::spitargetwrong);
      break;
    default:
      break;
  }
  nome_ = std::move(nome);
  pendente_ = false;
}

const std::string &TXMLNode::nomedotexto() const {
  if (pendente_) {
    // Without any "&" the raw value is copied as is. Otherwise it is decoded and trimmed again,
    // because decoding may leave blanks at the ends: raw "&#32;x" decodes to " x", which is
    // trimmed to "x".
    nome_ = valor_.find('&') == std::string::npos ? valor_ : std::string(recortar(decodificarxml(valor_)));
    pendente_ = false;
  }
  return nome_;
}

std::string TXMLNode::AttributeValue(std::string_view nome) const {
  if (tipo_ != ttElement) return {};
  const TXMLAttribute *a = elemento_->atributos.Find(nome);
  return a ? a->Value : std::string();
}

// Returns the first child with that name, or appends a new element child with it.
TXMLNode *TXMLNode::FindOrAdd(std::string_view nome) {
  if (!elemento_) return nullptr;
  if (TXMLNode *n = elemento_->fillos.Find(nome)) return n;
  return AddChild(ttElement, std::string(nome));
}

TXMLNode *TXMLNode::AddChild(TTagType tipo, std::string nome) {
  if (!elemento_) return nullptr;
  auto n = std::make_unique<TXMLNode>(tipo);
  // Goes through SetName, so an invalid comment, CDATA or PI name throws before anything is added.
  n->SetName(std::move(nome));
  return elemento_->fillos.Add(std::move(n));
}

int TXMLNode::Index() const { return dono_ ? indice_ : -1; }

// The owner's Item is bounds-checked, so the first and last nodes get null rather than a
// neighbour.
TXMLNode *TXMLNode::NextSibling() const { return dono_ ? dono_->Item(indice_ + 1) : nullptr; }
TXMLNode *TXMLNode::PreviousSibling() const { return dono_ ? dono_->Item(indice_ - 1) : nullptr; }

// ---------------------------------------------------------------------------------------------

void TXMLDeclaration::SetVersion(const std::string &v) {
  if (v == version_) return;
  // Repeating the current value is a no-op, and anything other than "1.0" throws, so version_ only
  // holds "" or "1.0".
  if (v != "1.0") erro(xmlmsg::sdeclverunknown);
  version_ = v;
}

void TXMLDeclaration::SetEncoding(const std::string &v) {
  if (v == encoding_) return;
  // Setting encoding or standalone forces version_ to "1.0", so a declaration holding them always
  // has a version.
  if (version_ != "1.0") version_ = "1.0";
  // Requires an ASCII letter first, then letters, digits, '.', '-' or '_'. "UTF-8" passes; "8bit"
  // and "" throw.
  bool ok = !v.empty() && ((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'));
  for (size_t i = 1; ok && i < v.size(); ++i) {
    const char c = v[i];
    ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
  }
  if (!ok) erro(xmlmsg::sdeclencwrong);
  encoding_ = v;
}

void TXMLDeclaration::SetStandalone(const std::string &v) {
  if (v == standalone_) return;
  if (version_ != "1.0") version_ = "1.0";
  if (v != "yes" && v != "no") erro(xmlmsg::sdeclsdwrong);
  standalone_ = v;
}

void TXMLDeclaration::Clear() {
  version_.clear();
  encoding_.clear();
  standalone_.clear();
}

// ---------------------------------------------------------------------------------------------

TXMLDoc::TXMLDoc() = default;
TXMLDoc::~TXMLDoc() = default;

// Skips leading comments and PIs. The result is null for an empty document.
TXMLNode *TXMLDoc::Root() const {
  for (int i = 0; i < nodos_.Count(); ++i)
    if (nodos_.Item(i)->TagType() == ttElement) return nodos_.Item(i);
  return nullptr;
}

void TXMLDoc::Clear() {
  decl_.Clear();
  nodos_.Clear();
}

void TXMLDoc::SetXML(std::string texto) {
  arquivo_.clear();
  // The stored text is consumed by every parse, so any text given here is parsed afresh;
  // an empty one leaves an empty document.
  Clear();
  texto_ = std::move(texto);
  Parse();
}

// Refuses anything but a regular file, then reads to end of file. The size from fstat only sizes
// the reservation. Every error path closes the descriptor before throwing, and arquivo_ keeps the
// path even when reading fails.
void TXMLDoc::LoadFromFile(const std::string &ruta) {
  Clear();
  arquivo_ = ruta;
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) erro("Cannot open file \"" + ruta + "\". " + std::strerror(errno));
  std::string texto;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erro("Cannot read file \"" + ruta + "\". It is not a regular file.");
  }
  texto.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      erro("Cannot read file \"" + ruta + "\". " + std::strerror(e));
    }
    if (n == 0) break;
    texto.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  texto_ = std::move(texto);
  Parse();
}

// Parses the view in place, without storing it in texto_. An empty view leaves the document empty.
// On any exception the partial tree is cleared and the exception rethrown.
void TXMLDoc::Analizar(std::string_view texto) {
  arquivo_.clear();
  Clear();
  texto_.clear();
  if (texto.empty()) return;
  try {
    AnalizadorXML(*this, texto).executar();
  } catch (...) {
    Clear();
    throw;
  }
}

void TXMLDoc::Parse() {
  std::string texto;
  // Moving texto_ into a local means each stored text is parsed only once, and the local outlives
  // the parser, whose views point into it.
  texto.swap(texto_);
  if (texto.empty()) return;
  try {
    AnalizadorXML(*this, texto).executar();
  } catch (...) {
    Clear();
    throw;
  }
}

}  // namespace tormid
