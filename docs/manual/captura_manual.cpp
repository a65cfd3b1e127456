// Pictures of the user manual: the editor's main window, in each interface language, in the states
// that the manual shows (start screen, page type chooser, a multiple choice page, a text page with
// gaps, book properties, publishing). Runs on the offscreen platform in every build, so the pictures
// follow the program.
//
// usage: tormid_captura_manual OUTDIR [PAGE.htm...]
// writes OUTDIR/img/<language>_<state>.png, <language> being the manual's name without "tormid_",
// and fails when one of the manual pages given shows a picture that was not written.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <set>

#include "core/textosui.h"
#include "tormidapp.h"
#include "tormidf.h"

namespace {

/// The sample pages of one language: a multiple choice page and a text page with marked gaps.
struct Mostra {
  const char *codigo;  ///< language code of the settings file
  const char *sumas;   ///< header of the multiple choice page
  const char *texto;   ///< header of the text page
  const char *ocos;    ///< the text page's text, its gaps in square brackets
};

constexpr Mostra kMostras[] = {
    {"ESP", "Sumas", "El día",
     "El sol sale por el [este] y se pone por el [oeste].\nDe noche vemos la [luna|Luna]."},
    {"GAL", "Sumas", "O día", "O sol sae polo [leste] e ponse polo [oeste].\nDe noite vemos a [lúa|Lúa]."},
    {"CAT", "Sumes", "El dia",
     "El sol surt per l'[est] i es pon per l'[oest].\nDe nit veiem la [lluna|Lluna]."},
    {"EUS", "Batuketak", "Eguna",
     "Eguzkia [ekialdean] ateratzen da eta [mendebaldean] sartzen.\nGauez [ilargia] ikusten dugu."},
    {"POR", "Somas", "O dia", "O sol nasce a [leste|este] e põe-se a [oeste].\nÀ noite vemos a [lua|Lua]."},
    {"ENG", "Sums", "The day",
     "The sun rises in the [east] and sets in the [west].\nAt night we see the [moon|Moon]."},
    {"FRA", "Additions", "Le jour",
     "Le soleil se lève à l'[est] et se couche à l'[ouest].\nLa nuit, nous voyons la [lune|Lune]."},
    {"ITA", "Somme", "Il giorno",
     "Il sole sorge a [est] e tramonta a [ovest].\nDi notte vediamo la [luna|Luna]."},
    {"AST", "Sumes", "El día",
     "El sol sal pel [este] y ponse pel [oeste].\nDe nueche vemos la [lluna|Lluna]."},
    {"DEU", "Summen", "Der Tag",
     "Die Sonne geht im [Osten] auf und im [Westen] unter.\nNachts sehen wir den [Mond]."},
    {"VAL", "Sumes", "El dia",
     "El sol ix per l'[est] i es pon per l'[oest].\nDe nit veiem la [lluna|Lluna]."},
};

/// A small picture for the resource lists and the multiple choice page: three apples.
bool pintarmostra(const QString &ruta) {
  QPixmap p(160, 110);
  p.fill(QColor(250, 246, 228));
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 3; ++i) {
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(206, 38, 38));
    g.drawEllipse(QRectF(12 + 48 * i, 40, 40, 40));
    g.setBrush(QColor(70, 140, 40));
    g.drawEllipse(QRectF(32 + 48 * i, 30, 12, 8));
  }
  g.end();
  return p.save(ruta, "PNG");
}

/// Lets the window settle (layouts, deferred set-up steps) before a picture is taken.
void asentar() {
  for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tormid_captura_manual OUTDIR [PAGE.htm...]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString saida = QString::fromLocal8Bit(argv[1]) + "/img/";
  // The sample resources lie in a neutral temporary folder, which is also the working folder that
  // the publish tab offers.
  QTemporaryDir recursos(QDir::tempPath() + "/libro-XXXXXX");
  if (!QDir().mkpath(saida) || !recursos.isValid() || !pintarmostra(recursos.filePath("mazas.png")) ||
      !QDir::setCurrent(recursos.path())) {
    std::fprintf(stderr, "tormid_captura_manual: cannot prepare %s\n", qPrintable(saida));
    return 1;
  }

  auto form = tormid::arrancar(QString());
  // Nothing here may wait for an answer.
  form->preguntar = [](const QString &) { return false; };
  form->preguntarsn = [](const QString &) { return false; };
  form->preguntargardar = [](const QString &) { return int(QMessageBox::Discard); };
  form->avisar = [](const QString &) {};
  form->abrirexterno = [](const QUrl &) {};
  form->show();
  asentar();
  form->resize(1000, 740);

  int erros = 0;
  std::set<std::string> feitos;
  auto gardar = [&](const QString &nome) {
    asentar();
    if (!form->grab().save(saida + nome + ".png", "PNG")) {
      std::fprintf(stderr, "tormid_captura_manual: cannot write %s\n", qPrintable(saida + nome + ".png"));
      ++erros;
    }
  };
  auto prefixo = [](const Mostra &m) {
    const tormid::Idioma *idioma = tormid::idioma(tormid::idiomadecodigo(m.codigo));
    return QString::fromLatin1(idioma->manual).section('_', 1) + "_";
  };

  // The start screen as the program opens, before any book.
  for (const Mostra &m : kMostras) {
    form->aplicaidioma(tormid::idiomadecodigo(m.codigo));
    gardar(prefixo(m) + "inicio");
  }

  // The sample book: a multiple choice page (type 1) and a text page (type 29).
  form->novolibro();
  form->ponrecursos(recursos.path());
  form->premecabeceira(1);
  form->iniciatipo(0);
  form->iniciatipo(28);
  form->mostrarpestana(2);
  tormid::Paxina &multiple = form->libro.paxina(1);
  multiple.camposw[1] = "3 + 4 = ?";
  const char *respostas[] = {"6", "7", "8", "9"};
  for (int i = 0; i < 4; ++i) multiple.campos[2 + i] = respostas[i];
  multiple.campos[20] = "1";
  multiple.campos[14] = recursos.filePath("mazas.png").toStdString();
  tormid::Paxina &texto = form->libro.paxina(2);
  texto.campos[26] = "1";
  texto.campos[8] = "18";

  for (const Mostra &m : kMostras) {
    const int n = tormid::idiomadecodigo(m.codigo);
    feitos.insert(tormid::idioma(n)->manual);
    form->mostrarpestana(2);
    form->aplicaidioma(n);
    form->libro.paxina(1).campos[35] = m.sumas;
    form->libro.paxina(2).campos[35] = m.texto;
    form->libro.paxina(2).camposw[1] = m.ocos;
    if (auto *titulo = form->findChild<QLineEdit *>("txttitulo")) titulo->setText(QString::fromUtf8(m.texto));
    form->mostrarpestana(1);
    gardar(prefixo(m) + "tipos");
    form->mostrarpestana(2);
    form->libro.paxinaactual = 1;
    form->abrirpaxina(true);
    gardar(prefixo(m) + "multiple");
    form->mostrarpestana(2);
    form->libro.paxinaactual = 2;
    form->abrirpaxina(true);
    gardar(prefixo(m) + "texto");
    form->propiedades();
    gardar(prefixo(m) + "propiedades");
    form->exportar();
    gardar(prefixo(m) + "publicar");
  }
  // Every manual has its pictures (Brazilian Portuguese shares the Portuguese manual).
  for (const tormid::Idioma &i : tormid::idiomas()) {
    if (!feitos.count(i.manual)) {
      std::fprintf(stderr, "tormid_captura_manual: no pictures for %s\n", i.manual);
      ++erros;
    }
  }
  // Every picture that a manual page shows exists.
  const QRegularExpression imaxe(QStringLiteral("src=\"(img/[^\"]+)\""));
  for (int i = 2; i < argc; ++i) {
    QFile paxina(QString::fromLocal8Bit(argv[i]));
    if (!paxina.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "tormid_captura_manual: cannot read %s\n", argv[i]);
      ++erros;
      continue;
    }
    const QString html = QString::fromUtf8(paxina.readAll());
    for (auto m = imaxe.globalMatch(html); m.hasNext();) {
      const QString ruta = m.next().captured(1);
      if (!QFileInfo::exists(saida + ruta.mid(4))) {
        std::fprintf(stderr, "tormid_captura_manual: %s shows %s, which no step makes\n", argv[i],
                     qPrintable(ruta));
        ++erros;
      }
    }
  }
  // No event loop to leave: closing the window would ask whether to exit.
  return erros ? 1 : 0;
}
