#pragma once
// A small non-validating XML reader: turns a text into a tree of nodes in memory.
// Strict about the declaration, tags and attributes; lenient about what precedes the first
// "<" and about unknown entity names. Every error empties the document and throws
// EXMLException with a fixed message.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tormid {

/// The error of the reader: its message is the text shown to the caller.
class EXMLException : public std::runtime_error {
 public:
  explicit EXMLException(const std::string &mensaxe) : std::runtime_error(mensaxe) {}
};

/// The fixed messages of the reader.
namespace xmlmsg {
inline constexpr const char *sdeclwrong =
    "The xml declaration must have 'version' and 'encoding' and/or 'standalone' in this order.";
inline constexpr const char *sdeclverunknown = "Unsupported XML version, must be '1.0'.";
inline constexpr const char *sdeclencwrong = "Wrong XML encoding declaration.";
inline constexpr const char *sdeclsdwrong = "Wrong XML standalone declaration, must be 'yes' or 'no'.";
inline constexpr const char *sdeclpos = "The xml declaration must be on the first line and first character.";
inline constexpr const char *spitargetmissing = "Processing Instruction target name missing.";
inline constexpr const char *spitargetxml = "Processing Instruction target name is 'xml'.";
inline constexpr const char *spitargetwrong = "Processing Instruction target name is not valid.";
inline constexpr const char *scommentwrong = "Illegal sequence '--' in comment.";
inline constexpr const char *scdatawrong = "Illegal sequence ']]>' in CDATA.";
inline constexpr const char *srefmissingend = "Missing reference end ';'.";
inline constexpr const char *srefwrong = "Reference name is not valid.";
inline constexpr const char *sattrequal = "Missing equal sign for an attribute.";
inline constexpr const char *sattrquote = "Missing quote for an attribute's value.";
inline constexpr const char *sattrdouble = "Attribute %s already used.";
inline constexpr const char *sattrempty = "Attribute's name is empty.";
inline constexpr const char *smainempty = "The main xml document is empty.";
inline constexpr const char *smissingendtag = "End of tag '%s' missing (%s).";
inline constexpr const char *swrongname = "Imposible abrir o libro.";
inline constexpr const char *sdtd = "DTD not handle in this version.";
/// Our own guard: a document nested deeper than kProfundidadeMaxima elements.
inline constexpr const char *sdeep = "Elements nested too deeply (more than 1000 levels).";
}  // namespace xmlmsg

/// Deepest nesting of elements the reader accepts.
inline constexpr int kProfundidadeMaxima = 1000;

/// Replaces each "%s" of `modelo` by the next argument.
std::string formatarxml(std::string_view modelo, std::initializer_list<std::string_view> args);

/// True for a byte that may start a name; `NomeSeguinte` for one that may continue it.
bool NomeInicio(unsigned char c);
bool NomeSeguinte(unsigned char c);
/// True when the whole text is a valid name.
bool NomeValido(std::string_view s);

enum TTagType { ttElement, ttComment, ttText, ttCDATA, ttPI };
enum TFormatLineFeed { flfLF, flfCRLF, flfCR, flfNone };
enum TFormatSeparator { fsTab, fsSpace, fsNone };

struct TXMLAttribute {
  std::string Name;
  std::string Value;  ///< exactly as between the quotes: no decoding, no trimming
};

/// An ordered list of attributes with unique, non-empty names.
class TXMLAttributes {
 public:
  /// Makes room for `n` attributes in all.
  void Reservar(size_t n) { lista_.reserve(n); }
  /// Adds an attribute; throws on an empty or repeated name.
  TXMLAttribute &Add(std::string nome, std::string valor);
  int Count() const { return static_cast<int>(lista_.size()); }
  /// The attribute at `i`, or nullptr outside 0..Count()-1.
  const TXMLAttribute *Item(int i) const;
  /// The attribute called `nome`, or nullptr.
  const TXMLAttribute *Find(std::string_view nome) const;
  void Clear() {
    lista_.clear();
    nomes_.reset();
  }

 private:
  std::vector<TXMLAttribute> lista_;
  /// The names, once the list is long enough for a linear search to hurt.
  std::unique_ptr<std::unordered_set<std::string>> nomes_;
};

class TXMLNode;
class AnalizadorXML;

/// An ordered list of nodes that owns them; knows the element it belongs to.
class TXMLNodes {
 public:
  explicit TXMLNodes(TXMLNode *elemento = nullptr) : elemento_(elemento) {}
  ~TXMLNodes();
  TXMLNodes(const TXMLNodes &) = delete;
  TXMLNodes &operator=(const TXMLNodes &) = delete;

  /// Adds a node at the end and sets its owner.
  TXMLNode *Add(std::unique_ptr<TXMLNode> nodo);
  int Count() const { return static_cast<int>(lista_.size()); }
  /// The node at `i`, or nullptr outside 0..Count()-1.
  TXMLNode *Item(int i) const;
  /// The first node called `nome`, or nullptr.
  TXMLNode *Find(std::string_view nome) const;
  /// Frees the node at `i` and its subtree.
  void Delete(int i);
  /// Frees every node and their subtrees (without recursion, whatever the depth).
  void Clear();
  /// The element that owns the list; nullptr for the document's top-level list.
  TXMLNode *Element() const { return elemento_; }

 private:
  /// Moves every node to the end of `destino`, leaving the list empty.
  void Extraer(std::vector<std::unique_ptr<TXMLNode>> &destino);
  /// Frees subtrees without recursion: a node's children are moved out before it dies.
  static void Liberar(std::vector<std::unique_ptr<TXMLNode>> pendentes);
  TXMLNode *elemento_;
  std::vector<std::unique_ptr<TXMLNode>> lista_;
};

/// One node of the tree.
class TXMLNode {
 public:
  explicit TXMLNode(TTagType tipo);
  ~TXMLNode();
  TXMLNode(const TXMLNode &) = delete;
  TXMLNode &operator=(const TXMLNode &) = delete;

  TTagType TagType() const { return tipo_; }
  /// A text node's name (its text decoded) is made from its value when first asked for.
  const std::string &Name() const { return pendente_ ? nomedotexto() : nome_; }
  const std::string &Value() const { return valor_; }
  /// Sets the name, with the checks of comments, CDATA sections and processing instructions.
  void SetName(std::string nome);
  void SetValue(std::string valor) {
    if (pendente_) nomedotexto();
    valor_ = std::move(valor);
  }

  /// Elements only; nullptr for other kinds.
  TXMLAttributes *Attributes() { return elemento_ ? &elemento_->atributos : nullptr; }
  const TXMLAttributes *Attributes() const { return elemento_ ? &elemento_->atributos : nullptr; }
  TXMLNodes *Children() { return elemento_ ? &elemento_->fillos : nullptr; }
  const TXMLNodes *Children() const { return elemento_ ? &elemento_->fillos : nullptr; }

  int ChildCount() const { return elemento_ ? elemento_->fillos.Count() : 0; }
  /// The child at `i`, or nullptr outside 0..ChildCount()-1.
  TXMLNode *Child(int i) const { return elemento_ ? elemento_->fillos.Item(i) : nullptr; }
  int AttributeCount() const { return elemento_ ? elemento_->atributos.Count() : 0; }
  const TXMLAttribute *Attribute(int i) const { return elemento_ ? elemento_->atributos.Item(i) : nullptr; }
  /// The value of attribute `nome`, or empty.
  std::string AttributeValue(std::string_view nome) const;
  bool HasAttributes() const { return AttributeCount() > 0; }
  bool HasChildren() const { return ChildCount() > 0; }

  /// The first child called `nome`, or nullptr.
  TXMLNode *FindNode(std::string_view nome) const {
    return elemento_ ? elemento_->fillos.Find(nome) : nullptr;
  }
  /// The first child called `nome`, added as an element when there is none (elements only).
  TXMLNode *FindOrAdd(std::string_view nome);
  /// Adds a child of the given kind and name (elements only; nullptr otherwise).
  TXMLNode *AddChild(TTagType tipo, std::string nome = {});

  /// Position in the owner list, -1 when there is no owner.
  int Index() const;
  TXMLNodes *Owner() const { return dono_; }
  /// The element that holds this node, or nullptr at the top level.
  TXMLNode *Parent() const { return dono_ ? dono_->Element() : nullptr; }
  TXMLNode *NextSibling() const;
  TXMLNode *PreviousSibling() const;

 private:
  friend class TXMLNodes;
  friend class AnalizadorXML;
  /// Decodes the value of a text node into its name, once.
  const std::string &nomedotexto() const;
  TTagType tipo_;
  mutable bool pendente_ = false;  ///< a text node whose name is still to be made from its value
  mutable std::string nome_;
  std::string valor_;
  /// What only an element has, apart: a text node, as many as the elements, stays small.
  struct Elemento {
    explicit Elemento(TXMLNode *n) : fillos(n) {}
    TXMLAttributes atributos;
    TXMLNodes fillos;
  };
  std::unique_ptr<Elemento> elemento_;
  TXMLNodes *dono_ = nullptr;
  int indice_ = -1;
};

/// The declaration of the document: version, encoding, standalone (all empty by default).
class TXMLDeclaration {
 public:
  const std::string &Version() const { return version_; }
  const std::string &Encoding() const { return encoding_; }
  const std::string &Standalone() const { return standalone_; }
  void SetVersion(const std::string &v);
  void SetEncoding(const std::string &v);
  void SetStandalone(const std::string &v);
  void Clear();

 private:
  std::string version_, encoding_, standalone_;
};

/// The document: its declaration and its top-level nodes (at most one element).
class TXMLDoc {
 public:
  TXMLDoc();
  ~TXMLDoc();

  const TXMLDeclaration &Declaration() const { return decl_; }
  TXMLDeclaration &Declaration() { return decl_; }
  const TXMLNodes &Nodes() const { return nodos_; }
  TXMLNodes &Nodes() { return nodos_; }
  /// The root element, or nullptr.
  TXMLNode *Root() const;

  /// Sets the text: clears the file name; when the text differs from the stored one, clears
  /// the document and parses it. Parsing consumes the text, so the same text parses again.
  void SetXML(std::string texto);
  /// As SetXML, reading `texto` where it is: nothing is copied or kept. A NUL must follow the
  /// text (as after a std::string's); the text ends at its first NUL.
  void Analizar(std::string_view texto);
  const std::string &XML() const { return texto_; }
  /// Clears the document, records the path, reads the whole file and parses it.
  void LoadFromFile(const std::string &ruta);
  const std::string &FileName() const { return arquivo_; }

  /// Empties the declaration and frees every node.
  void Clear();

  TFormatLineFeed LineFeed = flfLF;
  TFormatSeparator Separator = fsTab;

 private:
  void Parse();
  TXMLDeclaration decl_;
  TXMLNodes nodos_;
  std::string texto_, arquivo_;
};

/// Decodes the references of a raw text: character numbers, the five predefined names;
/// other names stay as written, a lone "&" with no ";" after it is dropped.
std::string decodificarxml(std::string_view bruto);

}  // namespace tormid
