/*
 * Imports pages from another book file in two steps: `paraengadir` parses the file only to count
 * its pages for the import tab, and `engadir` inserts empty pages after the current one and then
 * reads the file in append mode so that `LoadItem` fills them. Both clear the recorded failure
 * before reading and turn any exception into a message that names the file, plus a `Fallo`.
 */
#include "core/engadir.h"

#include "core/lector.h"
#include "core/xmlparser.h"

namespace tormid {

ContaEngadir paraengadir(const std::string &ruta) {
  ContaEngadir r;
  esquecerfallo();
  try {
    std::string texto, erro;
    if (!lerarquivo(ruta, texto, erro)) throw EXMLException(erro);
    TXMLDoc doc;
    doc.SetXML(std::move(texto));
    const TXMLNode *raiz = doc.Root();
    const TXMLNode *seccion = raiz ? raiz->Child(1) : nullptr;
    if (!seccion) throw EXMLException("The book has no page section.");
    r.paxinas = seccion->ChildCount();
    r.ok = true;
  } catch (const std::exception &ex) {
    // Reset, so a failure reports no page count and `ok` stays false.
    r = ContaEngadir{};
    r.mensaxe = ex.what();
    if (r.mensaxe.find(ruta) == std::string::npos) r.mensaxe = ruta + ": " + r.mensaxe;
    r.fallo = falloda(ruta, ex.what());
  }
  return r;
}

ResultadoEngadir engadir(Libro &libro, const std::string &arquivoengadir, const std::string &engadedesde,
                         const std::string &engadeata) {
  ResultadoEngadir r;
  if (arquivoengadir.empty()) return r;
  r.feito = true;

  EstadoLectura e;
  e.modo = ModoLectura::Engadir;
  e.posicion = libro.paxinaactual;
  e.arquivoengadir = cartafolabsoluto(arquivoengadir) + nomearquivo(arquivoengadir);
  int primeira = enteirode(engadedesde, 1);
  int ultima = enteirode(engadeata, 1);
  // Counted in long long so that extreme ends cannot overflow. Example: a book of 95 pages and the
  // range 1 to 10 give n = 10, which is cut to 4, with ultima = 4, when the limit is 99.
  long long n = static_cast<long long>(ultima) - primeira + 1;
  if (libro.numpaxinas + n > kMaxPaxinas) {
    n = kMaxPaxinas - libro.numpaxinas;
    ultima = static_cast<int>(primeira + n - 1);
    r.cortado = true;
  }
  r.primeira = primeira;
  r.ultima = ultima;
  // A range with no page in it inserts nothing and moves nothing.
  if (n >= 1 && libro.paxinanova(static_cast<int>(n))) r.inseridas = static_cast<int>(n);

  std::string nome = nomearquivo(arquivoengadir);
  if (const auto p = nome.rfind('.'); p != std::string::npos) nome.erase(p);
  // The book takes the imported file's name before it is read, so this holds even when reading
  // fails.
  libro.prop.txtlibro = nome;

  esquecerfallo();
  try {
    std::string texto, erro;
    if (!lerarquivo(arquivoengadir, texto, erro)) throw EXMLException(erro);
    TXMLDoc doc;
    analizarlibro(doc, texto);
    r.ok = true;
    const TXMLNode *primeiro = doc.Nodes().Item(0);
    // Read and parsed but not a book: `ok` stays true, `libro` false, and the inserted pages stay
    // empty.
    if (!primeiro || primeiro->Name() != "zuk") {
      r.mensaxe = arquivoengadir + ": not a book";
      return r;
    }
    r.libro = true;
    e.primeira = primeira;
    e.ultima = ultima;
    e.prefixo = cartafolabsoluto(arquivoengadir);
    const int antes = e.posicion;
    LoadItem(libro, *primeiro, e);
    // `LoadItem` advances the position once per page it fills, so the difference counts the filled
    // pages.
    r.lidas = e.posicion - antes;
  } catch (const std::exception &ex) {
    r.ok = false;
    r.mensaxe = ex.what();
    if (r.mensaxe.find(arquivoengadir) == std::string::npos) r.mensaxe = arquivoengadir + ": " + r.mensaxe;
    r.fallo = falloda(arquivoengadir, ex.what());
  }
  return r;
}

}  // namespace tormid
